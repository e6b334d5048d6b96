// The order of a start matrix row: for person i every other person, nearest
// points value first. The builder fixes ties by ascending index; the check
// accepts ties in any order, since a matrix file may come from elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace merovalquint::startmatrix_reihenfolge {

// Exact for any two 32-bit values.
constexpr std::uint64_t abstand(std::int32_t a, std::int32_t b) {
  const std::int64_t differenz = std::int64_t{a} - b;
  return static_cast<std::uint64_t>(differenz < 0 ? -differenz : differenz);
}

// One key per person k: the distance above, the index below. Two 32-bit
// values lie at most 2^32 - 1 apart, so the distance fits the upper half
// exactly, and no two keys of one row are equal: ascending keys give the
// row's order, ties in ascending index.
constexpr std::uint64_t schluessel(std::int32_t punkte_k, std::int32_t punkte_i, std::size_t k) {
  return (abstand(punkte_k, punkte_i) << 32U) | static_cast<std::uint32_t>(k);
}

constexpr std::int32_t person(std::uint64_t schluessel) {
  return static_cast<std::int32_t>(schluessel & 0xFFFF'FFFFU);
}

// Whether the persons of zeile stand in this order around the points value
// punkte_i; equal distances may come in any order.
inline bool geordnet(const std::vector<std::int32_t>& zeile, std::int32_t punkte_i,
                     const std::vector<std::int32_t>& punkte) {
  std::uint64_t vorher = 0;
  for (const std::int32_t k : zeile) {
    const std::uint64_t jetzt = abstand(punkte[static_cast<std::size_t>(k)], punkte_i);
    if (jetzt < vorher) return false;
    vorher = jetzt;
  }
  return true;
}

}  // namespace merovalquint::startmatrix_reihenfolge
