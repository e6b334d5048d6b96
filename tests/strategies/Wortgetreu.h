// The result sort exactly as it is defined, kept as the reference that the
// fast sort is checked and measured against: m passes, each over every
// neighbour pair from the left, exchanging when left >= right.
#pragma once

#include <utility>
#include <vector>

#include "Typen.h"

namespace merovalquint::test {

inline std::vector<Sitzordnung> wortgetreu_sortieren(std::vector<Sitzordnung> liste) {
  const std::size_t m = liste.size();
  if (m == 0) return liste;
  const std::size_t stelle = liste.front().size() - 1;
  for (std::size_t d = 0; d < m; ++d)
    for (std::size_t k = 0; k + 1 < m; ++k)
      if (liste[k][stelle] >= liste[k + 1][stelle]) std::swap(liste[k], liste[k + 1]);
  return liste;
}

}  // namespace merovalquint::test
