// The drawing editor on the real main window: tools, the drag with its
// rubber band, what ends up in `zeichnung` and on the bitmap, the sheet
// change, and the commands that save and load the drawing with their
// error boxes.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <random>
#include <utility>

#include "Anwendung.h"
#include "Bisheriges_malen.h"
#include "Modal.h"
#include "Ribbon.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testfigur.h"
#include "Testumgebung.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_datei.h"

using namespace merovalquint;
using test::datei_schreiben;
using test::Eigene_konfiguration;
using test::figur_aus;
using test::Gelesene_box;
using test::Modal;

namespace {

constexpr QRgb schwarz = 0xFF000000;
constexpr QRgb weiss = 0xFFFFFFFF;

// The window on screen with the "Graf" sheet in front.
struct Fenster {
  Eigene_konfiguration konfig;
  Tmain_stuhl f;
  Fenster() {
    f.show();
    f.tab_merovalquint->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
  }
  Zeichenflaeche* bild() const { return f.img_graf; }
  QRgb pixel(int x, int y) const { return bild()->bitmap().pixel(x, y); }
};

void druecken(Fenster& w, Qt::MouseButton taste, QPoint p) {
  QTest::mousePress(w.bild(), taste, {}, p);
}
// A move with whatever buttons are held from the presses before.
void ziehen(Fenster& w, QPoint p) { QTest::mouseMove(w.bild(), p); }
void loslassen(Fenster& w, Qt::MouseButton taste, QPoint p) {
  QTest::mouseRelease(w.bild(), taste, {}, p);
}

// A move with no button held: the pointer passing over the image.
void schweben(Fenster& w, QPoint p) {
  QMouseEvent bewegung(QEvent::MouseMove, p, w.bild()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
  QApplication::sendEvent(w.bild(), &bewegung);
}

void linke_ziehen(Fenster& w, QPoint von, std::initializer_list<QPoint> ueber, QPoint bis) {
  druecken(w, Qt::LeftButton, von);
  for (QPoint p : ueber) ziehen(w, p);
  loslassen(w, Qt::LeftButton, bis);
}

int schwarze_in_spalte(const QImage& bild, int x, int von_y, int bis_y) {
  int anzahl = 0;
  for (int y = von_y; y <= bis_y; ++y) anzahl += bild.pixel(x, y) == schwarz ? 1 : 0;
  return anzahl;
}

bool alles_weiss(const QImage& bild) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != weiss) return false;
  return true;
}

QByteArray figur_xml(int figur, int sx, int sy, int ex, int ey, const QByteArray& dick = "1") {
  return QStringLiteral(
             "<element Figur=\"%1\"><startx>%2</startx><starty>%3</starty><endx>%4</endx>"
             "<endy>%5</endy><ebene>1</ebene><dick>%6</dick><nummer>0</nummer><name/></element>")
      .arg(figur)
      .arg(sx)
      .arg(sy)
      .arg(ex)
      .arg(ey)
      .arg(QString::fromUtf8(dick))
      .toUtf8();
}

QByteArray zeichnung_xml(const QByteArray& kinder) {
  return "<Zeichnung>" + kinder + "</Zeichnung>";
}

// Answers the modal windows that open, one after the other: a message box
// by pressing the button with the given text, the project dialog by typing
// the given path (an empty one cancels). Keeps what each window showed; the
// project dialog is kept with the caption "<Dialog>" and its title as text.
class Antworten {
 public:
  explicit Antworten(QStringList folge) : folge_(std::move(folge)) { weiter(); }
  ~Antworten() { delete waechter_; }
  Antworten(const Antworten&) = delete;
  Antworten& operator=(const Antworten&) = delete;

  const QList<Gelesene_box>& gesehen() const { return gesehen_; }
  QStringList titel() const {
    QStringList t;
    for (const auto& b : gesehen_) t << b.titel;
    return t;
  }

 private:
  void weiter() {
    if (folge_.isEmpty()) return;
    const QString antwort = folge_.takeFirst();
    waechter_ = Modal::beim_naechsten([this, antwort](QWidget* fenster) {
      if (auto* box = qobject_cast<QMessageBox*>(fenster)) {
        gesehen_ << test::lesen(box);
        weiter();
        for (QAbstractButton* knopf : box->buttons()) {
          if (knopf->text() == antwort) {
            knopf->click();
            return;
          }
        }
        box->close();
      } else {
        gesehen_ << Gelesene_box{QStringLiteral("<Dialog>"), fenster->windowTitle(), {}, {}};
        weiter();
        auto* dialog = qobject_cast<QFileDialog*>(fenster);
        if (dialog && !antwort.isEmpty()) {
          test::eintippen_und_bestaetigen(dialog, antwort);
        } else {
          fenster->close();
        }
      }
    });
  }

  QStringList folge_;
  QPointer<QTimer> waechter_;
  QList<Gelesene_box> gesehen_;
};

std::vector<Zeichnungselement> gespeichert_in(const QString& datei) {
  std::vector<Zeichnungselement> gelesen;
  zeichnung_anhaengen(QFile::encodeName(datei).toStdString(), gelesen);
  return gelesen;
}

QByteArray inhalt(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.readAll();
}

}  // namespace

class Test_zeichnung_editor : public QObject {
  Q_OBJECT

