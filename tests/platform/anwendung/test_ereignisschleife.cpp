// One pass of the event loop serves everything that waits, each kind once:
// what the shaking search relies on for its window, its clock, and the
// signals that end the program while it runs.
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "Anwendung.h"
#include "Ereignisschleife.h"
#include "Erstes_ereignis.h"
#include "Signale.h"
#include "Synchron.h"
#include "Verteiler.h"

using namespace merovalquint;

namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;
using test::Erstes_ereignis;

// Work of one kind arrives; `bedient` is called when the user-interface
// thread serves it.
struct Quelle {
  std::function<void()> ankunft;
  std::shared_ptr<void> halter;  // what has to live until it is served
};

using Quellenbau = std::function<Quelle(QWidget& fenster, const std::function<void()>& bedient)>;

Quelle fensterereignis(QEvent::Type art, const std::function<void()>& bedient,
                       std::function<void()> senden) {
  auto erstes = std::make_shared<Erstes_ereignis>(art);
  erstes->bei_ankunft = bedient;
  return {std::move(senden), erstes};
}

// Until the dispatcher has been told of an arrival by another thread (the
// one that hands a call over, or the one that watches descriptors): a busy
// machine may take its time.
void warten_bis_gemeldet() {
  const auto* verteiler = plattform::Verteiler::instanz();
  for (int i = 0; i < 2500 && verteiler && !verteiler->geweckt(); ++i) QThread::msleep(2);
}

// A signal that ends the program, sent to the test itself.
Quelle signal_quelle(int nummer, const std::function<void()>& bedient) {
  auto signale = std::make_shared<plattform::Signale>(bedient);
  return {[nummer] {
            ::kill(::getpid(), nummer);
            warten_bis_gemeldet();
          },
          signale};
}

}  // namespace

