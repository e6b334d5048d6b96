// The user-interface thread's event dispatcher: the platform's own (xcb's,
// the offscreen platform's), wrapped, so that a single pass of the event
// loop in the middle of a long computation can tell without a system call
// whether anything waits for it.
//
// Every source of work announces itself to this object: posted events,
// calls handed over by other threads and the window system's events (read
// by Qt's own reader thread) call wakeUp(); timers are registered here and
// have a due time; the descriptors of socket notifiers are watched by a
// thread of their own, which raises the same flag when one becomes ready.
#pragma once

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QSet>
#include <atomic>
#include <chrono>
#include <memory>

namespace merovalquint::plattform {

class Melder_waechter;

class Verteiler : public QAbstractEventDispatcher {
 public:
  // Before the application object is made: the next one made runs on a new
  // Verteiler. Does nothing once the thread has a dispatcher.
  static void einsetzen();
  // The installed one, or nullptr.
  static Verteiler* instanz();

  Verteiler();
  ~Verteiler() override;
  Verteiler(const Verteiler&) = delete;
  Verteiler& operator=(const Verteiler&) = delete;

  // A full pass when anything may wait for one, else nothing; returns
  // whether the pass ran.
  bool einmal_wenn_noetig();
  // Whether a wake-up came since the last full pass began.
  bool geweckt() const { return geweckt_.load(); }

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
  void registerSocketNotifier(QSocketNotifier* melder) override;
  void unregisterSocketNotifier(QSocketNotifier* melder) override;
  void registerTimer(int kennung, qint64 intervall, Qt::TimerType art, QObject* objekt) override;
  bool unregisterTimer(int kennung) override;
  bool unregisterTimers(QObject* objekt) override;
  QList<TimerInfo> registeredTimers(QObject* objekt) const override;
  int remainingTime(int kennung) override;
  void wakeUp() override;
  void interrupt() override;
  void startingUp() override;
  void closingDown() override;

 private:
  using Uhr = std::chrono::steady_clock;
  struct Zeitgeber {
    qint64 intervall;
    Qt::TimerType art;
    QObject* objekt;
  };

  void innen_anlegen();
  void melder_melden();
  Uhr::time_point naechste_frist();

  // Made by the platform once the application object has its platform;
  // read by other threads in wakeUp().
  std::atomic<QAbstractEventDispatcher*> innen_{nullptr};
  // Something may wait: set by every wake-up and by the watcher, cleared
  // when a full pass begins. At first nothing is known, so the first pass
  // runs.
  std::atomic<bool> geweckt_{true};
  QHash<int, Zeitgeber> zeitgeber_;
  QSet<QSocketNotifier*> melder_;
  // No registered timer is due before this; recomputed after a full pass
  // or a new timer, when a pass asks next.
  Uhr::time_point frist_ = Uhr::time_point::max();
  bool frist_veraltet_ = true;
  std::unique_ptr<Melder_waechter> waechter_;
};

}  // namespace merovalquint::plattform
