// Commands held back while a long piece of work lets the message loop run:
// a click that arrives meanwhile must not start what would change the
// work's festivity or its results under it, nor the work a second time.
#pragma once

#include <QPointer>
#include <utility>
#include <vector>

class QAction;

namespace merovalquint::plattform {

// Disables the actions while it lives and gives each back the state it
// had, on every way out. Nested ones give back in reverse order, so the
// outer one restores what was there before either.
class Aktionen_gesperrt {
 public:
  explicit Aktionen_gesperrt(const std::vector<QAction*>& aktionen);
  ~Aktionen_gesperrt();
  Aktionen_gesperrt(const Aktionen_gesperrt&) = delete;
  Aktionen_gesperrt& operator=(const Aktionen_gesperrt&) = delete;

 private:
  std::vector<std::pair<QPointer<QAction>, bool>> vorher_;
};

}  // namespace merovalquint::plattform
