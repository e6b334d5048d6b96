// Every caption of every window and dialog fits its control: the forms are
// laid out in pixels for Tahoma. Runs on a display of its own under a window
// manager, once with the Tahoma-metric font the program loads and once
// without it (MEROVALQUINT_OHNE_TAHOMA=1), when the system's substitute is
// wider.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "About_frm.h"
#include "Anwendung.h"
#include "Fenstermanager.h"
#include "Hilfe_datei.h"
#include "Hilfe_fenster.h"
#include "Matrix_dlg.h"
#include "Optionen_frm.h"
#include "Param_schutel_dlg.h"
#include "Ribbon.h"
#include "Ribbon_intern.h"
#include "Schriften.h"
#include "Sitz_opt_dlg.h"
#include "Stuhl_main.h"

using namespace merovalquint;
using plattform::test::Fenstermanager_sitzung;

namespace {

QString ohne_kuerzel(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

QString text_von(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return {};
}

// The width the control needs to show its whole text; 0 when it has no
// caption of its own or its text wraps within its height.
int noetige_breite(const QWidget* w) {
  const QString text = text_von(w);
  if (text.isEmpty()) return 0;
  if (const auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap()) {
    return l->heightForWidth(l->width()) <= l->height() ? 0 : l->width() + 1;
  }
  if (const auto* k = qobject_cast<const QPushButton*>(w)) {
    // The text is drawn inside the button's frame.
    QStyleOptionButton option;
    option.initFrom(k);
    const QRect innen = k->style()->subElementRect(QStyle::SE_PushButtonContents, &option, k);
    const int symbol = k->icon().isNull() ? 0 : k->iconSize().width() + 4;
    return k->fontMetrics().horizontalAdvance(ohne_kuerzel(text)) + symbol + k->width() -
           innen.width();
  }
  if (const auto* t = qobject_cast<const QToolButton*>(w);
      t && t->toolButtonStyle() == Qt::ToolButtonIconOnly) {
    return 0;
  }
  return w->sizeHint().width();
}

// "window/control: 'text' needs N, has M" for every caption cut short.
QStringList abgeschnittene(const QWidget* fenster) {
  QStringList befund;
  for (const QWidget* w : fenster->findChildren<QWidget*>()) {
    if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w)) continue;
    const int noetig = noetige_breite(w);
    if (noetig > w->width()) {
      befund << QStringLiteral("%1/%2: '%3' braucht %4, hat %5 Pixel")
                    .arg(fenster->objectName(), w->objectName(), text_von(w))
                    .arg(noetig)
                    .arg(w->width());
    }
  }
  return befund;
}

// The coverage of all the ink in the picture: the sum of its alpha.
qint64 tinte(const QImage& bild) {
  qint64 summe = 0;
  for (int y = 0; y < bild.height(); ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = 0; x < bild.width(); ++x) summe += qAlpha(zeile[x]);
  }
  return summe;
}

QImage leeres_bild(QSize groesse, qreal skalierung) {
  QImage bild(groesse * skalierung, QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(skalierung);
  bild.fill(Qt::transparent);
  return bild;
}

// The ink of a large item's caption as the item paints it, without its icon.
qint64 tinte_im_element(plattform::Ribbon_element& element, qreal skalierung) {
  const QIcon symbol = element.icon();
  element.setIcon(QIcon());
  QImage bild = leeres_bild(element.size(), skalierung);
  element.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
  element.setIcon(symbol);
  return tinte(bild);
}

// The ink of the same caption lines, one below the other as the item sets
// them, drawn whole: far from any edge and unclipped.
qint64 tinte_frei(const plattform::Ribbon_element& element, qreal skalierung) {
  const QFontMetrics fm = element.fontMetrics();
  const QStringList zeilen = plattform::luna::zeilen(element.text(), fm);
  const int rand = 4 * fm.height();
  QImage bild = leeres_bild(QSize(element.width() + 2 * rand,
                                  2 * rand + static_cast<int>(zeilen.size()) * fm.lineSpacing()),
                            skalierung);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, true);  // as the item paints
  p.setFont(element.font());
  p.setPen(Qt::black);
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    p.drawText(QRect(rand, rand + static_cast<int>(i) * fm.lineSpacing(), element.width(),
                     fm.lineSpacing()),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip,
               zeilen.at(i));
  }
  p.end();
  return tinte(bild);
}

