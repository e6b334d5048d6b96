// Calls run on the user-interface thread while the calling thread waits:
// served whenever the user-interface thread processes its events, in its
// loop or in a single pass during a long computation.
//
// The calls travel through a queue of our own under a mutex, and only a
// wake-up goes through the event loop, so every hand-over is one that
// thread checkers can see.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

class QSocketNotifier;

namespace merovalquint::plattform {

class Synchron : public QObject {
  Q_OBJECT
 public:
  // Made once, on the user-interface thread, by the application object.
  explicit Synchron(QObject* eltern);
  ~Synchron() override;

  static Synchron* instanz();

  // From any other thread: queue the call and wait until it has run.
  void ausfuehren(const std::function<void()>& aufruf);
  // On the user-interface thread: run every waiting call.
  void bedienen();

 private:
  struct Auftrag {
    const std::function<void()>* aufruf;
    std::promise<void>* erledigt;
  };
  void wecken();

  std::mutex sperre_;
  std::deque<Auftrag> auftraege_;
  int wecker_ = -1;
  QSocketNotifier* melder_ = nullptr;
};

// Runs `aufruf` on the user-interface thread and waits for it; on that
// thread itself, or with no application object, it simply runs it.
void synchron_ausfuehren(const std::function<void()>& aufruf);

}  // namespace merovalquint::plattform
