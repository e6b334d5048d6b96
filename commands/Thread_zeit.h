// The countdown clock of "Schütteln...": a thread of its own that, about
// once a second, has the user-interface thread show the remaining seconds
// in the window of the search.
#pragma once

#include <cstdint>
#include <semaphore>

#include "Faden.h"

namespace merovalquint::befehl {

class Befehlsfenster;

class TZeit : public plattform::Faden {
 public:
  static constexpr int pause_ms = 995;

  // With CreateSuspended false the clock runs as soon as it is made. It
  // shows its count in the main window.
  TZeit(bool CreateSuspended, std::int32_t sekunden);
  // The same, shown in the window of the command that runs the search.
  TZeit(bool CreateSuspended, std::int32_t sekunden, befehl::Befehlsfenster& fenster);
  ~TZeit() override;

  // Runs on the user-interface thread, through the synchronised call only.
  void zeigen();

  // The stop request; it also cuts the current pause short.
  void Terminate() override;

  // Starts a clock made suspended.
  void fortsetzen() { starten(); }

 protected:
  void Execute() override;

 private:
  std::int32_t sekunden;
  // None: the main window's, looked up at each display, as it may be gone.
  befehl::Befehlsfenster* fenster_ = nullptr;
  std::binary_semaphore wecker_{0};
};

}  // namespace merovalquint::befehl
