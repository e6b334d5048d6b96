// Watches the descriptors of the user-interface thread's socket notifiers
// from a thread of its own, so that the thread itself learns without a
// system call that one of them has become ready: the watcher raises a flag
// and then waits until the next full pass of the event loop, which serves
// the notifier, has armed it again.
#pragma once

#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace merovalquint::plattform {

class Melder_waechter {
 public:
  // `bereit` is raised when a watched descriptor is ready.
  explicit Melder_waechter(std::atomic<bool>& bereit);
  ~Melder_waechter();
  Melder_waechter(const Melder_waechter&) = delete;
  Melder_waechter& operator=(const Melder_waechter&) = delete;

  // The descriptors to watch from now on, in place of the earlier ones.
  void beobachten(std::vector<pollfd> deskriptoren);
  // After a full pass: watch again.
  void scharf_machen();

 private:
  void laufen();
  // Interrupts a running poll, so that the thread reads its state again.
  void unterbrechen() const;

  std::atomic<bool>& bereit_;
  std::mutex sperre_;
  std::condition_variable bedingung_;
  std::vector<pollfd> deskriptoren_;
  bool scharf_ = false;
  bool ende_ = false;
  int steuerung_ = -1;  // an eventfd that ends a running poll
  std::thread faden_;
};

}  // namespace merovalquint::plattform
