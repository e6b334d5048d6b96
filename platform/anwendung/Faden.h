// A worker thread with a stop request, the stand-in for the class
// library's thread type. Built on std::thread so that every hand-over
// between threads is visible to the tools that check them.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace merovalquint::plattform {

class Faden {
 public:
  Faden() = default;
  virtual ~Faden();
  Faden(const Faden&) = delete;
  Faden& operator=(const Faden&) = delete;

  void starten();
  bool laeuft() const { return gestartet_ && !fertig_.load(); }
  bool fertig() const { return fertig_.load(); }

  // The stop request; Execute reads it through Terminated().
  virtual void Terminate() { stop_.store(true); }
  bool Terminated() const { return stop_.load(); }

  // Waits for the end while the user-interface thread goes on serving
  // the calls the thread hands to it.
  void warten_und_bedienen();

 protected:
  virtual void Execute() = 0;
  // Stop request, then the wait that serves the thread's calls. Derived
  // classes call this first in their destructor, so the thread never runs
  // on a half-destroyed object and a thread waiting in a call is answered.
  void beenden_und_warten();

 private:
  std::thread faden_;
  bool gestartet_ = false;
  std::atomic<bool> fertig_{false};
  std::atomic<bool> stop_{false};
};

}  // namespace merovalquint::plattform
