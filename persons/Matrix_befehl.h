// "Startmatix" and the matrix file of a project: the command reads the
// persons' points itself, builds the matrix and stores it; the placement
// commands read it back. Each forms the file's name from the project base
// `basis` anew.
#pragma once

#include <QString>
#include <cstdint>

#include "Typen.h"

class QAction;

namespace merovalquint::personen {

// No rows, after a warning, when the file is missing; everything else
// wrong raises.
Startmatrix matrix_lesen(const QString& basis);

// Writes n rows of n - 1 cells of the matrix; an earlier file survives a
// failed save.
void matrix_speichern(const QString& basis, std::int32_t n, Startmatrix matrix);

// The command: `befehl`, the action that runs it, stays disabled while
// the matrix is built, so a click queued meanwhile cannot start it again.
void startmatrix_erstellen(const QString& basis, QAction* befehl);

}  // namespace merovalquint::personen
