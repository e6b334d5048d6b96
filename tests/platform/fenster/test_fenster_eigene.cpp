// The program's own windows: found by their exact caption while shown, and
// closed as if the user had closed them.
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "Fenster.h"

namespace merovalquint::plattform::test {
namespace {

const QString personen = QStringLiteral("PersonenVerwaltung");

class Testfenster : public QWidget {
 public:
  explicit Testfenster(const QString& titel, bool weigern = false) : weigern_(weigern) {
    setWindowTitle(titel);
  }
  int schliessversuche = 0;

 protected:
  void closeEvent(QCloseEvent* ereignis) override {
    ++schliessversuche;
    ereignis->setAccepted(!weigern_);
  }

 private:
  bool weigern_;
};

}  // namespace

class Test_fenster_eigene : public QObject {
  Q_OBJECT

 private slots:
  // Only own windows: no display of the user may answer.
  void initTestCase() { qunsetenv("DISPLAY"); }

  void genauer_titel_data() {
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("gleich") << personen << true;
    QTest::newRow("klein geschrieben") << QStringLiteral("personenverwaltung") << false;
    QTest::newRow("Leerzeichen am Ende") << QStringLiteral("PersonenVerwaltung ") << false;
    QTest::newRow("Leerzeichen vorn") << QStringLiteral(" PersonenVerwaltung") << false;
    QTest::newRow("Anfang des Titels") << QStringLiteral("Personen") << false;
  }

  void genauer_titel() {
    QFETCH(QString, gesucht);
    QFETCH(bool, gefunden);
    Testfenster fenster(personen);
    fenster.show();

    QCOMPARE(fenster_existiert(gesucht), gefunden);
    QCOMPARE(fenster_schliessen(gesucht), gefunden);
    QCOMPARE(fenster.schliessversuche, gefunden ? 1 : 0);
    QCOMPARE(fenster.isVisible(), !gefunden);
  }

  void verborgenes_fenster_zaehlt_nicht() {
    Testfenster fenster(personen);
    fenster.show();
    fenster.hide();

    QVERIFY(!fenster_existiert(personen));
    QVERIFY(!fenster_schliessen(personen));
    QCOMPARE(fenster.schliessversuche, 0);
  }

  void kindfenster_zaehlt_nicht() {
    QWidget oben;
    auto* kind = new Testfenster(personen);
    kind->setParent(&oben);
    oben.show();

    QVERIFY(kind->isVisible());
    QVERIFY(!fenster_existiert(personen));
  }

  void schliessen_schliesst() {
    Testfenster fenster(personen);
    fenster.show();

    QVERIFY(fenster_schliessen(personen));

    QCOMPARE(fenster.schliessversuche, 1);
    QVERIFY(!fenster.isVisible());
    QVERIFY(!fenster_existiert(personen));
  }

  // Like a close message that the window turns down: found, and still there.
  void weigerndes_fenster_bleibt() {
    Testfenster fenster(personen, true);
    fenster.show();

    QVERIFY(fenster_schliessen(personen));

    QCOMPARE(fenster.schliessversuche, 1);
    QVERIFY(fenster_existiert(personen));
  }

  void von_zweien_wird_eines_geschlossen() {
    Testfenster erstes(personen);
    Testfenster zweites(personen);
    erstes.show();
    zweites.show();

    QVERIFY(fenster_schliessen(personen));

    QCOMPARE(erstes.schliessversuche + zweites.schliessversuche, 1);
    QVERIFY(fenster_existiert(personen));
  }

  // A display that cannot be reached is no error: nothing is found there,
  // and the search does not hang.
  void unerreichbare_anzeige_data() {
    QTest::addColumn<QByteArray>("anzeige");
    QTest::newRow("kein Server") << QByteArray(":1987");
    QTest::newRow("unlesbar") << QByteArray("kaputt::");
  }

  void unerreichbare_anzeige() {
    QFETCH(QByteArray, anzeige);
    qputenv("DISPLAY", anzeige);
    QElapsedTimer uhr;
    uhr.start();

    const bool existiert = fenster_existiert(personen);
    const bool geschlossen = fenster_schliessen(personen);

    qunsetenv("DISPLAY");
    QVERIFY(!existiert);
    QVERIFY(!geschlossen);
    QVERIFY(uhr.elapsed() < 1000);
  }
};

}  // namespace merovalquint::plattform::test

QTEST_MAIN(merovalquint::plattform::test::Test_fenster_eigene)
#include "test_fenster_eigene.moc"
