// The construction of the start matrix from the persons' points values:
// for every person all other persons, nearest points value first, ties in
// ascending index order. It shows its progress in the window Tdlg_matrix.
#pragma once

#include <cstdint>
#include <vector>

#include "Typen.h"

namespace merovalquint {

// A type without data; its operations keep nothing between calls.
struct Matrix {
  // Builds one row per points value while the progress window is shown.
  // Fewer than two values raise plattform::Ungueltige_operation from the
  // progress bar before the window is shown; the window is gone then.
  static Startmatrix erstellen(std::vector<std::int32_t> punkte);

  // Row i: the other persons sorted by their distance from punkte_i with
  // n - 1 full bubble-sort passes, each shown in the progress window while
  // there is one.
  static std::vector<std::int32_t> nachbarn(std::int32_t i, std::int32_t punkte_i,
                                            std::vector<std::int32_t> punkte);

  static void tauschen(std::int32_t& a, std::int32_t& b);
  // Distances are exact also where two 32-bit values lie further apart
  // than 32 bits reach.
  static void tauschen(std::int64_t& a, std::int64_t& b);
};

}  // namespace merovalquint