 private slots:
  void werkzeuge_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("art");
    QTest::newRow("Linie") << "act_linie" << 0;
    QTest::newRow("Kreis") << "act_kreis" << 2;
    QTest::newRow("Rechteck") << "act_rechteck" << 1;
  }

  void werkzeuge() {
    QFETCH(QString, aktion);
    QFETCH(int, art);
    Fenster w;
    w.f.aktionen_freigeben();
    w.f.act_kreis->trigger();  // something else first
    w.f.findChild<QAction*>(aktion)->trigger();
    QCOMPARE(w.f.figur_art, art);
    for (QAction* a : {w.f.act_rechteck, w.f.act_kreis, w.f.act_linie}) {
      QCOMPARE(a->isChecked(), a->objectName() == aktion);
    }
  }

  void zeichnenOhneProjektMitRechteckUndDickeEins() {
    Fenster w;
    QVERIFY(!w.f.act_rechteck->isEnabled());
    QCOMPARE(w.f.figur_art, 1);
    QVERIFY(!w.bild()->hat_bitmap());
    linke_ziehen(w, {20, 30}, {{60, 50}, {100, 80}}, {100, 80});
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
    QCOMPARE(w.f.zeichnung.front(), figur_aus(1, 20, 30, 100, 80, 1));
    // Created at the first drawing, with the image's size then.
    QCOMPARE(w.bild()->bitmap().size(), w.bild()->size());
    QCOMPARE(w.pixel(20, 30), schwarz);
    QCOMPARE(w.pixel(100, 55), schwarz);
    QCOMPARE(w.pixel(60, 55), weiss);
  }

  // The sheet shows through until the bitmap exists: the first figure must
  // bring the whole white bitmap on screen, not only its own area.
  void ersteFigurZeigtDieGanzeFlaeche() {
    Fenster w;
    struct Zuschauer : QObject {
      QRegion gemalt;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) gemalt += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } zuschauer;
    QCoreApplication::processEvents();
    w.bild()->installEventFilter(&zuschauer);
    linke_ziehen(w, {20, 30}, {{40, 40}}, {40, 40});
    QTRY_VERIFY(QRegion(w.bild()->rect()).subtracted(zuschauer.gemalt).isEmpty());
  }

  void vorschauWirdWeissUebermalt() {
    Fenster w;
    // Out far, then back: the far preview must be gone.
    linke_ziehen(w, {20, 30}, {{150, 120}, {60, 50}}, {60, 50});
    QCOMPARE(w.pixel(150, 100), weiss);
    QCOMPARE(w.pixel(100, 120), weiss);
    QCOMPARE(w.pixel(60, 40), schwarz);
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
  }

  void vorschauZeichnetMitDerDickeDesDrehfelds() {
    Fenster w;
    w.f.act_linie->setEnabled(true);
    w.f.act_linie->trigger();
    w.f.ribs_dicke->setValue(5);
    druecken(w, Qt::LeftButton, {20, 100});
    ziehen(w, {200, 100});
    // Before the release: the preview alone, five pixels wide.
    QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 100, 80, 120), 5);
    loslassen(w, Qt::LeftButton, {200, 100});
    QCOMPARE(w.f.zeichnung.front().dick, 5);
    QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 100, 80, 120), 5);
    QCOMPARE(w.bild()->stift_breite(), 5);
  }

  void dickeOhneZahlImDrehfeldIstEins() {
    Fenster w;
    w.f.ribs_dicke->setValue(6);
    w.f.ribs_dicke->findChild<QLineEdit*>()->setText(QString());
    linke_ziehen(w, {10, 10}, {{40, 40}}, {40, 40});
    QCOMPARE(w.f.zeichnung.front().dick, 1);
  }

  void bewegungOhneTasteSpeichertNurDenEndpunkt() {
    Fenster w;
    schweben(w, {40, 45});
    QCOMPARE(w.f.end_x, 40);
    QCOMPARE(w.f.end_y, 45);
    QVERIFY(!w.bild()->hat_bitmap());
    QVERIFY(w.f.zeichnung.empty());
  }

  void klickOhneBewegung_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QPoint>("zuletzt_bewegt");
    QTest::addColumn<QPoint>("klick");
    QTest::newRow("an derselben Stelle") << 1 << QPoint(40, 40) << QPoint(40, 40);
    // Normally the pointer moved to the press point first; if not, the
    // figure ends where it was last seen.
    QTest::newRow("Linie von woanders") << 0 << QPoint(70, 70) << QPoint(10, 10);
  }

  void klickOhneBewegung() {
    QFETCH(int, art);
    QFETCH(QPoint, zuletzt_bewegt);
    QFETCH(QPoint, klick);
    Fenster w;
    w.f.figur_art = art;
    schweben(w, zuletzt_bewegt);
    druecken(w, Qt::LeftButton, klick);
    loslassen(w, Qt::LeftButton, klick);
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
    QCOMPARE(w.f.zeichnung.front(),
             figur_aus(art, klick.x(), klick.y(), zuletzt_bewegt.x(), zuletzt_bewegt.y(), 1));
    const QPoint mitte = (klick + zuletzt_bewegt) / 2;
    if (mitte != klick) QCOMPARE(w.pixel(mitte.x(), mitte.y()), schwarz);
  }

  void jedeTasteFuegtBeimLoslassenEineFigurAn_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("vorschau");
    QTest::newRow("links") << int(Qt::LeftButton) << true;
    QTest::newRow("rechts") << int(Qt::RightButton) << false;
    QTest::newRow("Mitte") << int(Qt::MiddleButton) << false;
  }

  void jedeTasteFuegtBeimLoslassenEineFigurAn() {
    QFETCH(int, taste);
    QFETCH(bool, vorschau);
    const auto t = static_cast<Qt::MouseButton>(taste);
    Fenster w;
    druecken(w, t, {30, 30});
    ziehen(w, {90, 70});
    QCOMPARE(w.bild()->hat_bitmap(), vorschau);
    loslassen(w, t, {90, 70});
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
    QCOMPARE(w.f.zeichnung.front(), figur_aus(1, 30, 30, 90, 70, 1));
    QCOMPARE(w.pixel(90, 50), schwarz);

    // A release without a press before it adds one all the same.
    loslassen(w, t, {90, 70});
    QCOMPARE(w.f.zeichnung.size(), std::size_t{2});
  }

  void linieEndetAmGespeichertenPunktRechteckAmLoslassPunkt_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QRgb>("bei_70_70");  // on the line to the release point only
    QTest::addColumn<QRgb>("bei_90_60");  // on the rectangle to the release point only
    QTest::newRow("Linie") << 0 << weiss << weiss;
    QTest::newRow("Rechteck") << 1 << weiss << schwarz;
  }

  void linieEndetAmGespeichertenPunktRechteckAmLoslassPunkt() {
    QFETCH(int, art);
    QFETCH(QRgb, bei_70_70);
    QFETCH(QRgb, bei_90_60);
    Fenster w;
    w.f.figur_art = art;
    druecken(w, Qt::LeftButton, {30, 30});
    ziehen(w, {50, 50});
    loslassen(w, Qt::LeftButton, {90, 90});  // no move to it before
    QCOMPARE(w.f.zeichnung.front(), figur_aus(art, 30, 30, 50, 50, 1));
    QCOMPARE(w.pixel(70, 70), bei_70_70);
    QCOMPARE(w.pixel(90, 60), bei_90_60);
    QCOMPARE(w.pixel(50, 40), art == 0 ? weiss : schwarz);
  }

  void ellipseLiegtImRechteck() {
    Fenster w;
    w.f.figur_art = 2;
    linke_ziehen(w, {100, 100}, {{200, 160}}, {200, 160});
    QCOMPARE(w.pixel(150, 100), schwarz);  // top of the ellipse
    QCOMPARE(w.pixel(100, 130), schwarz);  // its left end
    QCOMPARE(w.pixel(101, 101), weiss);    // the rectangle's corner stays free
  }

  void spaeteresRechteckDecktMitWeisserFuellung() {
    Fenster w;
    w.f.figur_art = 0;
    linke_ziehen(w, {10, 60}, {{300, 60}}, {300, 60});
    QCOMPARE(w.pixel(150, 60), schwarz);
    w.f.figur_art = 1;
    // Dragged up and to the left: the end point is stored as it came.
    linke_ziehen(w, {200, 100}, {{100, 20}}, {100, 20});
    QCOMPARE(w.f.zeichnung.back(), figur_aus(1, 200, 100, 100, 20, 1));
    QCOMPARE(w.pixel(150, 60), weiss);
    QCOMPARE(w.pixel(50, 60), schwarz);
    QCOMPARE(w.pixel(250, 60), schwarz);
  }

  void ziehenUeberDenRandHinaus() {
    Fenster w;
    druecken(w, Qt::LeftButton, {10, 10});
    ziehen(w, {-30, -40});
    loslassen(w, Qt::LeftButton, {-30, -40});
    QCOMPARE(w.f.zeichnung.front(), figur_aus(1, 10, 10, -30, -40, 1));
    QCOMPARE(w.pixel(10, 5), schwarz);
    QCOMPARE(w.pixel(5, 10), schwarz);
    QCOMPARE(w.pixel(5, 5), weiss);
  }

  void bitmapBehaeltSeineGroesse() {
    Fenster w;
    w.f.resize(600, 500);
    QTest::qWait(20);
    linke_ziehen(w, {10, 10}, {{20, 20}}, {20, 20});
    const QSize zuerst = w.bild()->bitmap().size();
    w.f.resize(1000, 900);
    QTest::qWait(20);
    QVERIFY(w.bild()->width() > zuerst.width());
    linke_ziehen(w, {10, 10}, {{zuerst.width() + 50, 30}}, {zuerst.width() + 50, 30});
    QCOMPARE(w.bild()->bitmap().size(), zuerst);
    QCOMPARE(w.pixel(zuerst.width() - 1, 10), schwarz);
  }

  void blattwechselZeigtDieZeichenwerkzeuge() {
    Fenster w;
    w.f.tab_merovalquint->setCurrentIndex(0);
    w.f.rib_merovalquint->aktive_seite_setzen(w.f.rib_projekt);
    w.f.tab_merovalquint->setCurrentIndex(1);
    QCOMPARE(w.f.rib_merovalquint->aktive_seite(), w.f.rib_hilfe);
    w.f.rib_merovalquint->aktive_seite_setzen(w.f.rib_bearbeiten);
    w.f.tab_merovalquint->setCurrentIndex(0);
    QCOMPARE(w.f.rib_merovalquint->aktive_seite(), w.f.rib_bearbeiten);
  }

  // A drag on a drawing of many figures ends with the pixels of drawing the
  // way it always was: each preview painted over and drawn anew with a
  // painter of its own, the final figure, then every figure again.
  void zugEndetMitDenPixelnVonBisher_data() {
    QTest::addColumn<int>("art");
    QTest::newRow("Linie") << 0;
    QTest::newRow("Rechteck") << 1;
    QTest::newRow("Kreis") << 2;
  }

  void zugEndetMitDenPixelnVonBisher() {
    QFETCH(int, art);
    Fenster w;
    w.f.figur_art = art;
    w.f.ribs_dicke->setValue(3);
    std::mt19937 zufall(static_cast<std::uint32_t>(art) + 7);
    std::uniform_int_distribution<std::int32_t> x(-50, 700), y(-50, 500), kind(0, 3), dick(-1, 9);
    std::vector<Zeichnungselement> figuren;
    figuren.reserve(400);
    for (int i = 0; i < 400; ++i)
      figuren.push_back(
          figur_aus(kind(zufall), x(zufall), y(zufall), x(zufall), y(zufall), dick(zufall)));
    w.f.zeichnung = figuren;
    w.f.zeichnung_zeichnen();
    QImage soll(w.bild()->bitmap().size(), QImage::Format_RGB32);
    soll.fill(Qt::white);
    test::Bisheriges_malen bisher(soll);
    bisher.zeichnung_zeichnen(figuren);
    QCOMPARE(w.bild()->bitmap(), soll);

    const QPoint start(150, 120);
    druecken(w, Qt::LeftButton, start);
    QPoint ende(w.f.end_x, w.f.end_y);
    for (QPoint p : {QPoint(200, 160), QPoint(260, 230), QPoint(120, 260)}) {
      ziehen(w, p);
      bisher.farbe_setzen(Qt::white);
      bisher.figur_zeichnen(art, start, ende);
      bisher.farbe_setzen(Qt::black);
      bisher.breite_setzen(3);
      bisher.figur_zeichnen(art, start, p);
      ende = p;
    }
    const QPoint los(125, 265);
    loslassen(w, Qt::LeftButton, los);
    bisher.figur_zeichnen(art, start, art == 0 ? ende : los);
    figuren.push_back(figur_aus(art, start.x(), start.y(), ende.x(), ende.y(), 3));
    bisher.zeichnung_zeichnen(figuren);
    QCOMPARE(w.f.zeichnung, figuren);
    QCOMPARE(w.bild()->bitmap(), soll);
    QCOMPARE(w.bild()->stift_breite(), bisher.breite());
  }

  // ---- commands ----------------------------------------------------------------

  void ohneProjektImArbeitsverzeichnis() {
    Fenster w;
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    w.f.act_loadimage->trigger();  // no file yet: nothing happens
    QVERIFY(w.f.zeichnung.empty());
    linke_ziehen(w, {10, 10}, {{40, 30}}, {40, 30});
    w.f.act_savepicture->trigger();
    const bool geschrieben = QFile::exists(ordner.filePath(QStringLiteral("_zeichnung.xml")));
    w.f.act_loadimage->trigger();
    w.f.act_loadimage->trigger();
    QDir::setCurrent(vorher);
    QVERIFY(geschrieben);
    // Loading replaces: the file's one figure, however often it is loaded.
    QCOMPARE(w.f.zeichnung, std::vector<Zeichnungselement>{figur_aus(1, 10, 10, 40, 30, 1)});
  }

  void festSpeichernMitLeererZeichnung() {
    Fenster w;
    QTemporaryDir ordner;
    w.f.projekt_setzen(ordner.filePath(QStringLiteral("Sommer.pro")));
    const QString datei = ordner.filePath(QStringLiteral("Sommer_zeichnung.xml"));
    datei_schreiben(datei, zeichnung_xml(figur_xml(1, 1, 2, 3, 4)));
    w.f.aktionen_freigeben();
    w.f.act_save->trigger();
    std::vector<Zeichnungselement> gelesen;
    zeichnung_anhaengen(QFile::encodeName(datei).toStdString(), gelesen);
    QVERIFY(gelesen.empty());
  }

  // A failed save or load leaves the figures in memory and on the surface
  // as they were.
  void fehlerboxen_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QByteArray>(
        "datei");                          // the drawing file's content; empty: a folder is missing
    QTest::addColumn<QString>("meldung");  // %1: the drawing file's name
    QTest::newRow("Speichern Zeichnung")
        << "act_savepicture" << QByteArray()
        << "Die Datei \"%1\" konnte nicht gespeichert werden: Die Datei oder der Ordner "
           "existiert nicht. Zeichnung wurde nicht gespeichert.";
    QTest::newRow("Fest speichern")
        << "act_save" << QByteArray()
        << "Die Datei \"%1\" konnte nicht gespeichert werden: Die Datei oder der Ordner "
           "existiert nicht. Es ist ein Applicationsfehler aufgetreten.";
    QTest::newRow("Laden Zeichnung, dritte Figur mit abc")
        << "act_loadimage"
        << zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(0, 10, 80, 90, 80) +
                         figur_xml(1, 1, 1, 2, 2, "abc") + figur_xml(1, 5, 5, 9, 9))
        << "'abc' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen.";
    QTest::newRow("Laden Zeichnung, Figur fehlt")
        << "act_loadimage" << zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + "<element/>")
        << "Variante des Typs (Null) konnte nicht in Typ (OleStr) konvertiert werden. Zeichnung "
           "wurde nicht geladen.";
    QTest::newRow("Laden Zeichnung, Zahl nicht dezimal")
        << "act_loadimage"
        << zeichnung_xml(figur_xml(1, 10, 10, 50, 50).replace("<nummer>0<", "<nummer>0,5<"))
        << "'0,5' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen.";
  }

  void fehlerboxen() {
    QFETCH(QString, aktion);
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    Fenster w;
    QTemporaryDir ordner;
    const QString projekt = datei.isEmpty() ? ordner.filePath(QStringLiteral("fehlt/Fest.pro"))
                                            : ordner.filePath(QStringLiteral("Fest.pro"));
    w.f.projekt_setzen(projekt);
    const QString zeichnungsdatei = w.f.projekt_basis() + QStringLiteral("_zeichnung.xml");
    if (!datei.isEmpty()) datei_schreiben(zeichnungsdatei, datei);
    w.f.aktionen_freigeben();
    linke_ziehen(w, {200, 200}, {{260, 240}}, {260, 240});
    const std::vector<Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();

    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    w.f.findChild<QAction*>(aktion)->trigger();
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->text,
             meldung.contains(QStringLiteral("%1")) ? meldung.arg(zeichnungsdatei) : meldung);
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    QCOMPARE(box->symbol, QMessageBox::Critical);
    QCOMPARE(w.f.zeichnung, figuren);
    QCOMPARE(w.bild()->bitmap(), bild);
  }

  void ladenErsetztDieFigurenUndWasZuSehenIst() {
    Fenster w;
    QTemporaryDir ordner;
    w.f.projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    linke_ziehen(w, {300, 300}, {{320, 320}}, {320, 320});
    datei_schreiben(
        ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
        zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(0, 10, 80, 90, 80, "3")));
    const std::vector<Zeichnungselement> aus_der_datei = {figur_aus(1, 10, 10, 50, 50, 1),
                                                          figur_aus(0, 10, 80, 90, 80, 3)};
    for (int mal = 0; mal < 2; ++mal) {
      w.f.act_loadimage->trigger();
      QCOMPARE(w.f.zeichnung, aus_der_datei);
      QCOMPARE(w.pixel(310, 300), weiss);
      QCOMPARE(w.pixel(10, 30), schwarz);
      QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 50, 70, 90), 3);
    }
  }

  void festOeffnenZeigtNurDieZeichnungDesProjekts() {
    Fenster w;
    QTemporaryDir ordner;
    linke_ziehen(w, {300, 300}, {{320, 320}}, {320, 320});
    datei_schreiben(
        ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
        zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(0, 10, 80, 90, 80, "3")));
    w.f.tab_merovalquint->setCurrentIndex(0);
    const Antworten antworten({"&Verwerfen", ordner.filePath(QStringLiteral("Fest.pro"))});
    w.f.act_open->trigger();
    QCOMPARE(antworten.titel(), (QStringList{"Bestätigen", "<Dialog>"}));
    QCOMPARE(w.f.zeichnung, (std::vector<Zeichnungselement>{figur_aus(1, 10, 10, 50, 50, 1),
                                                            figur_aus(0, 10, 80, 90, 80, 3)}));
    QCOMPARE(w.pixel(10, 30), schwarz);
    QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 50, 70, 90), 3);
    QCOMPARE(w.pixel(310, 300), weiss);
    QCOMPARE(w.f.stab_stuhl->panel_text(3),
             QStringLiteral("XML ") + ordner.filePath(QStringLiteral("Fest.pro")));
  }

  // Another festivity starts with its own drawing: none after "Neues Fest",
  // the file's after "Fest öffnen"; a cancelled dialog changes nothing.
  void festwechselLeertZeichnungUndLeinwand_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("bestaetigt");
    QTest::newRow("Neues Fest") << "act_new" << true;
    QTest::newRow("Neues Fest abgebrochen") << "act_new" << false;
    QTest::newRow("Fest öffnen ohne Zeichnung") << "act_open" << true;
    QTest::newRow("Fest öffnen abgebrochen") << "act_open" << false;
  }

  void festwechselLeertZeichnungUndLeinwand() {
    QFETCH(QString, aktion);
    QFETCH(bool, bestaetigt);
    Fenster w;
    QTemporaryDir ordner;
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    const std::vector<Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();
    const Antworten antworten(
        {"&Verwerfen", bestaetigt ? ordner.filePath(QStringLiteral("Neu.pro")) : QString()});
    w.f.findChild<QAction*>(aktion)->trigger();
    QCOMPARE(antworten.titel(), (QStringList{"Bestätigen", "<Dialog>"}));
    if (bestaetigt) {
      QVERIFY(w.f.zeichnung.empty());
      QVERIFY(alles_weiss(w.bild()->bitmap()));
      w.f.act_savepicture->trigger();
      std::vector<Zeichnungselement> gespeichert;
      zeichnung_anhaengen(
          QFile::encodeName(ordner.filePath(QStringLiteral("Neu_zeichnung.xml"))).toStdString(),
          gespeichert);
      QVERIFY(gespeichert.empty());
    } else {
      QCOMPARE(w.f.zeichnung, figuren);
      QCOMPARE(w.bild()->bitmap(), bild);
    }
  }

  // The previous festivity's figures are gone, nothing of the file is
  // loaded, and the message says so; the festivity is open all the same.
  void festOeffnenMitKaputterZeichnung() {
    Fenster w;
    QTemporaryDir ordner;
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    w.f.stab_stuhl->panel_setzen(3, QStringLiteral("vorher"));
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
                    zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(1, 1, 1, 1, 1, "")));
    const QString projekt = ordner.filePath(QStringLiteral("Fest.pro"));
    const Antworten antworten({"&Verwerfen", projekt, "OK"});
    w.f.act_open->trigger();
    QCOMPARE(antworten.titel(), (QStringList{"Bestätigen", "<Dialog>", "Fehler"}));
    const Gelesene_box& box = antworten.gesehen().back();
    QCOMPARE(box.text,
             QStringLiteral("'' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen."));
    QCOMPARE(w.f.projekt_datei, projekt);
    QVERIFY(w.f.act_linie->isEnabled());
    QCOMPARE(w.f.stab_stuhl->panel_text(3), QStringLiteral("XML ") + projekt);
    QVERIFY(w.f.zeichnung.empty());
    QVERIFY(alles_weiss(w.bild()->bitmap()));
  }

  // Figures not saved are saved to the festivity they were drawn for,
  // discarded, or kept with it, as the user answers. A change of festivity
  // that does not happen, cancelled or failed, changes nothing.
  void festwechselFragtNachUngespeichertenFiguren_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("vorher_gespeichert");
    QTest::addColumn<QString>("ordner");         // of the first festivity, below the test's folder
    QTest::addColumn<QStringList>("antworten");  // a ".pro": below the test's folder
    QTest::addColumn<QStringList>("fenster");    // the captions of what opened, in order
    QTest::addColumn<bool>("gewechselt");
    QTest::addColumn<bool>("gespeichert");  // the first festivity's drawing file holds the figures
    QTest::addColumn<QString>("fehler");    // how the error box's text ends; empty: none came
    const QStringList frage_dialog = {"Bestätigen", "<Dialog>"};
    QTest::newRow("Neues Fest, Speichern")
        << "act_new" << false << "" << QStringList{"&Speichern", "B.pro"} << frage_dialog << true
        << true << "";
    QTest::newRow("Fest öffnen, Speichern")
        << "act_open" << false << "" << QStringList{"&Speichern", "B.pro"} << frage_dialog << true
        << true << "";
    QTest::newRow("Neues Fest, Verwerfen")
        << "act_new" << false << "" << QStringList{"&Verwerfen", "B.pro"} << frage_dialog << true
        << false << "";
    QTest::newRow("Fest öffnen, Verwerfen")
        << "act_open" << false << "" << QStringList{"&Verwerfen", "B.pro"} << frage_dialog << true
        << false << "";
    QTest::newRow("Neues Fest, Abbrechen") << "act_new" << false << "" << QStringList{"Abbrechen"}
                                           << QStringList{"Bestätigen"} << false << false << "";
    QTest::newRow("Fest öffnen, Abbrechen") << "act_open" << false << "" << QStringList{"Abbrechen"}
                                            << QStringList{"Bestätigen"} << false << false << "";
    QTest::newRow("Fest öffnen, Verwerfen, Dialog abgebrochen")
        << "act_open" << false << "" << QStringList{"&Verwerfen", ""} << frage_dialog << false
        << false << "";
    QTest::newRow("Neues Fest in einem Ordner, der fehlt")
        << "act_new" << false << "" << QStringList{"&Verwerfen", "fehlt/B.pro", "OK"}
        << QStringList{"Bestätigen", "<Dialog>", "Fehler"} << false << false
        << ". Es ist ein Applicationsfehler aufgetreten.";
    QTest::newRow("Speichern scheitert")
        << "act_new" << false << "fehlt/" << QStringList{"&Speichern", "OK"}
        << QStringList{"Bestätigen", "Fehler"} << false << false
        << ". Zeichnung wurde nicht gespeichert.";
    QTest::newRow("gespeichert, keine Frage") << "act_new" << true << "" << QStringList{"B.pro"}
                                              << QStringList{"<Dialog>"} << true << true << "";
  }

  void festwechselFragtNachUngespeichertenFiguren() {
    QFETCH(QString, aktion);
    QFETCH(bool, vorher_gespeichert);
    QFETCH(QString, ordner);
    QFETCH(QStringList, antworten);
    QFETCH(QStringList, fenster);
    QFETCH(bool, gewechselt);
    QFETCH(bool, gespeichert);
    QFETCH(QString, fehler);
    Fenster w;
    QTemporaryDir wurzel;
    const QString a = wurzel.filePath(ordner + QStringLiteral("A.pro"));
    const QString b = wurzel.filePath(QStringLiteral("B.pro"));
    const QString a_zeichnung = wurzel.filePath(ordner + QStringLiteral("A_zeichnung.xml"));
    w.f.projekt_setzen(a);
    w.f.aktionen_freigeben();
    w.f.resultat = {{1, 0, 5}};
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    linke_ziehen(w, {200, 150}, {{260, 240}}, {260, 240});
    if (vorher_gespeichert) w.f.act_savepicture->trigger();
    const std::vector<Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();

    for (QString& antwort : antworten) {
      if (antwort.endsWith(QStringLiteral(".pro"))) antwort = wurzel.filePath(antwort);
    }
    const Antworten gesehen(antworten);
    w.f.findChild<QAction*>(aktion)->trigger();
    QCOMPARE(gesehen.titel(), fenster);
    if (fenster.front() == QStringLiteral("Bestätigen")) {
      const Gelesene_box& frage = gesehen.gesehen().front();
      QCOMPARE(frage.text, QStringLiteral("Die Zeichnung wurde geändert. Sollen die Änderungen in "
                                          "\"%1\" gespeichert werden?")
                               .arg(a_zeichnung));
      QStringList knoepfe = frage.knoepfe;  // their order is the style's
      knoepfe.sort();
      QCOMPARE(knoepfe, (QStringList{"&Speichern", "&Verwerfen", "Abbrechen"}));
      QCOMPARE(frage.symbol, QMessageBox::Question);
    }
    if (!fehler.isEmpty()) {
      QVERIFY2(gesehen.gesehen().back().text.endsWith(fehler),
               qPrintable(gesehen.gesehen().back().text));
    }
    QCOMPARE(QFile::exists(a_zeichnung), gespeichert);
    if (gespeichert) QCOMPARE(gespeichert_in(a_zeichnung), figuren);
    if (gewechselt) {
      QCOMPARE(w.f.projekt_datei, b);
      QVERIFY(w.f.zeichnung.empty());
      QVERIFY(w.f.resultat.empty());
      QVERIFY(alles_weiss(w.bild()->bitmap()));
    } else {
      QCOMPARE(w.f.projekt_datei, a);
      QCOMPARE(w.f.zeichnung, figuren);
      QCOMPARE(w.f.resultat.size(), std::size_t{1});
      QCOMPARE(w.bild()->bitmap(), bild);
      QVERIFY(!QFile::exists(b));
    }
  }

  // A drawing file that could not be read keeps what it holds until the
  // user agrees to replace it; after that, or once it is loaded, it is the
  // drawing's own again and saves go ahead without a question.
  void unlesbareZeichnungWirdNurNachRueckfrageErsetzt_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("geladen_durch");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("antwort");  // empty: the file is mended and loaded first
    const QByteArray nbsp =
        zeichnung_xml(figur_xml(1, 10, 10, 50, 50) +
                      figur_xml(1, 20, 20, 60, 60).replace("<name/>", "<name>A&nbsp;B</name>"));
    const QByteArray doctype =
        "<!DOCTYPE Zeichnung [<!ELEMENT " + zeichnung_xml(figur_xml(1, 1, 1, 9, 9));
    const QByteArray zahl = zeichnung_xml(figur_xml(1, 10, 10, 50, 50, "abc"));
    QTest::newRow("Entität im Namen, Fest speichern, Abbrechen") << nbsp << "act_loadimage"
                                                                 << "act_save"
                                                                 << "Abbrechen";
    QTest::newRow("DOCTYPE, Speichern Zeichnung, Abbrechen") << doctype << "act_loadimage"
                                                             << "act_savepicture"
                                                             << "Abbrechen";
    QTest::newRow("Fest öffnen, Speichern Zeichnung, Abbrechen") << zahl << "act_open"
                                                                 << "act_savepicture"
                                                                 << "Abbrechen";
    QTest::newRow("Fest öffnen, Fest speichern, Ersetzen") << nbsp << "act_open"
                                                           << "act_save"
                                                           << "&Ersetzen";
    QTest::newRow("Speichern Zeichnung, Ersetzen") << doctype << "act_loadimage"
                                                   << "act_savepicture"
                                                   << "&Ersetzen";
    QTest::newRow("danach geladen") << zahl << "act_loadimage"
                                    << "act_save"
                                    << "";
  }

  void unlesbareZeichnungWirdNurNachRueckfrageErsetzt() {
    QFETCH(QByteArray, datei);
    QFETCH(QString, geladen_durch);
    QFETCH(QString, aktion);
    QFETCH(QString, antwort);
    Fenster w;
    QTemporaryDir ordner;
    const QString projekt = ordner.filePath(QStringLiteral("Fest.pro"));
    const QString zeichnungsdatei = ordner.filePath(QStringLiteral("Fest_zeichnung.xml"));
    datei_schreiben(zeichnungsdatei, datei);
    if (geladen_durch == QStringLiteral("act_open")) {
      const Antworten gesehen({projekt, "OK"});
      w.f.act_open->trigger();
      QCOMPARE(gesehen.titel(), (QStringList{"<Dialog>", "Fehler"}));
    } else {
      w.f.projekt_setzen(projekt);
      w.f.aktionen_freigeben();
      const Antworten gesehen({"OK"});
      w.f.act_loadimage->trigger();
      QCOMPARE(gesehen.titel(), QStringList{"Fehler"});
      QVERIFY2(gesehen.gesehen().front().text.endsWith(
                   QStringLiteral(". Zeichnung wurde nicht geladen.")),
               qPrintable(gesehen.gesehen().front().text));
    }
    if (antwort.isEmpty()) {
      datei_schreiben(zeichnungsdatei, zeichnung_xml(figur_xml(0, 5, 5, 9, 9)));
      w.f.act_loadimage->trigger();
    }
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    const std::vector<Zeichnungselement> figuren = w.f.zeichnung;

    {
      const Antworten gesehen({antwort});
      w.f.findChild<QAction*>(aktion)->trigger();
      if (antwort.isEmpty()) {
        QVERIFY(gesehen.gesehen().isEmpty());
      } else {
        QCOMPARE(gesehen.titel(), QStringList{"Warnung"});
        const Gelesene_box& frage = gesehen.gesehen().front();
        QCOMPARE(frage.text,
                 QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden; ihre Zeichnung "
                                "wurde nicht geladen. Soll die Datei trotzdem durch die jetzige "
                                "Zeichnung ersetzt werden? Ihr bisheriger Inhalt geht dabei "
                                "verloren.")
                     .arg(zeichnungsdatei));
        QCOMPARE(frage.knoepfe, (QStringList{"&Ersetzen", "Abbrechen"}));
        QCOMPARE(frage.symbol, QMessageBox::Warning);
      }
    }
    QCOMPARE(w.f.zeichnung, figuren);
    if (antwort == QStringLiteral("Abbrechen")) {
      QCOMPARE(inhalt(zeichnungsdatei), datei);
      return;
    }
    QCOMPARE(gespeichert_in(zeichnungsdatei), figuren);
    const Antworten gesehen({"Abbrechen"});
    linke_ziehen(w, {200, 200}, {{220, 220}}, {220, 220});
    w.f.act_savepicture->trigger();
    QVERIFY(gesehen.gesehen().isEmpty());
    QCOMPARE(gespeichert_in(zeichnungsdatei), w.f.zeichnung);
  }

  // A festivity named on the command line opens with its drawing, as
  // "Fest öffnen" opens it.
  void kommandozeileLaedtDieZeichnung_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("figuren");
    QTest::addColumn<QString>("meldung");  // empty: none
    QTest::newRow("Zeichnung") << zeichnung_xml(figur_xml(1, 10, 10, 500, 400) +
                                                figur_xml(2, 20, 20, 60, 60))
                               << 2 << QString();
    QTest::newRow("kaputte Zeichnung")
        << zeichnung_xml(figur_xml(1, 10, 10, 500, 400) + figur_xml(1, 1, 1, 1, 1, "x")) << 0
        << "'x' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen.";
  }

  void kommandozeileLaedtDieZeichnung() {
    QFETCH(QByteArray, datei);
    QFETCH(int, figuren);
    QFETCH(QString, meldung);
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")), datei);
    Tmain_stuhl f;
    f.projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    delete waechter;
    QCOMPARE(box->text, meldung);
    QCOMPARE(f.zeichnung.size(), std::size_t(figuren));
    QCOMPARE(f.tab_merovalquint->currentIndex(), 0);
    QVERIFY(f.act_save->isEnabled());
    if (figuren == 0) return;
    QCOMPARE(f.img_graf->bitmap().size(), f.tabs_res->size());
    QCOMPARE(f.img_graf->bitmap().pixel(500, 200), schwarz);
    QCOMPARE(f.img_graf->bitmap().pixel(20, 40), schwarz);
  }

  // The hourglass shows from before the file is read until the drawing is
  // painted, and goes also when the file cannot be read.
  void sanduhrWaehrendDesLadens() {
    struct Zeuge : zeichnen::Zeichenfenster {
      virtual ~Zeuge() = default;
      Zeichenflaeche flaeche;
      QList<Qt::CursorShape> gesehen;
      Zeichenflaeche& leinwand() override {
        merken();
        flaeche.bitmap_anlegen({100, 100});
        return flaeche;
      }
      std::int32_t stift_dicke() const override { return 1; }
      void leinwand_leeren() override {
        merken();
        flaeche.leeren();
      }
      void merken() {
        const QCursor* zeiger = QApplication::overrideCursor();
        gesehen << (zeiger ? zeiger->shape() : Qt::ArrowCursor);
      }
    } zeuge;
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Fest"));
    datei_schreiben(basis + QStringLiteral("_zeichnung.xml"),
                    zeichnung_xml(figur_xml(1, 1, 1, 9, 9)));
    std::vector<Zeichnungselement> zeichnung;
    zeichnen::Zeichnungsstand stand;
    zeichnen::zeichnung_laden(zeuge, zeichnung, stand, basis);
    QCOMPARE(zeuge.gesehen, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    QVERIFY(!QApplication::overrideCursor());

    datei_schreiben(basis + QStringLiteral("_zeichnung.xml"), "<Zeichnung>");
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             zeichnen::zeichnung_laden(zeuge, zeichnung, stand, basis));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(zeichnung.size(), std::size_t{1});
  }

  // A file from someone else may hold any integer: painting cuts off what
  // lies outside and must neither hang nor crash.
  void extremeWerteWerdenGezeichnet() {
    Fenster w;
    QTemporaryDir ordner;
    w.f.projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    const int min = std::numeric_limits<std::int32_t>::min();
    const int max = std::numeric_limits<std::int32_t>::max();
    QByteArray kinder;
    for (int art : {0, 1, 2, 5}) {
      kinder += figur_xml(art, min, min, max, max, "1");
      kinder += figur_xml(art, max, min, min, max, QByteArray::number(max));
      kinder += figur_xml(art, -5, 10, max, 10, "100000");
      kinder += figur_xml(art, 10, 10, 20, 20, "-3");
    }
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")), zeichnung_xml(kinder));
    QElapsedTimer uhr;
    uhr.start();
    w.f.act_loadimage->trigger();
    QVERIFY2(uhr.elapsed() < 20000, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(w.f.zeichnung.size(), std::size_t{16});
    // A negative width leaves the pen as the figure before left it, so the
    // last small rectangle has an outline wide enough to cover everything.
    QCOMPARE(w.bild()->stift_breite(), 100000);
    QCOMPARE(w.pixel(400, 300), schwarz);
    QCOMPARE(w.pixel(15, 15), schwarz);
  }

  void bitmapEinesNieGezeigtenBlattsHatDieGroesseDerSeite() {
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    Tmain_stuhl f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
                    zeichnung_xml(figur_xml(1, 10, 10, 500, 400)));
    f.act_loadimage->trigger();
    QCOMPARE(f.img_graf->bitmap().size(), f.tabs_res->size());
    f.tab_merovalquint->setCurrentIndex(1);
    QTest::qWait(20);
    QCOMPARE(f.img_graf->size(), f.img_graf->bitmap().size());
    QCOMPARE(f.img_graf->bitmap().pixel(500, 200), schwarz);
  }
};

int main(int argc, char** argv) {
  // A locale of its own, so that no result depends on the caller's.
  qputenv("LC_ALL", "C.UTF-8");
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_zeichnung_editor tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_zeichnung_editor.moc"
