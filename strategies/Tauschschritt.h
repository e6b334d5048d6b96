// The exchanges of the shaking search's swap steps, made once per seed
// value and then looked up.
//
// A swap step seeds a fresh MT19937 with a value from the seed source, and
// that source yields only the values 0..32767. For a given number of seats
// and exchanges each value therefore always draws the same exchanges. One
// search keeps them in a table, filled for a value the first time it comes
// up (together with the few values that come up next), so the first
// candidates never wait for a table. Where the exchanges
// of all values would take more than the budget, every step draws them
// anew.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Mt19937.h"
#include "Punktestand.h"
#include "Typen.h"

namespace merovalquint {

class Tauschschritt {
 public:
  static constexpr std::size_t seed_werte = 32768;
  static constexpr std::size_t standard_budget = std::size_t{64} << 20;

  enum class Form {
    ohne_tausch,  // no exchange to make
    direkt,       // drawn anew every time
    tauschliste,  // the exchanges, two positions each
    permutation,  // their composition: where each seat's person comes from
  };

  // For orders of `plaetze` persons; `anzahl_tausch` of 0 or less makes no
  // exchange. The table, when it fits `budget` bytes, is reserved here and
  // filled by the steps.
  Tauschschritt(std::size_t plaetze, std::int32_t anzahl_tausch,
                std::size_t budget = standard_budget);

  // One swap step on `personen` (the persons without a score): draws two
  // values from the seed source and makes the second one's exchanges.
  // The permutation form hands back the persons in another buffer of the
  // same capacity. Makes no allocation.
  void tauschen(Sitzordnung& personen);

  // The same step, with `stand`, the score of `personen`, kept up to date:
  // exchange by exchange where that costs less than counting the score
  // anew, otherwise counted in full after the exchanges.
  void tauschen(Sitzordnung& personen, Punktestand& stand);

  Form form() const { return form_; }
  bool folgt_den_tauschen() const { return nachfuehren_; }

 private:
  using Eintrag = std::uint16_t;

  Form form_waehlen(std::size_t budget);
  const Eintrag* eintrag(std::uint32_t wert) const {
    return tabelle_.get() + static_cast<std::size_t>(wert) * eintrag_laenge_;
  }
  Eintrag* eintrag(std::uint32_t wert) {
    return tabelle_.get() + static_cast<std::size_t>(wert) * eintrag_laenge_;
  }
  std::uint32_t wert_ziehen(const Sitzordnung& personen) const;
  template <typename Tausch>
  void direkt_tauschen(std::uint32_t wert, Tausch&& tausch) const;
  void fuellen(std::uint32_t wert);
  void liste_fuellen(std::uint32_t wert, Mt19937& generator);
  void permutation_fuellen(std::uint32_t wert, Mt19937& generator);
  void liste_anwenden(Sitzordnung& personen, const Eintrag* paare) const;
  void permutieren(Sitzordnung& personen, const Eintrag* herkunft);

  std::uint32_t plaetze_;
  std::int32_t anzahl_tausch_;
  Form form_ = Form::direkt;
  bool nachfuehren_ = false;
  std::size_t eintrag_laenge_ = 0;
  std::unique_ptr<Eintrag[]> tabelle_;
  std::bitset<seed_werte> gefuellt_;
  Sitzordnung puffer_;
};

}  // namespace merovalquint
