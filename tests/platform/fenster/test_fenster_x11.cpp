// Windows of another program on an X server: found by their exact caption
// with or without a window manager, and closed the way a window manager
// closes them. Runs on an Xvfb of its own; skipped where there is none.
#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "Fenster.h"
#include "X_testprogramm.h"
#include "Xvfb_server.h"

namespace merovalquint::plattform::test {

namespace {

const QString personen = QStringLiteral("PersonenVerwaltung");

Fensterwunsch mit_titel(const QByteArray& titel) {
  Fensterwunsch wunsch;
  wunsch.net_wm_name = titel;
  return wunsch;
}

}  // namespace

class Test_fenster_x11 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    server_ = Xvfb_server::starten();
    if (!server_) QSKIP("Xvfb ist nicht vorhanden oder findet keine freie Anzeige");
    qputenv("DISPLAY", server_->anzeige());
  }

  void cleanupTestCase() {
    qunsetenv("DISPLAY");
    server_.reset();
  }

  void init() {
    try {
      programm_ = std::make_unique<X_testprogramm>();
    } catch (const std::exception& fehler) {
      QFAIL(fehler.what());
    }
  }
  void cleanup() { programm_.reset(); }

  void titel_data() {
    QTest::addColumn<std::optional<QByteArray>>("net_wm_name");
    QTest::addColumn<std::optional<QByteArray>>("wm_name");
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<bool>("gefunden");
    const std::optional<QByteArray> keiner;
    QTest::newRow("_NET_WM_NAME") << std::optional<QByteArray>("PersonenVerwaltung") << keiner
                                  << personen << true;
    QTest::newRow("klein geschrieben") << std::optional<QByteArray>("PersonenVerwaltung") << keiner
                                       << QStringLiteral("personenverwaltung") << false;
    QTest::newRow("Leerzeichen am Ende")
        << std::optional<QByteArray>("PersonenVerwaltung") << keiner
        << QStringLiteral("PersonenVerwaltung ") << false;
    QTest::newRow("nur WM_NAME") << keiner << std::optional<QByteArray>("Merovalquint Hilfe")
                                 << QStringLiteral("Merovalquint Hilfe") << true;
    QTest::newRow("Umlaut in UTF-8") << std::optional<QByteArray>(
                                            "Gr\xc3\xb6\xc3\x9f"
                                            "e")
                                     << keiner << QStringLiteral("Größe") << true;
    QTest::newRow("Umlaut in Latin-1") << keiner
                                       << std::optional<QByteArray>(
                                              "Gr\xf6\xdf"
                                              "e")
                                       << QStringLiteral("Größe") << true;
    // A window manager shows _NET_WM_NAME when there is one.
    QTest::newRow("WM_NAME neben _NET_WM_NAME")
        << std::optional<QByteArray>("PersonenVerwaltung") << std::optional<QByteArray>("Alt")
        << QStringLiteral("Alt") << false;
  }

  void titel() {
    QFETCH(std::optional<QByteArray>, net_wm_name);
    QFETCH(std::optional<QByteArray>, wm_name);
    QFETCH(QString, gesucht);
    QFETCH(bool, gefunden);
    Fensterwunsch wunsch;
    wunsch.net_wm_name = net_wm_name;
    wunsch.wm_name = wm_name;
    programm_->fenster(wunsch);

    QCOMPARE(fenster_existiert(gesucht), gefunden);
  }

  void nicht_abgebildetes_fenster_zaehlt_nicht() {
    Fensterwunsch wunsch = mit_titel("PersonenVerwaltung");
    wunsch.abbilden = false;
    programm_->fenster(wunsch);

    QVERIFY(!fenster_existiert(personen));
    QVERIFY(!fenster_schliessen(personen));
  }

  void schliessen_wartet_bis_das_fenster_weg_ist() {
    const xcb_window_t fenster = programm_->fenster(mit_titel("Merovalquint Hilfe"));
    programm_->antwort_verzoegern(std::chrono::milliseconds(300));

    QVERIFY(fenster_schliessen(QStringLiteral("Merovalquint Hilfe")));

    QCOMPARE(programm_->erhaltene_bitten(), 1);
    QVERIFY(!programm_->lebt(fenster));
    QVERIFY(!fenster_existiert(QStringLiteral("Merovalquint Hilfe")));
  }

  void fenster_ohne_schliessprotokoll_bleibt() {
    Fensterwunsch wunsch = mit_titel("PersonenVerwaltung");
    wunsch.loeschbar = false;
    const xcb_window_t fenster = programm_->fenster(wunsch);
    QElapsedTimer uhr;
    uhr.start();

    QVERIFY(fenster_schliessen(personen));

    QVERIFY(uhr.elapsed() < 1000);
    QCOMPARE(programm_->erhaltene_bitten(), 0);
    QVERIFY(programm_->lebt(fenster));
  }

  void ueberhoerte_bitte_endet_mit_der_wartezeit() {
    const xcb_window_t fenster = programm_->fenster(mit_titel("PersonenVerwaltung"));
    programm_->bitten_ueberhoeren();
    QElapsedTimer uhr;
    uhr.start();

    QVERIFY(fenster_schliessen(personen, std::chrono::milliseconds(300)));

    QVERIFY(uhr.elapsed() >= 300);
    QVERIFY(uhr.elapsed() < 2000);
    QCOMPARE(programm_->erhaltene_bitten(), 1);
    QVERIFY(programm_->lebt(fenster));
  }

  void von_zweien_wird_eines_geschlossen() {
    const xcb_window_t erstes = programm_->fenster(mit_titel("PersonenVerwaltung"));
    const xcb_window_t zweites = programm_->fenster(mit_titel("PersonenVerwaltung"));

    QVERIFY(fenster_schliessen(personen));

    QCOMPARE(programm_->erhaltene_bitten(), 1);
    QCOMPARE(programm_->lebt(erstes) + programm_->lebt(zweites), 1);
    QVERIFY(fenster_existiert(personen));
  }

  // A window manager without _NET_CLIENT_LIST puts each client into a frame
  // of its own and marks the client with WM_STATE.
  void client_im_rahmen() {
    Fensterwunsch rahmen;
    rahmen.loeschbar = false;
    const xcb_window_t rahmenfenster = programm_->fenster(rahmen);
    Fensterwunsch client = mit_titel("PersonenVerwaltung");
    client.wm_state = true;
    client.eltern = rahmenfenster;
    const xcb_window_t clientfenster = programm_->fenster(client);

    QVERIFY(fenster_existiert(personen));
    QVERIFY(fenster_schliessen(personen));
    QVERIFY(!programm_->lebt(clientfenster));
  }

  // Without WM_STATE a titled child belongs to its top-level window; it is
  // no client of its own.
  void kindfenster_ohne_wm_state_zaehlt_nicht() {
    const xcb_window_t oben = programm_->fenster(Fensterwunsch{});
    Fensterwunsch kind = mit_titel("PersonenVerwaltung");
    kind.eltern = oben;
    programm_->fenster(kind);

    QVERIFY(!fenster_existiert(personen));
  }

  // The window manager's list decides: a minimised client is unmapped but
  // listed; a mapped window it does not list (a menu, a tooltip) is none.
  void liste_des_fenstermanagers() {
    Fensterwunsch minimiert = mit_titel("PersonenVerwaltung");
    minimiert.abbilden = false;
    const xcb_window_t gelistet = programm_->fenster(minimiert);
    programm_->fenster(mit_titel("Merovalquint Hilfe"));
    programm_->als_fenstermanager({gelistet});

    QVERIFY(fenster_existiert(personen));
    QVERIFY(!fenster_existiert(QStringLiteral("Merovalquint Hilfe")));
    QVERIFY(fenster_schliessen(personen));
    QVERIFY(!programm_->lebt(gelistet));
  }

  void liste_eines_beendeten_fenstermanagers_zaehlt_nicht() {
    programm_->fenster(mit_titel("PersonenVerwaltung"));
    programm_->als_fenstermanager({});
    QVERIFY(!fenster_existiert(personen));

    programm_->fenstermanager_beenden();

    QVERIFY(fenster_existiert(personen));
  }

 private:
  std::unique_ptr<Xvfb_server> server_;
  std::unique_ptr<X_testprogramm> programm_;
};

}  // namespace merovalquint::plattform::test

QTEST_MAIN(merovalquint::plattform::test::Test_fenster_x11)
#include "test_fenster_x11.moc"
