// A worker that shows "in Arbeit" in the status bar through the
// user-interface thread. Kept for completeness; the commands write that
// text themselves and nothing starts this thread.
#pragma once

#include "Faden.h"

namespace merovalquint {

class arbeit : public plattform::Faden {
 public:
  ~arbeit() override { beenden_und_warten(); }
  void anzeigen();

 protected:
  void Execute() override;
};

}  // namespace merovalquint
