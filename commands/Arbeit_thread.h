// A worker that shows "in Arbeit" as the command's state through the
// user-interface thread. Kept for completeness; the commands write that
// text themselves and nothing starts this thread.
#pragma once

#include "Faden.h"

namespace merovalquint::befehl {

class Befehlsfenster;

class arbeit : public plattform::Faden {
 public:
  // Shows it in the main window.
  arbeit() = default;
  // Shows it in the window of the command that starts it.
  explicit arbeit(befehl::Befehlsfenster& fenster) : fenster_(&fenster) {}
  ~arbeit() override { beenden_und_warten(); }
  void anzeigen();

 protected:
  void Execute() override;

 private:
  befehl::Befehlsfenster* fenster_ = nullptr;
};

}  // namespace merovalquint::befehl
