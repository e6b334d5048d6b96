// The program on a real X server, as a user meets it: with a window manager
// (openbox), which frames, places and stacks the windows, and, in a second
// run (MEROVALQUINT_OHNE_FENSTERMANAGER=1), without one. The window
// geometry must not drift from run to run, a stored geometry must come back
// onto the screen, the splash must be drawn, and no start-up box may hide
// behind it.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "Anwendung.h"
#include "Fenstermanager.h"
#include "Modal.h"
#include "Registry.h"
#include "Splashtisch_frm.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"

using namespace merovalquint;
using plattform::test::Fenstermanager_sitzung;
using test::Eigene_konfiguration;

namespace {

const QString schluessel = Tmain_stuhl::geometrie_schluessel;
const char* const werte[] = {"top", "left", "height", "width"};

void geometrie_speichern(const QList<qint64>& zahlen) {
  plattform::Registry reg;
  reg.schluessel_oeffnen(schluessel, true);
  for (int i = 0; i < zahlen.size(); ++i) {
    reg.ganzzahl_schreiben(QLatin1String(werte[i]), static_cast<std::int32_t>(zahlen[i]));
  }
}

// The outer rectangle as the registry holds it.
QRect gespeicherte_geometrie() {
  plattform::Registry reg;
  if (!reg.schluessel_oeffnen(schluessel, false)) return {};
  const auto wert = [&](int i) { return reg.ganzzahl_lesen(QLatin1String(werte[i])); };
  return QRect(wert(1), wert(0), wert(3), wert(2));
}

xcb_connection_t* x_verbindung() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The child of the root that holds the window: its frame under a window
// manager, the window itself without one.
xcb_window_t oberstes_fenster(xcb_window_t fenster) {
  xcb_connection_t* x = x_verbindung();
  for (;;) {
    xcb_query_tree_reply_t* baum = xcb_query_tree_reply(x, xcb_query_tree(x, fenster), nullptr);
    if (!baum) return XCB_WINDOW_NONE;
    const bool am_ende = baum->parent == baum->root;
    const xcb_window_t eltern = baum->parent;
    std::free(baum);
    if (am_ende) return fenster;
    fenster = eltern;
  }
}

// The root's children from the bottom of the stack to the top.
QList<xcb_window_t> stapel() {
  xcb_connection_t* x = x_verbindung();
  const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  xcb_query_tree_reply_t* baum = xcb_query_tree_reply(x, xcb_query_tree(x, wurzel), nullptr);
  QList<xcb_window_t> kinder;
  if (!baum) return kinder;
  const xcb_window_t* k = xcb_query_tree_children(baum);
  for (int i = 0; i < xcb_query_tree_children_length(baum); ++i) kinder << k[i];
  std::free(baum);
  return kinder;
}

bool liegt_ueber(const QWidget* oben, const QWidget* unten) {
  const QList<xcb_window_t> reihe = stapel();
  const auto o = reihe.indexOf(oberstes_fenster(static_cast<xcb_window_t>(oben->winId())));
  const auto u = reihe.indexOf(oberstes_fenster(static_cast<xcb_window_t>(unten->winId())));
  return o >= 0 && u >= 0 && o > u;
}

QString text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool ist_zu_sehen(const QWidget* fenster) {
  return fenster->isVisible() && fenster->windowHandle() && fenster->windowHandle()->isExposed();
}

}  // namespace

class Test_fenstermanager : public QObject {
  Q_OBJECT
 public:
  explicit Test_fenstermanager(const Fenstermanager_sitzung* sitzung) : sitzung_(sitzung) {}

 private slots:
  void initTestCase() {
    if (!sitzung_) QSKIP(qPrintable(Fenstermanager_sitzung::grund()));
    schirm_ = QGuiApplication::primaryScreen()->availableGeometry();
  }

  void cleanup() {
    delete frm_splshtisch;
    frm_splshtisch = nullptr;
  }

