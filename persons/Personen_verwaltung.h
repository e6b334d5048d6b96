// "Personenliste...": the person manager, a program of its own that writes
// the persons file of a project.
#pragma once

#include <QString>

namespace merovalquint::personen {

// Starts the person manager for the project at `projekt` unless a window
// of it is open; then it only says so.
void personenverwaltung_oeffnen(const QString& projekt);

}  // namespace merovalquint::personen
