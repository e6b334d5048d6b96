// The drawing editor's commands for the main window: a tool for every
// figure kind, and the commands that load and save the drawing file.
#pragma once

#include <span>

#include "Aktionstabelle.h"

namespace merovalquint::zeichnen {

class Zeichenfenster;

// The tools in the order the figure kinds list them, then "Laden
// Zeichnung" and "Speichern Zeichnung". The tools are offered once a
// festivity is open; the first tool, the rectangle, is the window's tool
// at the start.
std::span<const plattform::Aktion<Zeichenfenster>> aktionen();

}  // namespace merovalquint::zeichnen
