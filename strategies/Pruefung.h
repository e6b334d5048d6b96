// Cheap input checks at the strategies' entry points. Each one throws
// Eingabe_fehler with a German message when its limit is not kept.
#pragma once

#include "Typen.h"

namespace merovalquint::pruefung {

// At least one row, as many rows as points values, and every row i holding
// each other person exactly once. Linear in the number of matrix cells.
void startmatrix_passt(const Startmatrix& matrix, const Personendaten& daten);

// What startmatrix_passt asks, and more: every row i is in the order of
// Startmatrix_reihenfolge.h around the points of person i, so the matrix is one that "Startmatix"
// could build from these points. A matrix built from points that have
// changed since fails here although its shape fits. Linear in the number
// of matrix cells.
void startmatrix_folgt_den_punkten(const Startmatrix& matrix, const Personendaten& daten);

void person_gueltig(std::int32_t person, std::size_t anzahl, const char* rolle);

// The first n entries hold every person index 0..n-1 once; one score follows.
void startordnung_passt(const Sitzordnung& ordnung, std::size_t anzahl);

}  // namespace merovalquint::pruefung
