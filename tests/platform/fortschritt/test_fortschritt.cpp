// The progress bar: its range check with the class library's message, the
// position kept within the range, and painting that follows the position
// without the event loop but only as often as the picture changes.
#include <QAccessible>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "Fortschrittsbalken.h"

using merovalquint::plattform::Fortschrittsbalken;
using merovalquint::plattform::Ungueltige_operation;

namespace {

const QString bereichsfehler =
    QStringLiteral("Eigenschaft TProgressBar außerhalb des zulässigen Bereichs");

// Counts the paint events of one widget.
class Malzaehler : public QObject {
 public:
  explicit Malzaehler(QWidget* widget) { widget->installEventFilter(this); }
  int anzahl = 0;

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Paint) ++anzahl;
    return false;
  }
};

// Each step is "min <value>" or "max <value>".
void schritt(Fortschrittsbalken& bar, const QString& text) {
  const QStringList teile = text.split(QLatin1Char(' '));
  const int wert = teile[1].toInt();
  if (teile[0] == QLatin1String("min")) {
    bar.minimum_setzen(wert);
  } else {
    bar.maximum_setzen(wert);
  }
}

}  // namespace

class Test_fortschritt : public QObject {
  Q_OBJECT

 private slots:
  void bereich_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // Starting from the range 0..100.
    QTest::newRow("Maximum unter Minimum") << QStringList{"min 0", "max -1"} << true << 0 << 100;
    QTest::newRow("Minimum über Maximum") << QStringList{"min 101"} << true << 0 << 100;
    QTest::newRow("leerer Bereich") << QStringList{"min 0", "max 0"} << false << 0 << 0;
    QTest::newRow("negativ") << QStringList{"min -5", "max -3"} << false << -5 << -3;
    QTest::newRow("erst Maximum dann Minimum") << QStringList{"max 3", "min 3"} << false << 3 << 3;
    QTest::newRow("Fehler nach gültigem Schritt")
        << QStringList{"max 7", "min 8"} << true << 0 << 7;
  }

  void bereich() {
    QFETCH(QStringList, schritte);
    QFETCH(bool, fehler);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    Fortschrittsbalken bar;
    QString meldung;
    try {
      for (const QString& s : schritte) schritt(bar, s);
    } catch (const Ungueltige_operation& f) {
      meldung = QString::fromUtf8(f.what());
    }
    QCOMPARE(meldung, fehler ? bereichsfehler : QString());
    QCOMPARE(bar.minimum(), minimum);
    QCOMPARE(bar.maximum(), maximum);
  }

  void positionBleibtImBereichUndMeldetDenGegebenenWert() {
    Fortschrittsbalken bar;
    bar.resize(505, 25);
    bar.maximum_setzen(3);
    QSignalSpy gesetzt(&bar, &Fortschrittsbalken::position_gesetzt);
    const QList<int> werte = {1, 4, -2, 2};
    const QList<int> gehalten = {1, 3, 0, 2};
    const QList<int> fuellung = {168, 505, 0, 336};
    for (int i = 0; i < werte.size(); ++i) {
      bar.position_setzen(werte[i]);
      QCOMPARE(bar.position(), gehalten[i]);
      QCOMPARE(bar.fuellung(), fuellung[i]);
      QCOMPARE(gesetzt.takeFirst().at(0).toInt(), werte[i]);
    }
    // A narrower range pulls the position along.
    bar.maximum_setzen(1);
    QCOMPARE(bar.position(), 1);
    bar.minimum_setzen(1);
    QCOMPARE(bar.position(), 1);
  }

  void leererBereichIstVoll() {
    Fortschrittsbalken bar;
    bar.resize(505, 25);
    bar.maximum_setzen(0);
    bar.position_setzen(1);
    QCOMPARE(bar.position(), 0);
    QCOMPARE(bar.fuellung(), 505);
  }

  // The work the bar shows does not let the event loop run: a visible bar
  // must paint on its own when its picture changes.
  void maltOhneEreignisschleife() {
    QWidget fenster;
    auto* bar = new Fortschrittsbalken(&fenster);
    bar->setGeometry(0, 0, 505, 25);
    bar->maximum_setzen(10);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTest::qWait(50);
    QThread::msleep(20);  // the last picture is older than a frame
    Malzaehler maler(bar);

    bar->position_setzen(5);
    QCOMPARE(maler.anzahl, 1);

    bar->position_setzen(5);
    QCOMPARE(maler.anzahl, 1);
  }

  // Positions that move the fill by less than a pixel, or come faster than
  // one display frame, cost no picture each; the last one is shown once
  // the event loop runs.
  void maltNurWasSichtbarWird() {
    QWidget fenster;
    auto* bar = new Fortschrittsbalken(&fenster);
    bar->setGeometry(0, 0, 505, 25);
    bar->maximum_setzen(1000000);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTest::qWait(50);
    Malzaehler maler(bar);

    QElapsedTimer uhr;
    uhr.start();
    for (int p = 0; p <= 1000000; p += 100) bar->position_setzen(p);
    const qint64 dauer = uhr.elapsed();

    QVERIFY2(maler.anzahl <= dauer / 16 + 1,
             qPrintable(QStringLiteral("%1 Bilder in %2 ms").arg(maler.anzahl).arg(dauer)));
    QCoreApplication::processEvents();
    QCOMPARE(bar->fuellung(), 505);
    QVERIFY(maler.anzahl >= 1);
  }

  // Screen readers learn that it is a progress bar, and how far it is.
  void meldetSichAlsFortschrittsbalken() {
    Fortschrittsbalken bar;
    bar.maximum_setzen(200);
    bar.position_setzen(50);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* wert = zugang->valueInterface();
    QVERIFY(wert);
    QCOMPARE(wert->currentValue().toInt(), 50);
    QCOMPARE(wert->minimumValue().toInt(), 0);
    QCOMPARE(wert->maximumValue().toInt(), 200);
    QCOMPARE(zugang->text(QAccessible::Value), QStringLiteral("25 %"));
  }

  void unsichtbarWirdNichtGemalt() {
    Fortschrittsbalken bar;
    bar.resize(505, 25);
    Malzaehler maler(&bar);
    for (int p = 0; p <= 100; ++p) bar.position_setzen(p);
    QCOMPARE(maler.anzahl, 0);
  }
};

QTEST_MAIN(Test_fortschritt)
#include "test_fortschritt.moc"
