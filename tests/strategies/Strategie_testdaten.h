// Small builders shared by the strategy tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>

#include "Typen.h"

namespace merovalquint::test {

// Row i: the other persons, nearest points value first, ties in ascending
// index order, as the start matrix is defined.
inline Startmatrix matrix_aus_punkte(const std::vector<std::int32_t>& punkte) {
  const auto n = static_cast<std::int32_t>(punkte.size());
  Startmatrix matrix(punkte.size());
  for (std::int32_t i = 0; i < n; ++i) {
    auto& zeile = matrix[static_cast<std::size_t>(i)];
    for (std::int32_t k = 0; k < n; ++k)
      if (k != i) zeile.push_back(k);
    std::stable_sort(zeile.begin(), zeile.end(), [&](std::int32_t a, std::int32_t b) {
      const auto pi = static_cast<long long>(punkte[static_cast<std::size_t>(i)]);
      return std::llabs(pi - punkte[static_cast<std::size_t>(a)]) <
             std::llabs(pi - punkte[static_cast<std::size_t>(b)]);
    });
  }
  return matrix;
}

inline Personendaten daten_aus_punkte(const std::vector<std::int32_t>& punkte) {
  Personendaten daten;
  daten.punkte = punkte;
  daten.nummern.resize(punkte.size());
  std::iota(daten.nummern.begin(), daten.nummern.end(), 100);
  return daten;
}

// The order's person indexes, without its score.
inline std::vector<std::int32_t> ohne_punkte(const Sitzordnung& ordnung) {
  return {ordnung.begin(), ordnung.end() - 1};
}

inline bool ist_permutation(const Sitzordnung& ordnung, std::size_t n) {
  if (ordnung.size() != n + 1) return false;
  auto personen = ohne_punkte(ordnung);
  std::sort(personen.begin(), personen.end());
  for (std::size_t i = 0; i < n; ++i)
    if (personen[i] != static_cast<std::int32_t>(i)) return false;
  return true;
}

inline std::vector<std::int32_t> zufalls_punkte(std::mt19937& zufall, std::size_t n,
                                                std::int32_t bis) {
  std::uniform_int_distribution<std::int32_t> verteilung(0, bis);
  std::vector<std::int32_t> punkte(n);
  for (auto& p : punkte) p = verteilung(zufall);
  return punkte;
}

// A clock and a message step the test controls: the clock stands still
// until `halt_nach` candidates have been made, then jumps past any end.
struct Gestellte_uhr {
  static inline int kandidaten = 0;
  static inline int uhr_lesungen = 0;
  static inline int halt_nach = 0;

  static void schritt() { ++kandidaten; }
  static std::int64_t lesen() {
    ++uhr_lesungen;
    return kandidaten >= halt_nach ? 2'000'000'000 : 1'000'000;
  }
};

}  // namespace merovalquint::test
