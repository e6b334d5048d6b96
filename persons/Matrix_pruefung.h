// Whether a start matrix read from the matrix file fits the persons read
// from the persons file: the file is written by "Startmatix" alone and is
// not renewed when the persons change, so a placement command checks the
// fit before a strategy takes the cells for person indexes.
#pragma once

#include "Typen.h"

namespace merovalquint {

// n rows for n persons, each row naming every other person exactly once.
// Otherwise Eingabe_fehler with a German message that says what does not
// fit and what to do about it.
void matrix_pruefen(const Startmatrix& matrix, const Personendaten& daten);

}  // namespace merovalquint
