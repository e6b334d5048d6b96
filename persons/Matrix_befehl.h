// "Startmatix" and the matrix file of a project: the command reads the
// persons' points itself, builds the matrix and stores it; the placement
// commands read it back. Each forms the file's name from the project base
// `basis` anew.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "Typen.h"

class QAction;

namespace merovalquint::personen {

// No rows, after a warning, when the file is missing; everything else
// wrong raises.
Startmatrix matrix_lesen(const QString& basis);

// Writes n rows of n - 1 cells of the matrix; an earlier file survives a
// failed save.
void matrix_speichern(const QString& basis, std::int32_t n, const Startmatrix& matrix);

// The memory this program can hold at most: the machine's physical memory,
// or less where a limit of the process or of its control group says so.
// Beyond it a matrix could only be built by swapping, if at all.
std::uint64_t nutzbarer_speicher();

// The command. A matrix larger than nutzbarer_speicher() is refused with a
// warning that names the memory it would need, before anything is built.
// The construction lets the message loop run, where a click
// queued meanwhile would be served: `gesperrt`, the command's own action
// and those that would change the festivity, stay disabled until the
// matrix is written, and the matrix goes to the file of `basis`, the
// festivity at the start, whatever happens meanwhile.
void startmatrix_erstellen(const QString& basis, const std::vector<QAction*>& gesperrt);

}  // namespace merovalquint::personen
