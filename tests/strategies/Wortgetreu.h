// What the fast parts of the strategies are checked and measured against.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "Punkte_summe.h"
#include "Samel_klasse.h"
#include "Schutel_klasse.h"
#include "Tauschschritt.h"
#include "Typen.h"
#include "Zufallsquelle.h"

namespace merovalquint::test {

// The result sort exactly as it is defined: m passes, each over every
// neighbour pair from the left, exchanging when left >= right.
inline std::vector<Sitzordnung> wortgetreu_sortieren(std::vector<Sitzordnung> liste) {
  const std::size_t m = liste.size();
  if (m == 0) return liste;
  const std::size_t stelle = liste.front().size() - 1;
  for (std::size_t d = 0; d < m; ++d)
    for (std::size_t k = 0; k + 1 < m; ++k)
      if (liste[k][stelle] >= liste[k + 1][stelle]) std::swap(liste[k], liste[k + 1]);
  return liste;
}

// The swap step and the search as first built, kept as the reference that
// the tabulated steps are checked and measured against: every step seeds
// a fresh std::mt19937 with the second of two values from the seed source
// and draws its exchanges from it.
inline std::uint32_t wortgetreu_position(std::mt19937& generator, std::uint32_t n) {
  std::uint64_t produkt = std::uint64_t{generator()} * n;
  auto unten = static_cast<std::uint32_t>(produkt);
  if (unten < n) {
    const std::uint32_t schwelle = (0u - n) % n;
    while (unten < schwelle) {
      produkt = std::uint64_t{generator()} * n;
      unten = static_cast<std::uint32_t>(produkt);
    }
  }
  return static_cast<std::uint32_t>(produkt >> 32);
}

// The exchanges alone, on the persons without a score.
inline void wortgetreu_austauschen(Sitzordnung& ordnung, std::int32_t anzahl_tausch) {
  Zufallsquelle::ziehen();
  std::mt19937 generator(static_cast<std::uint32_t>(Zufallsquelle::ziehen()));
  const auto plaetze = static_cast<std::uint32_t>(ordnung.size());
  for (std::int32_t t = 0; t < anzahl_tausch; ++t) {
    const std::uint32_t a = wortgetreu_position(generator, plaetze);
    std::uint32_t b = wortgetreu_position(generator, plaetze);
    while (b == a) b = wortgetreu_position(generator, plaetze);
    std::swap(ordnung[a], ordnung[b]);
  }
}

inline Sitzordnung wortgetreu_tauschen(Sitzordnung ordnung, const Personendaten& daten,
                                       std::int32_t anzahl_tausch, std::int32_t& punkte,
                                       void (*nachrichten_schritt)()) {
  wortgetreu_austauschen(ordnung, anzahl_tausch);
  nachrichten_schritt();
  punkte = Samel::punkte_differenz(ordnung, daten);
  ordnung.push_back(punkte);
  return ordnung;
}

// The search loop, with the message step and the clock passed in, around
// `kandidat(personen, punkte)`, which makes a scored candidate from the
// persons of the current order; the sort is the program's, which its own
// tests hold to the passes.
template <typename Kandidat>
std::vector<Sitzordnung> suchen_mit(Kandidat&& kandidat, const Startmatrix& matrix,
                                    std::int32_t anzahl_resultate, std::int32_t start_person,
                                    const Personendaten& daten, std::int32_t sekunden,
                                    const Sitzordnung& start, std::int64_t (*uhr)()) {
  const std::int64_t ende = uhr() + sekunden;
  Sitzordnung aktuell = start.empty() ? Samel::setzen_frei(matrix, start_person, daten) : start;
  std::vector<Sitzordnung> behalten = {aktuell};
  std::int32_t punkte = 0;
  for (std::int32_t i = 0; i < anzahl_resultate; ++i) {
    aktuell.pop_back();
    kandidat(aktuell, punkte);
    behalten.push_back(aktuell);
  }
  behalten = Schutel::resultate_sortieren(std::move(behalten));
  std::int32_t schwelle = behalten.back().back();
  do {
    aktuell.pop_back();
    kandidat(aktuell, punkte);
    if (punkte <= schwelle) {
      behalten.back() = aktuell;
      behalten = Schutel::resultate_sortieren(std::move(behalten));
      schwelle = behalten.back().back();
    }
  } while (uhr() < ende);
  return behalten;
}

inline std::vector<Sitzordnung> wortgetreu_schuteln(
    const Startmatrix& matrix, std::int32_t anzahl_resultate, std::int32_t start_person,
    const Personendaten& daten, std::int32_t anzahl_tausch, std::int32_t sekunden,
    const Sitzordnung& start, void (*nachrichten_schritt)(), std::int64_t (*uhr)()) {
  const auto kandidat = [&](Sitzordnung& personen, std::int32_t& punkte) {
    personen =
        wortgetreu_tauschen(std::move(personen), daten, anzahl_tausch, punkte, nachrichten_schritt);
  };
  return suchen_mit(kandidat, matrix, anzahl_resultate, start_person, daten, sekunden, start, uhr);
}

// The search with the tabulated swap steps and every candidate's score
// counted over all its seats: what following the score through the
// exchanges is measured against.
inline std::vector<Sitzordnung> ganz_gezaehlt_schuteln(
    const Startmatrix& matrix, std::int32_t anzahl_resultate, std::int32_t start_person,
    const Personendaten& daten, std::int32_t anzahl_tausch, std::int32_t sekunden,
    const Sitzordnung& start, void (*nachrichten_schritt)(), std::int64_t (*uhr)()) {
  Tauschschritt schritt(daten.punkte.size(), anzahl_tausch);
  const std::int32_t* werte = daten.punkte.data();
  const auto kandidat = [&](Sitzordnung& personen, std::int32_t& punkte) {
    schritt.tauschen(personen);
    nachrichten_schritt();
    punkte = punkte_summe(personen, [werte](std::int32_t p) { return werte[p]; });
    personen.push_back(punkte);
  };
  return suchen_mit(kandidat, matrix, anzahl_resultate, start_person, daten, sekunden, start, uhr);
}

}  // namespace merovalquint::test
