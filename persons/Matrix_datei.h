// The matrix file: root "StartMatrix", one "Person" per row with the row
// index in "Nummer", in it one "Nachbar<k>" per cell k with the neighbour's
// person index as text. The reader takes rows and cells by position and
// looks at no tag and no "Nummer".
#pragma once

#include <QString>
#include <cstdint>

#include "Typen.h"

namespace merovalquint::personen::matrixdatei {

// Writes n rows of n - 1 cells (nothing for n <= 0), straight from the
// matrix in pieces, never the whole file in memory. The file is written
// beside the old one and replaces it only once it is complete, so a
// failed save leaves the earlier matrix as it was; the error names the
// file. A matrix smaller than n rows of n - 1 cells is refused before
// anything is written.
void schreiben(const QString& datei, std::int32_t n, const Startmatrix& matrix);

// The whole matrix or an error: a file that is no XML, lacks the root,
// holds text where a row or a cell belongs, or a cell that is no integer.
// A file in the writer's form is read as a stream, in little more memory
// than the matrix; any other goes through the XML document layer, which
// takes or refuses it with its own message. A file whose matrix, or
// whose document tree, would need more memory than the machine has is
// refused before it is read, with the memory it would need.
Startmatrix lesen(const QString& datei);

}  // namespace merovalquint::personen::matrixdatei
