// One pass of the event loop serves everything that waits, each kind once:
// what the shaking search relies on for its window and its clock.
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

#include "Anwendung.h"
#include "Ereignisschleife.h"
#include "Synchron.h"

using namespace merovalquint;

class Test_ereignisschleife : public QObject {
  Q_OBJECT

 private slots:
  void einDurchgangBedientAllesWartende() {
    int gepostet = 0;
    int zeitgeber = 0;
    std::atomic<bool> aufruf_fertig{false};
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, [&] { ++zeitgeber; });
    uhr.start(1);
    QMetaObject::invokeMethod(
        this, [&] { ++gepostet; }, Qt::QueuedConnection);
    std::thread faden([&] {
      plattform::synchron_ausfuehren([] {});
      aufruf_fertig = true;
    });
    QThread::msleep(50);  // the timer is due and the thread's call queued

    plattform::ereignisse_einmal();
    // The thread goes on only when the pass has served its call; the loop
    // does not run while the test waits for that.
    for (int i = 0; i < 200 && !aufruf_fertig; ++i) QThread::msleep(5);
    const bool bedient = aufruf_fertig;
    while (!aufruf_fertig) QCoreApplication::processEvents();
    faden.join();
    QVERIFY(bedient);
    QCOMPARE(gepostet, 1);
    QCOMPARE(zeitgeber, 1);

    plattform::ereignisse_einmal();  // nothing waits: nothing runs twice
    QCOMPARE(gepostet, 1);
    QCOMPARE(zeitgeber, 1);
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  Test_ereignisschleife test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_ereignisschleife.moc"