  // Where the default size fits, it is kept; on a smaller screen the first
  // start, too, brings the whole window, status bar included, onto it, and
  // the key holds what is on the screen.
  void ersteClientflaecheOhneGespeicherteGeometrie() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    zeigen_bis_gerahmt(f);
    const QRect aussen = f.frameGeometry();
    QVERIFY2(schirm_.contains(aussen), qPrintable(text(aussen)));
    const QRect leiste(f.stab_stuhl->mapToGlobal(QPoint(0, 0)), f.stab_stuhl->size());
    QVERIFY2(schirm_.contains(leiste), qPrintable(text(leiste)));
    if (schirm_.height() >= 900) QCOMPARE(f.size(), QSize(890, 803));
    f.close();
    QVERIFY(schirm_.contains(gespeicherte_geometrie()));
  }

  // The project dialog opens centred over the main window, the first time
  // as every later time, when its frame is not known yet.
  void projektdialogJedesMalAmSelbenPlatz() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    zeigen_bis_gerahmt(f);
    QList<QRect> plaetze;
    for (int mal = 0; mal < 2; ++mal) {
      test::Modal::beim_naechsten([&](QWidget* dialog) {
        QTest::qWait(300);  // framed and placed by the window manager
        plaetze << dialog->frameGeometry();
        static_cast<QDialog*>(dialog)->reject();
      });
      f.act_open->trigger();
    }
    f.close();
    QCOMPARE(plaetze.size(), 2);
    QCOMPARE(plaetze[0], plaetze[1]);
    const QPoint abstand = plaetze[0].center() - f.frameGeometry().center();
    QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(text(plaetze[0])));
  }

  // Start, close, start, close ...: what one run stores, the next restores
  // exactly, frame included.
  void geometrieBleibtUeberZehnLaeufe() {
    Eigene_konfiguration konfig;
    QList<QRect> gespeichert;
    for (int lauf = 1; lauf <= 10; ++lauf) {
      Tmain_stuhl f;
      zeigen_bis_gerahmt(f);
      f.close();
      gespeichert << gespeicherte_geometrie();
      qInfo("Lauf %2d: top %d, left %d, height %d, width %d", lauf, gespeichert.last().top(),
            gespeichert.last().left(), gespeichert.last().height(), gespeichert.last().width());
    }
    for (const QRect& r : gespeichert) QCOMPARE(r, gespeichert.front());
    QVERIFY(schirm_.contains(gespeichert.front()));
  }

  void gespeicherteGeometrieKommtAufDenSchirm_data() {
    QTest::addColumn<QList<qint64>>("gespeichert");
    QTest::newRow("passt") << QList<qint64>{60, 50, 700, 800};
    QTest::newRow("groesser als der Schirm") << QList<qint64>{0, 0, 30000, 30000};
    QTest::newRow("rechts unten ausserhalb") << QList<qint64>{5000, 7000, 700, 800};
    QTest::newRow("links oben ausserhalb") << QList<qint64>{-900, -1000, 700, 800};
    QTest::newRow("maximiert mit Rand") << QList<qint64>{-8, -8, 1040, 1296};
    QTest::newRow("groesste Zahlen")
        << QList<qint64>{2147483647, 2147483647, 2147483647, 2147483647};
    QTest::newRow("kleinste Zahlen")
        << QList<qint64>{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1};
    QTest::newRow("Statusleiste unter dem Schirm") << QList<qint64>{900, 10, 825, 892};
  }

  // The whole window, status bar included, is on the screen; a stored
  // geometry that fits is taken as it is.
  void gespeicherteGeometrieKommtAufDenSchirm() {
    QFETCH(QList<qint64>, gespeichert);
    Eigene_konfiguration konfig;
    geometrie_speichern(gespeichert);
    Tmain_stuhl f;
    zeigen_bis_gerahmt(f);
    const QRect aussen = f.frameGeometry();
    QVERIFY2(schirm_.contains(aussen), qPrintable(text(aussen)));
    const QRect leiste(f.stab_stuhl->mapToGlobal(QPoint(0, 0)), f.stab_stuhl->size());
    QVERIFY(schirm_.contains(leiste));
    if (QTest::currentDataTag() == QByteArray("passt")) {
      QCOMPARE(aussen, QRect(static_cast<int>(gespeichert[1]), static_cast<int>(gespeichert[0]),
                             static_cast<int>(gespeichert[3]), static_cast<int>(gespeichert[2])));
    }
  }

  void meldungBeimStartUeberDemSplash_data() {
    QTest::addColumn<bool>("schluessel_erzeugbar");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("leerer Schlüssel")
        << true << QStringLiteral("Fehler beim Holen der Daten für 'top'. Registry existiert");
    QTest::newRow("Schlüssel nicht erzeugbar")
        << false << QStringLiteral("Erzeugung von Schlüssel ");
  }

  // The box stands visibly above the splash, which stays on top of every
  // other window, while the start-up waits for the user's answer.
  void meldungBeimStartUeberDemSplash() {
    QFETCH(bool, schluessel_erzeugbar);
    QFETCH(QString, anfang);
    Eigene_konfiguration konfig;
    if (schluessel_erzeugbar) {
      plattform::Registry().schluessel_erzeugen(schluessel);
    } else {
      // The configuration folder is a file: no key can be made below it.
      QFile datei(konfig.ordner.filePath(QStringLiteral("datei")));
      QVERIFY(datei.open(QIODevice::WriteOnly));
      qputenv("XDG_CONFIG_HOME", datei.fileName().toUtf8());
    }
    frm_splshtisch = splash_zeigen();
    QString text;
    bool zu_sehen = false;
    bool oben = false;
    QPointer<QTimer> waechter = test::Modal::beim_naechsten([&](QWidget* fenster) {
      zu_sehen = QTest::qWaitFor([&] { return ist_zu_sehen(fenster); }, 5000);
      // Give the window manager time to restack before looking.
      QTest::qWait(200);
      oben = liegt_ueber(fenster, frm_splshtisch);
      if (auto* box = qobject_cast<QMessageBox*>(fenster)) text = box->text();
      fenster->close();
    });
    Tmain_stuhl f;
    delete waechter;
    QVERIFY2(text.startsWith(anfang), qPrintable(text));
    QVERIFY(zu_sehen);
    QVERIFY(oben);
  }

  // Right after start-up has shown the splash, before any message loop
  // runs, the screen shows its picture.
  void splashIstVorDerMeldungsschleifeGezeichnet() {
    frm_splshtisch = splash_zeigen();
    const QRect wo = frm_splshtisch->frameGeometry();
    const QImage auf_dem_schirm = QGuiApplication::primaryScreen()
                                      ->grabWindow(0, wo.x(), wo.y(), wo.width(), wo.height())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
    const QImage soll = frm_splshtisch->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(auf_dem_schirm.size(), soll.size());
    int gleich = 0;
    int proben = 0;
    for (int y = 2; y < soll.height(); y += 20) {
      for (int x = 2; x < soll.width(); x += 20) {
        ++proben;
        if (auf_dem_schirm.pixel(x, y) == soll.pixel(x, y)) ++gleich;
      }
    }
    QVERIFY2(gleich * 100 >= proben * 95,
             qPrintable(QStringLiteral("%1 von %2 Proben stimmen").arg(gleich).arg(proben)));
  }

 private:
  // Shows the window and waits until it is on screen and, under a window
  // manager, framed, as a user sees it before closing it.
  void zeigen_bis_gerahmt(Tmain_stuhl& f) {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (sitzung_->mit_fenstermanager()) {
      QTRY_VERIFY(f.frameGeometry() != f.geometry());
    }
    QTest::qWait(100);
  }

  const Fenstermanager_sitzung* sitzung_;
  QRect schirm_;
};

int main(int argc, char** argv) {
  const bool mit_fenstermanager = qgetenv("MEROVALQUINT_OHNE_FENSTERMANAGER") != "1";
  // MEROVALQUINT_SCHIRM=1024x768 runs the tests on a screen of that size.
  const QList<QByteArray> masse = qgetenv("MEROVALQUINT_SCHIRM").split('x');
  const QSize schirm =
      masse.size() == 2 ? QSize(masse[0].toInt(), masse[1].toInt()) : QSize(1280, 1024);
  const auto sitzung = Fenstermanager_sitzung::starten(mit_fenstermanager, schirm);
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_fenstermanager tests(sitzung.get());
  return QTest::qExec(&tests, argc, argv);
}

#include "test_fenstermanager.moc"
