// The countdown clock of "Schütteln...": a thread of its own that, about
// once a second, has the user-interface thread show the remaining seconds
// in the first status panel.
#pragma once

#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <cstdint>

namespace merovalquint {

class TZeit : public QThread {
  Q_OBJECT
 public:
  static constexpr int pause_ms = 995;

  // With CreateSuspended false the clock runs as soon as it is made.
  TZeit(bool CreateSuspended, std::int32_t sekunden);
  ~TZeit() override;

  // Runs on the user-interface thread, through the synchronised call only.
  void zeigen();

  // The stop request; it also cuts the current pause short.
  void Terminate();
  bool Terminated() const { return stop_.load(); }

  // Waits for the clock's end while the user-interface thread goes on
  // serving its synchronised calls; otherwise a clock waiting in a display
  // and a command waiting for the clock would wait for each other.
  void warten_und_bedienen();

  // Starts a clock made suspended.
  void fortsetzen() { start(QThread::NormalPriority); }

 protected:
  void run() override;  // Execute

 private:
  std::int32_t sekunden;
  std::atomic<bool> stop_{false};
  QSemaphore wecker_;
};

}  // namespace merovalquint
