#include "Tauschschritt.h"

#include <algorithm>
#include <array>
#include <new>
#include <numeric>
#include <utility>

#include "Zufallsquelle.h"

namespace merovalquint {

namespace {

// Positions travel as 16-bit table entries.
constexpr std::size_t groesste_tabelle_plaetze = std::size_t{1} << 16;

// Seed values filled together, and how far ahead of the current step the
// seed source is searched for values still to fill.
constexpr std::size_t buendel = 4;
constexpr int vorschau_schritte = 16;

// Following one exchange in the score costs about as much as counting
// twelve to fifteen seats in full, the fewer seats the more (measured in
// bench_schutel): following pays, with a margin, while the exchanges
// number at most this share of the seats.
constexpr std::size_t plaetze_je_gefolgtem_tausch = 16;

// A position 0..n-1, every one equally likely (n > 0). Inline, so that
// the compiler weighs it for the exchange loops as it did in the header.
inline std::uint32_t position(Mt19937& generator, std::uint32_t n) {
  // Lemire's multiply-and-reject: unbiased, and mostly without a division.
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

// The exchanges that `generator`, seeded with a seed value, draws for
// `plaetze` seats: `tausch(a, b)` once per exchange, in order.
template <typename Tausch>
void tausche_ziehen(Mt19937& generator, std::uint32_t plaetze, std::int32_t anzahl,
                    Tausch&& tausch) {
  for (std::int32_t t = 0; t < anzahl; ++t) {
    const std::uint32_t a = position(generator, plaetze);
    std::uint32_t b = position(generator, plaetze);
    while (b == a) b = position(generator, plaetze);
    tausch(a, b);
  }
}

}  // namespace

Tauschschritt::Tauschschritt(std::size_t plaetze, std::int32_t anzahl_tausch, std::size_t budget)
    : plaetze_(static_cast<std::uint32_t>(plaetze)), anzahl_tausch_(anzahl_tausch) {
  if (anzahl_tausch > 0 && plaetze < 2) {
    throw Eingabe_fehler("Zum Tauschen werden mindestens zwei Plätze gebraucht");
  }
  form_ = form_waehlen(budget);
  nachfuehren_ = (form_ == Form::direkt || form_ == Form::tauschliste) &&
                 static_cast<std::size_t>(anzahl_tausch_) * plaetze_je_gefolgtem_tausch <= plaetze;
  if (form_ == Form::permutation) {
    // Room for the score that the caller appends after the step.
    puffer_.reserve(plaetze + 1);
    puffer_.resize(plaetze);
  }
}

Tauschschritt::Form Tauschschritt::form_waehlen(std::size_t budget) {
  if (anzahl_tausch_ <= 0) return Form::ohne_tausch;
  if (plaetze_ > groesste_tabelle_plaetze) return Form::direkt;
  // The composition replaces the exchanges where it is the shorter entry:
  // one read and write per seat instead of two per exchange.
  const std::size_t liste = 2 * static_cast<std::size_t>(anzahl_tausch_);
  const bool zusammensetzen = plaetze_ < liste;
  eintrag_laenge_ = zusammensetzen ? plaetze_ : liste;
  if (eintrag_laenge_ > budget / (seed_werte * sizeof(Eintrag))) return Form::direkt;
  // The table is only a speed-up: without the memory the steps draw anew.
  tabelle_.reset(new (std::nothrow) Eintrag[seed_werte * eintrag_laenge_]);
  if (!tabelle_) return Form::direkt;
  return zusammensetzen ? Form::permutation : Form::tauschliste;
}

std::uint32_t Tauschschritt::wert_ziehen(const Sitzordnung& personen) const {
  if (personen.size() != plaetze_) {
    throw Eingabe_fehler("Die Sitzordnung hat nicht die Länge des Tauschschritts");
  }
  Zufallsquelle::ziehen();
  return static_cast<std::uint32_t>(Zufallsquelle::ziehen());
}

template <typename Tausch>
void Tauschschritt::direkt_tauschen(std::uint32_t wert, Tausch&& tausch) const {
  Mt19937 generator(wert);
  tausche_ziehen(generator, plaetze_, anzahl_tausch_, tausch);
}

void Tauschschritt::tauschen(Sitzordnung& personen) {
  const std::uint32_t wert = wert_ziehen(personen);
  switch (form_) {
    case Form::ohne_tausch:
      return;
    case Form::direkt: {
      std::int32_t* p = personen.data();
      direkt_tauschen(wert, [p](std::uint32_t a, std::uint32_t b) { std::swap(p[a], p[b]); });
      return;
    }
    case Form::tauschliste:
      if (!gefuellt_[wert]) fuellen(wert);
      liste_anwenden(personen, eintrag(wert));
      return;
    case Form::permutation:
      if (!gefuellt_[wert]) fuellen(wert);
      permutieren(personen, eintrag(wert));
      return;
  }
}

void Tauschschritt::tauschen(Sitzordnung& personen, Punktestand& stand) {
  if (!nachfuehren_) {
    tauschen(personen);
    if (form_ != Form::ohne_tausch) stand.zaehlen(personen);
    return;
  }
  const std::uint32_t wert = wert_ziehen(personen);
  std::int32_t* p = personen.data();
  const std::size_t n = plaetze_;
  if (form_ == Form::direkt) {
    direkt_tauschen(
        wert, [p, n, &stand](std::uint32_t a, std::uint32_t b) { stand.tauschen(p, n, a, b); });
    return;
  }
  if (!gefuellt_[wert]) fuellen(wert);
  stand.tauschen(p, n, eintrag(wert), anzahl_tausch_);
}

// The seed values of the next steps that still lack their entry are
// filled together with `wert`: their generators are seeded side by side.
// An entry is the same whenever it is made, so filling it early changes
// no candidate.
void Tauschschritt::fuellen(std::uint32_t wert) {
  std::array<std::uint32_t, buendel> werte{wert, wert, wert, wert};
  std::size_t anzahl = 1;
  std::uint32_t zustand = Zufallsquelle::zustand();
  for (int schritt = 0; schritt < vorschau_schritte && anzahl < buendel; ++schritt) {
    Zufallsquelle::weiter(zustand);
    const auto naechster = static_cast<std::uint32_t>(Zufallsquelle::weiter(zustand));
    if (!gefuellt_[naechster] &&
        std::find(werte.begin(), werte.begin() + anzahl, naechster) == werte.begin() + anzahl) {
      werte[anzahl++] = naechster;
    }
  }
  std::array<Mt19937, buendel> generatoren{Mt19937(werte[0]), Mt19937(werte[1]), Mt19937(werte[2]),
                                           Mt19937(werte[3])};
  // Two draws per exchange, and a few more for the rare second draws.
  const std::uint64_t ziehungen = 2 * static_cast<std::uint64_t>(anzahl_tausch_) + 8;
  Mt19937::vier_seeden(generatoren,
                       static_cast<std::uint32_t>(std::min<std::uint64_t>(ziehungen, 1000)));
  for (std::size_t i = 0; i < anzahl; ++i) {
    if (form_ == Form::tauschliste) {
      liste_fuellen(werte[i], generatoren[i]);
    } else {
      permutation_fuellen(werte[i], generatoren[i]);
    }
  }
}

void Tauschschritt::liste_fuellen(std::uint32_t wert, Mt19937& generator) {
  Eintrag* paar = eintrag(wert);
  tausche_ziehen(generator, plaetze_, anzahl_tausch_, [&](std::uint32_t a, std::uint32_t b) {
    paar[0] = static_cast<Eintrag>(a);
    paar[1] = static_cast<Eintrag>(b);
    paar += 2;
  });
  gefuellt_[wert] = true;
}

// Exchanging the entries of the identity gives, for every seat, the seat
// whose person the exchanges bring there.
void Tauschschritt::permutation_fuellen(std::uint32_t wert, Mt19937& generator) {
  Eintrag* herkunft = eintrag(wert);
  std::iota(herkunft, herkunft + plaetze_, Eintrag{0});
  tausche_ziehen(generator, plaetze_, anzahl_tausch_,
                 [&](std::uint32_t a, std::uint32_t b) { std::swap(herkunft[a], herkunft[b]); });
  gefuellt_[wert] = true;
}

void Tauschschritt::liste_anwenden(Sitzordnung& personen, const Eintrag* paare) const {
  std::int32_t* p = personen.data();
  for (std::int32_t t = 0; t < anzahl_tausch_; ++t, paare += 2) std::swap(p[paare[0]], p[paare[1]]);
}

void Tauschschritt::permutieren(Sitzordnung& personen, const Eintrag* herkunft) {
  puffer_.resize(plaetze_);
  const std::int32_t* alt = personen.data();
  std::int32_t* neu = puffer_.data();
  for (std::uint32_t i = 0; i < plaetze_; ++i) neu[i] = alt[herkunft[i]];
  personen.swap(puffer_);
}

}  // namespace merovalquint
