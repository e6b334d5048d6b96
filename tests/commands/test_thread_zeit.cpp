// The countdown clock: its displays, its stop, and its wait that keeps
// serving the displays it asks the user-interface thread for; the window
// it shows them in. The worker that shows "in Arbeit" goes the same way.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "Anwendung.h"
#include "Arbeit_thread.h"
#include "Befehl_ablauf.h"
#include "Befehlsfenster_attrappe.h"
#include "Schutel_klasse.h"
#include "Thread_zeit.h"

using namespace merovalquint;
using test::Befehlsfenster_attrappe;

namespace {

// Records every count the window shows, polling faster than the clock
// ticks.
class Panel_protokoll {
 public:
  explicit Panel_protokoll(Befehlsfenster_attrappe& f) : f_(f) {
    QObject::connect(&takt_, &QTimer::timeout, [this] { ansehen(); });
    takt_.start(20);
  }
  QStringList werte() {
    ansehen();
    return werte_;
  }

 private:
  void ansehen() {
    const QString jetzt = f_.restzeit();
    if (werte_.isEmpty() || werte_.back() != jetzt) werte_ << jetzt;
  }
  Befehlsfenster_attrappe& f_;
  QTimer takt_;
  QStringList werte_;
};

void bedienen(int ms) {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

class Test_thread_zeit : public QObject {
  Q_OBJECT
  QTemporaryDir konfig;
  // The main window, where a clock made without a window shows its count.
  std::unique_ptr<Befehlsfenster_attrappe> fenster;

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
    fenster = std::make_unique<Befehlsfenster_attrappe>();
  }
  void init() {
    fenster->restzeit_setzen(QStringLiteral("start"));
    fenster->zustand_setzen(QStringLiteral("start"));
  }
  void cleanupTestCase() { fenster.reset(); }

  void zaehltOhneStopBisEins() {
    Panel_protokoll protokoll(*fenster);
    befehl::TZeit uhr(false, 3);
    uhr.warten_und_bedienen();
    QCOMPARE(protokoll.werte(), (QStringList{"start", "3", "2", "1"}));
    uhr.Terminate();  // after the end: returns at once
    uhr.warten_und_bedienen();
  }

  void zaehlerNullOderWenigerZeigtEinmal_data() {
    QTest::addColumn<int>("anfang");
    QTest::newRow("null") << 0;
    QTest::newRow("negativ") << -2;
  }
  void zaehlerNullOderWenigerZeigtEinmal() {
    QFETCH(int, anfang);
    Panel_protokoll protokoll(*fenster);
    befehl::TZeit uhr(false, anfang);
    uhr.warten_und_bedienen();
    QCOMPARE(protokoll.werte(), (QStringList{"start", QString::number(anfang)}));
  }

  void stopInDerPauseEndetSofort() {
    Panel_protokoll protokoll(*fenster);
    befehl::TZeit uhr(false, 60);
    bedienen(300);
    QElapsedTimer dauer;
    dauer.start();
    uhr.Terminate();
    uhr.warten_und_bedienen();
    QVERIFY(dauer.elapsed() < befehl::TZeit::pause_ms);
    QVERIFY(uhr.fertig());
    QCOMPARE(protokoll.werte(), QStringList{"start"});
  }

  // The clock waits in a display while the user-interface thread is busy;
  // the stop comes then: that display writes nothing and the wait ends.
  void stopWaehrendEineAnzeigeWartet() {
    Panel_protokoll protokoll(*fenster);
    befehl::TZeit uhr(false, 60);
    QThread::msleep(befehl::TZeit::pause_ms + 300);
    uhr.Terminate();
    uhr.warten_und_bedienen();
    QVERIFY(uhr.fertig());
    QCOMPARE(protokoll.werte(), QStringList{"start"});
  }

  void beschaeftigteOberflaecheUeberspringtNichts() {
    Panel_protokoll protokoll(*fenster);
    befehl::TZeit uhr(false, 4);
    QThread::msleep(2500);  // no messages served: the count stands still
    QCOMPARE(protokoll.werte(), QStringList{"start"});
    uhr.warten_und_bedienen();
    QCOMPARE(protokoll.werte(), (QStringList{"start", "4", "3", "2", "1"}));
  }

  // The search serves the clock's displays through its one pass of the
  // event loop per candidate, the pass its command sets for it; the clock
  // ends with the search.
  void sucheMitUhr() {
    Panel_protokoll protokoll(*fenster);
    const std::vector<std::int32_t> punkte = {5, 1, 9, 3, 7, 2, 8, 4};
    Personendaten daten{{1, 2, 3, 4, 5, 6, 7, 8}, punkte};
    Startmatrix matrix(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i)
      for (std::size_t k = 0; k < punkte.size(); ++k)
        if (k != i) matrix[i].push_back(static_cast<std::int32_t>(k));
    befehl::TZeit uhr(false, 2);
    Schutel::nachrichten_schritt_setzen(&befehl::nachrichten_einmal);
    // Three seconds: the clock's first display comes after one, even on a
    // machine busy with other tests.
    const auto ergebnis = Schutel::schuteln(matrix, 5, 0, daten, 3, 3, {});
    Schutel::nachrichten_schritt_setzen(nullptr);
    uhr.Terminate();
    uhr.warten_und_bedienen();
    QCOMPARE(ergebnis.size(), 6u);
    QVERIFY(protokoll.werte().contains(QStringLiteral("2")));
  }

  void angehaltenErzeugtLaeuftErstNachDemStart() {
    befehl::TZeit uhr(true, 1);
    QVERIFY(!uhr.laeuft());
    uhr.warten_und_bedienen();  // never started: nothing to wait for
    uhr.fortsetzen();
    uhr.warten_und_bedienen();
    QCOMPARE(fenster->restzeit(), QStringLiteral("1"));
  }

  // Made for the window of its command, the clock shows its count there
  // and leaves the main window's alone.
  void imFensterDesBefehls() {
    Befehlsfenster_attrappe befehlsfenster;
    plattform::hauptfenster_setzen(fenster.get());
    befehlsfenster.restzeit_setzen(QStringLiteral("start"));
    Panel_protokoll protokoll(befehlsfenster);
    befehl::TZeit uhr(false, 2, befehlsfenster);
    uhr.warten_und_bedienen();
    QCOMPARE(protokoll.werte(), (QStringList{"start", "2", "1"}));
    QCOMPARE(fenster->restzeit(), QStringLiteral("start"));
  }

  // The worker shows "in Arbeit" as the state, in the main window or in
  // the window it is made for.
  void arbeitZeigtDenZustand() {
    Befehlsfenster_attrappe befehlsfenster;
    plattform::hauptfenster_setzen(fenster.get());
    befehlsfenster.zustand_setzen(QStringLiteral("start"));
    {
      befehl::arbeit im_hauptfenster;
      im_hauptfenster.starten();
      im_hauptfenster.warten_und_bedienen();
    }
    QCOMPARE(fenster->zustand(), QStringLiteral("in Arbeit"));
    QCOMPARE(befehlsfenster.zustand(), QStringLiteral("start"));
    fenster->zustand_setzen(QStringLiteral("start"));
    {
      befehl::arbeit im_befehlsfenster(befehlsfenster);
      im_befehlsfenster.starten();
      im_befehlsfenster.warten_und_bedienen();
    }
    QCOMPARE(befehlsfenster.zustand(), QStringLiteral("in Arbeit"));
    QCOMPARE(fenster->zustand(), QStringLiteral("start"));
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_thread_zeit tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_thread_zeit.moc"
