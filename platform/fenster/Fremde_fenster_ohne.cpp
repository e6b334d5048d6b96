// For builds with no window system support of ours: only the program's own
// windows are found.
#include "Fremde_fenster.h"

namespace merovalquint::plattform {

struct Fremde_fenster::Verbindung {};

Fremde_fenster::Fremde_fenster() = default;
Fremde_fenster::~Fremde_fenster() = default;

std::optional<Fremde_fenster::Kennung> Fremde_fenster::suchen(const QString&) {
  return std::nullopt;
}

bool Fremde_fenster::schliessen_bitten(Kennung) { return false; }

bool Fremde_fenster::offen(Kennung, const QString&) { return false; }

}  // namespace merovalquint::plattform
