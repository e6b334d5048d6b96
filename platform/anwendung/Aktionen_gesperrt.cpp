#include "Aktionen_gesperrt.h"

#include <QAction>

namespace merovalquint::plattform {

Aktionen_gesperrt::Aktionen_gesperrt(const std::vector<QAction*>& aktionen) {
  vorher_.reserve(aktionen.size());
  for (QAction* aktion : aktionen) {
    vorher_.emplace_back(aktion, aktion->isEnabled());
    aktion->setEnabled(false);
  }
}

Aktionen_gesperrt::~Aktionen_gesperrt() {
  for (const auto& [aktion, frei] : vorher_) {
    if (aktion) aktion->setEnabled(frei);
  }
}

}  // namespace merovalquint::plattform
