// The main window's own commands as a table, like the subsystems' tables:
// the festivity, ending, help and about.
#pragma once

#include <span>

#include "Aktionstabelle.h"

namespace merovalquint {

class Tmain_stuhl;

std::span<const plattform::Aktion<Tmain_stuhl>> stuhl_aktionen();

}  // namespace merovalquint