// "'caption' bei scale: drawn of whole" for every large item of the page
// whose caption's ink is cut off; counts the large items.
QStringList abgeschnittene_tinte(plattform::Ribbon_seite& seite, int& grosse) {
  QStringList befund;
  for (plattform::Ribbon_element* element : seite.findChildren<plattform::Ribbon_element*>()) {
    if (element->art() != plattform::Ribbon_element::Art::gross) continue;
    ++grosse;
    for (const qreal skalierung : {1.0, 2.0}) {
      const qint64 gezeichnet = tinte_im_element(*element, skalierung);
      const qint64 ganz = tinte_frei(*element, skalierung);
      if (gezeichnet != ganz) {
        befund << QStringLiteral("'%1' bei %2: %3 von %4")
                      .arg(element->text())
                      .arg(skalierung)
                      .arg(gezeichnet)
                      .arg(ganz);
      }
    }
  }
  return befund;
}

// Accents, descenders and the accelerator's underline of a large ribbon
// item reach past its line boxes: none of their ink may be cut off, at
// scale 1 or 2.
void ribbon_captions_ganz(Tmain_stuhl& f) {
  int grosse = 0;
  QStringList befund;
  for (plattform::Ribbon_seite* seite : f.rib_merovalquint->seiten()) {
    f.rib_merovalquint->aktive_seite_setzen(seite);
    befund << abgeschnittene_tinte(*seite, grosse);
  }
  QVERIFY2(befund.isEmpty(), qPrintable(befund.join(QLatin1Char('\n'))));
  QCOMPARE(grosse, 13);
}

void pruefen(QWidget& fenster) {
  fenster.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenster));
  const QStringList befund = abgeschnittene(&fenster);
  QVERIFY2(befund.isEmpty(), qPrintable(befund.join(QLatin1Char('\n'))));
}

}  // namespace

class Test_beschriftungen : public QObject {
  Q_OBJECT
 public:
  Test_beschriftungen(const Fenstermanager_sitzung* sitzung, bool mit_tahoma)
      : sitzung_(sitzung), mit_tahoma_(mit_tahoma) {}

 private slots:
  void initTestCase() {
    if (!sitzung_) QSKIP(qPrintable(Fenstermanager_sitzung::grund()));
    if (mit_tahoma_) {
      QCOMPARE(plattform::tahoma_laden(), 2);
      QCOMPARE(QFontInfo(QFont(QStringLiteral("Tahoma"), 8)).family(), QStringLiteral("Tahoma"));
    } else if (plattform::tahoma_vorhanden()) {
      QSKIP("Tahoma ist auf diesem System eingerichtet: kein Lauf ohne sie möglich");
    }
  }

  void hauptfenster() {
    Tmain_stuhl f;
    f.projekt_setzen(QStringLiteral("/home/gast/Feste/Sommerfest.pro"));
    f.show();
    // The application menu lays out its foot only when it opens.
    f.RibbonApplicationMenuBar1->menue()->popup(f.mapToGlobal(QPoint(4, 24)));
    QTRY_VERIFY(f.RibbonApplicationMenuBar1->menue()->isVisible());
    pruefen(f);
    f.RibbonApplicationMenuBar1->menue()->hide();
    ribbon_captions_ganz(f);
  }

  void startoptionen() {
    befehl::Tdlg_sitz_opt dialog;
    dialog.ckb_start->setChecked(true);  // shows the second person's row
    pruefen(dialog);
  }

  void parameterZumSchuetteln() {
    befehl::Tdlg_param_schutel dialog;
    pruefen(dialog);
  }

  void matrixfenster() {
    personen::Tdlg_matrix fenster;
    pruefen(fenster);
  }

  void optionen() {
    optionen::Tfrm_optionen fenster;
    pruefen(fenster);
  }

  void ueberMerovalquint() {
    Tfrm_about about;
    pruefen(about);
  }

  void hilfe() {
    plattform::Hilfe_fenster fenster(plattform::Hilfe_datei::laden(
        QStringLiteral(MEROVALQUINT_HILFEDATEI), QStringLiteral(MEROVALQUINT_HILFEPROGRAMM)));
    pruefen(fenster);
  }

 private:
  const Fenstermanager_sitzung* sitzung_;
  bool mit_tahoma_;
};

int main(int argc, char** argv) {
  // A registry of its own, so no box about the user's stored geometry
  // stands in the way.
  QTemporaryDir konfiguration;
  qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
  const auto sitzung = Fenstermanager_sitzung::starten();
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_beschriftungen tests(sitzung.get(), qgetenv("MEROVALQUINT_OHNE_TAHOMA") != "1");
  return QTest::qExec(&tests, argc, argv);
}

#include "test_beschriftungen.moc"
