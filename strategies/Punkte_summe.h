// The score rule itself, for the checked score of Samel and the search's
// own, which reads persons known to have points.
#pragma once

#include <cstdint>
#include <span>

#include "Typen.h"

namespace merovalquint {

// Signed 32-bit arithmetic that wraps instead of overflowing, as the
// score did on the machines it was first written for.
inline std::int32_t wrap_sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::uint32_t wrap_abs(std::int32_t a) {
  const auto u = static_cast<std::uint32_t>(a);
  return a < 0 ? 0u - u : u;
}

// What one pair of neighbours adds: |left - right|, nothing when the left
// person has 0 points. Modulo 2^32, so terms add up in any order.
// It takes its term or 0 without a branch, which the search's hot loop
// relies on.
inline std::uint32_t paar_punkte(std::int32_t linker, std::int32_t rechter) {
  const std::uint32_t betrag = wrap_abs(wrap_sub(linker, rechter));
  return linker != 0 ? betrag : 0u;
}

// Sum over neighbour pairs of |left - right| points, where a left person
// with 0 points adds nothing; `punkte_von(p)` gives person p's points.
template <typename Punkte_von>
std::int32_t punkte_summe(std::span<const std::int32_t> personen, Punkte_von&& punkte_von) {
  std::uint32_t summe = 0;
  std::int32_t vorher = 0;
  for (const std::int32_t p : personen) {
    const std::int32_t jetzt = punkte_von(p);
    summe += paar_punkte(vorher, jetzt);
    vorher = jetzt;
  }
  return static_cast<std::int32_t>(summe);
}

}  // namespace merovalquint
