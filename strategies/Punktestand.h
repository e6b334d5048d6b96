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

  // Runs `tausche(tausch)`, in which `tausch(a, b)` exchanges the persons
  // at seats a and b of `personen` (n seats, a and b below n), and follows
  // the score, which must be that of `personen`. The change gathers in a
  // local sum: the exchanges write to memory that could hold the score.
  template <typename Tausche>
  void folgen(std::int32_t* personen, std::size_t n, Tausche&& tausche) {
    const std::int32_t* punkte = punkte_;
    std::uint32_t aenderung = 0;
    tausche([&aenderung, punkte, personen, n](std::size_t a, std::size_t b) {
      aenderung += tauschen(punkte, personen, n, a, b);
    });
    summe_ += aenderung;
  }

  std::int32_t wert() const { return static_cast<std::int32_t>(summe_); }

 private:
  // One exchange; returns by how much it changes the score.
  static std::uint32_t tauschen(const std::int32_t* punkte, std::int32_t* personen, std::size_t n,
                                std::size_t a, std::size_t b) {
    // A seat exchanged with itself changes nothing; the reads below would
    // reach past the ends.
    if (a == b) return 0;
    const auto von = [punkte, personen](std::size_t platz) { return punkte[personen[platz]]; };
    const auto [links, rechts] = std::minmax(a, b);
    const std::int32_t alt_links = von(links);
    const std::int32_t alt_rechts = von(rechts);
    // Before the first seat stands nobody: a 0 as left neighbour adds
    // nothing, before the exchange and after it.
    const std::int32_t davor = links > 0 ? von(links - 1) : 0;
    std::uint32_t vorher = paar_punkte(davor, alt_links);
    std::uint32_t nachher = paar_punkte(davor, alt_rechts);
    if (rechts == links + 1) {
      vorher += paar_punkte(alt_links, alt_rechts);
      nachher += paar_punkte(alt_rechts, alt_links);
    } else {
      const std::int32_t nach_links = von(links + 1);
      const std::int32_t vor_rechts = von(rechts - 1);
      vorher += paar_punkte(alt_links, nach_links) + paar_punkte(vor_rechts, alt_rechts);
      nachher += paar_punkte(alt_rechts, nach_links) + paar_punkte(vor_rechts, alt_links);
    }
    if (rechts + 1 < n) {
      const std::int32_t danach = von(rechts + 1);
      vorher += paar_punkte(alt_rechts, danach);
      nachher += paar_punkte(alt_links, danach);
    }
    std::swap(personen[a], personen[b]);
    return nachher - vorher;
  }

  const std::int32_t* punkte_;
  std::uint32_t summe_ = 0;
};

}  // namespace merovalquint
