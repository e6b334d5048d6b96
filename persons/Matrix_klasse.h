// The construction of the start matrix from the persons' points values:
// for every person all other persons, nearest points value first, ties in
// ascending index order. It shows its progress in the window Tdlg_matrix.
#pragma once

#include <cstdint>
#include <vector>

#include "Typen.h"

namespace merovalquint::personen {

// The memory a start matrix of n persons takes while it is built and
// afterwards: n rows of n - 1 cells, each row's own bookkeeping, and the
// sort keys of the row being built. A size beyond 64 bits gives the
// largest value.
std::uint64_t startmatrix_bytes(std::uint64_t n);

// A type without data; its operations keep nothing between calls.
struct Matrix {
  // Builds one row per points value while the progress window is shown.
  // Fewer than two values raise plattform::Ungueltige_operation from the
  // progress bar before the window is shown; the window is gone then.
  static Startmatrix erstellen(std::vector<std::int32_t> punkte);

  // Row i: the other persons sorted by their distance from punkte_i, ties
  // in ascending index order. While there is a progress window, its bars
  // show the row and then count n - 1 passes.
  static std::vector<std::int32_t> nachbarn(std::int32_t i, std::int32_t punkte_i,
                                            const std::vector<std::int32_t>& punkte);

  static void tauschen(std::int32_t& a, std::int32_t& b);
  // Distances are exact also where two 32-bit values lie further apart
  // than 32 bits reach.
  static void tauschen(std::int64_t& a, std::int64_t& b);
};

}  // namespace merovalquint::personen
