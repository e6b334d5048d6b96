// The placement commands as the main window shows them: "Schütteln...",
// "Platzieren..." and "Setzen..." in the ribbon, the application menu and
// the quick access bar.
#pragma once

#include <span>

#include "Aktionstabelle.h"
#include "Befehle.h"

namespace merovalquint::befehl {

std::span<const plattform::Aktion<Befehlsfenster>> aktionen();

}  // namespace merovalquint::befehl
