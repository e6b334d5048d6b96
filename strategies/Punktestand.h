// The score of one order of persons kept up to date while its seats are
// exchanged. An exchange of two seats changes only the neighbour pairs at
// those seats, so the score moves by what these pairs add after the
// exchange minus what they added before; every term is taken modulo 2^32,
// so the score is the one a full count gives, wrap included.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "Punkte_summe.h"
#include "Typen.h"

namespace merovalquint {

class Punktestand {
 public:
  // `punkte`: a points value for every person the orders hold; it must
  // outlive the stand.
  explicit Punktestand(const std::int32_t* punkte) : punkte_(punkte) {}

  // Counts the score of `personen` in full.
  void zaehlen(std::span<const std::int32_t> personen) {
    const std::int32_t* punkte = punkte_;
    summe_ = static_cast<std::uint32_t>(
        punkte_summe(personen, [punkte](std::int32_t p) { return punkte[p]; }));
  }

  // Exchanges the persons at seats a and b of `personen` (n seats, a and
  // b below n) and follows the score, which must be that of `personen`.
  void tauschen(std::int32_t* personen, std::size_t n, std::size_t a, std::size_t b) {
    summe_ += aenderung(punkte_, personen, n, a, b);
  }

  // The same for `anzahl` exchanges in a row, the seats of each a pair in
  // `paare`. The change gathers in a local sum: the exchanges write to
  // memory that could hold the score.
  template <typename Platz>
  void tauschen(std::int32_t* personen, std::size_t n, const Platz* paare, std::int32_t anzahl) {
    const std::int32_t* punkte = punkte_;
    std::uint32_t summe = 0;
    for (std::int32_t t = 0; t < anzahl; ++t, paare += 2) {
      summe += aenderung(punkte, personen, n, paare[0], paare[1]);
    }
    summe_ += summe;
  }

  std::int32_t wert() const { return static_cast<std::int32_t>(summe_); }

 private:
  // One exchange; returns by how much it changes the score.
  static std::uint32_t aenderung(const std::int32_t* punkte, std::int32_t* personen, std::size_t n,
                                 std::size_t a, std::size_t b) {
    // A seat exchanged with itself changes nothing; the reads below would
    // reach past the ends.
    if (a == b) return 0;
    const auto von = [punkte, personen](std::size_t platz) { return punkte[personen[platz]]; };
    // The points at the two seats, at their neighbours, front to back.
    const auto [vorn, hinten] = std::minmax(a, b);
    const std::int32_t p_vorn = von(vorn);
    const std::int32_t p_hinten = von(hinten);
    // Before the first seat stands nobody: a 0 as left neighbour adds
    // nothing, before the exchange and after it.
    const std::int32_t p_davor = vorn > 0 ? von(vorn - 1) : 0;
    std::uint32_t vorher = paar_punkte(p_davor, p_vorn);
    std::uint32_t nachher = paar_punkte(p_davor, p_hinten);
    if (hinten == vorn + 1) {
      vorher += paar_punkte(p_vorn, p_hinten);
      nachher += paar_punkte(p_hinten, p_vorn);
    } else {
      const std::int32_t p_hinter_vorn = von(vorn + 1);
      const std::int32_t p_vor_hinten = von(hinten - 1);
      vorher += paar_punkte(p_vorn, p_hinter_vorn) + paar_punkte(p_vor_hinten, p_hinten);
      nachher += paar_punkte(p_hinten, p_hinter_vorn) + paar_punkte(p_vor_hinten, p_vorn);
    }
    if (hinten + 1 < n) {
      const std::int32_t p_danach = von(hinten + 1);
      vorher += paar_punkte(p_hinten, p_danach);
      nachher += paar_punkte(p_vorn, p_danach);
    }
    std::swap(personen[a], personen[b]);
    return nachher - vorher;
  }

  const std::int32_t* punkte_;
  std::uint32_t summe_ = 0;
};

}  // namespace merovalquint