Q_DECLARE_METATYPE(Quellenbau)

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

  // The application runs on the program's own dispatcher, which passes
  // over the event loop while nothing waits.
  void ohneWartendesLaeuftKeinDurchgang() {
    auto* verteiler = plattform::Verteiler::instanz();
    QVERIFY(verteiler);
    QCOMPARE(QAbstractEventDispatcher::instance(), verteiler);
    for (int i = 0; i < 10 && verteiler->einmal_wenn_noetig(); ++i) {
    }
    int gelaufen = 0;
    for (int i = 0; i < 1000; ++i) gelaufen += verteiler->einmal_wenn_noetig() ? 1 : 0;
    QCOMPARE(gelaufen, 0);
  }

  // Work that arrives during a long computation is served by the first
  // pass after it, whether each pass runs in full or only when something
  // waits. A socket notifier's descriptor is watched by a thread of its
  // own, so its work counts as arrived once that thread had a moment.
  void wartendesBeimErstenDurchgangBedient_data() {
    QTest::addColumn<Quellenbau>("bau");
    QTest::addColumn<bool>("voll");
    const std::pair<const char*, Quellenbau> quellen[] = {
        {"gepostetes Ereignis",
         [](QWidget& fenster, const std::function<void()>& bedient) -> Quelle {
           return {[&fenster, bedient] {
                     QMetaObject::invokeMethod(&fenster, bedient, Qt::QueuedConnection);
                   },
                   nullptr};
         }},
        {"Taste",
         [](QWidget& fenster, const std::function<void()>& bedient) {
           return fensterereignis(QEvent::KeyPress, bedient, [&fenster] {
             QWindowSystemInterface::handleKeyEvent<Async>(fenster.windowHandle(), QEvent::KeyPress,
                                                           Qt::Key_A, Qt::NoModifier, "a");
           });
         }},
        {"Mausklick",
         [](QWidget& fenster, const std::function<void()>& bedient) {
           return fensterereignis(QEvent::MouseButtonPress, bedient, [&fenster] {
             QWindowSystemInterface::handleMouseEvent<Async>(
                 fenster.windowHandle(), QPointF(5, 5), fenster.mapToGlobal(QPointF(5, 5)),
                 Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
           });
         }},
        {"Freilegen",
         [](QWidget& fenster, const std::function<void()>& bedient) {
           return fensterereignis(QEvent::Expose, bedient, [&fenster] {
             QWindowSystemInterface::handleExposeEvent<Async>(fenster.windowHandle(),
                                                              QRect(0, 0, 50, 50));
           });
         }},
        {"Schliessen",
         [](QWidget& fenster, const std::function<void()>& bedient) {
           return fensterereignis(QEvent::Close, bedient, [&fenster] {
             QWindowSystemInterface::handleCloseEvent<Async>(fenster.windowHandle());
           });
         }},
        {"Aufruf aus einem Faden",
         [](QWidget&, const std::function<void()>& bedient) -> Quelle {
           auto faden = std::make_shared<std::thread>();
           return {[faden, bedient] {
                     *faden = std::thread([bedient] { plattform::synchron_ausfuehren(bedient); });
                     warten_bis_gemeldet();  // the call is handed over and the thread waits
                   },
                   std::shared_ptr<void>(faden.get(), [faden](void*) {
                     if (faden->joinable()) faden->join();
                   })};
         }},
        {"Zeitgeber 0 ms",
         [](QWidget&, const std::function<void()>& bedient) -> Quelle {
           auto uhr = std::make_shared<QTimer>();
           uhr->setSingleShot(true);
           QObject::connect(uhr.get(), &QTimer::timeout, bedient);
           return {[uhr] { uhr->start(0); }, uhr};
         }},
        {"Zeitgeber 20 ms",
         [](QWidget&, const std::function<void()>& bedient) -> Quelle {
           auto uhr = std::make_shared<QTimer>();
           uhr->setSingleShot(true);
           uhr->setTimerType(Qt::PreciseTimer);
           QObject::connect(uhr.get(), &QTimer::timeout, bedient);
           return {[uhr] {
                     uhr->start(20);
                     QThread::msleep(40);  // due now
                   },
                   uhr};
         }},
        {"Socket-Melder",
         [](QWidget&, const std::function<void()>& bedient) -> Quelle {
           auto rohr = std::make_shared<std::array<int, 2>>();
           if (pipe(rohr->data()) != 0) return {};
           auto melder = std::make_shared<QSocketNotifier>((*rohr)[0], QSocketNotifier::Read);
           QObject::connect(melder.get(), &QSocketNotifier::activated, [rohr, bedient] {
             char zeichen = 0;
             if (read((*rohr)[0], &zeichen, 1) == 1) bedient();
           });
           return {[rohr] {
                     const char zeichen = 'x';
                     if (write((*rohr)[1], &zeichen, 1) != 1) return;
                     warten_bis_gemeldet();
                   },
                   std::shared_ptr<void>(melder.get(), [melder, rohr](void*) mutable {
                     melder.reset();
                     close((*rohr)[0]);
                     close((*rohr)[1]);
                   })};
         }},
        {"SIGTERM", [](QWidget&, const auto& bedient) { return signal_quelle(SIGTERM, bedient); }},
        {"SIGHUP", [](QWidget&, const auto& bedient) { return signal_quelle(SIGHUP, bedient); }},
        {"SIGINT", [](QWidget&, const auto& bedient) { return signal_quelle(SIGINT, bedient); }},
    };
    for (const auto& [name, bau] : quellen) {
      QTest::addRow("%s, voller Durchgang", name) << bau << true;
      QTest::addRow("%s, Durchgang nur wenn etwas wartet", name) << bau << false;
    }
  }
  void wartendesBeimErstenDurchgangBedient() {
    QFETCH(Quellenbau, bau);
    QFETCH(bool, voll);
    QWidget fenster;
    fenster.resize(100, 100);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();

    constexpr int ankunft_nach = 20;
    int kandidat = 0;
    int bedient_bei = -1;
    Quelle quelle = bau(fenster, [&] {
      if (bedient_bei < 0) bedient_bei = kandidat;
    });
    QVERIFY(quelle.ankunft);
    for (kandidat = 0; kandidat < 100 && bedient_bei < 0; ++kandidat) {
      if (voll) {
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
      } else {
        plattform::ereignisse_einmal();
      }
      if (kandidat == ankunft_nach) quelle.ankunft();
    }
    QCOMPARE(bedient_bei, ankunft_nach + 1);
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  Test_ereignisschleife test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_ereignisschleife.moc"
