// The tabulated swap steps against the swap step as first built: the same
// exchanges, the same draws from the seed source, over long runs in which
// most seed values come up more than once.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <numeric>
#include <random>

#include "Mt19937.h"
#include "Punktestand.h"
#include "Samel_klasse.h"
#include "Schutel_klasse.h"
#include "Strategie_testdaten.h"
#include "Tauschschritt.h"
#include "Wortgetreu.h"
#include "Zufallsquelle.h"

namespace merovalquint {
namespace {

using Form = Tauschschritt::Form;

void vergleichen(std::uint32_t startwert, int anzahl) {
  std::mt19937 vorbild(startwert);
  Mt19937 generator(startwert);
  for (int k = 0; k < anzahl; ++k) {
    ASSERT_EQ(generator(), vorbild()) << "Startwert " << startwert << ", Wert " << k;
  }
}

TEST(Mt19937, GleicheWerteWieDieStandardbibliothek) {
  // Every seed value of the seed source past the first block's switch from
  // seeding words to renewed ones (value 227); some through several blocks.
  for (std::uint32_t s = 0; s < Tauschschritt::seed_werte; ++s) vergleichen(s, 260);
  for (std::uint32_t s = 0; s < Tauschschritt::seed_werte; s += 509) vergleichen(s, 3 * 624 + 7);
  for (const std::uint32_t s : {5489u, 0x7fffffffu, 0x80000000u, 0xffffffffu}) vergleichen(s, 2000);
}

TEST(Mt19937, NebeneinanderGeseedetGleicheWerte) {
  // Seeded together as far as some draws reach, then drawn from further.
  for (const std::uint32_t ziehungen : {0u, 1u, 28u, 226u, 227u, 300u, 1000u}) {
    std::array<Mt19937, 4> generatoren{Mt19937(0), Mt19937(7), Mt19937(32767), Mt19937(7)};
    Mt19937::vier_seeden(generatoren, ziehungen);
    for (const auto& [i, startwert] : {std::pair{0, 0u}, {1, 7u}, {2, 32767u}, {3, 7u}}) {
      std::mt19937 vorbild(startwert);
      for (int k = 0; k < 1300; ++k) {
        ASSERT_EQ(generatoren[static_cast<std::size_t>(i)](), vorbild())
            << ziehungen << " Ziehungen, Generator " << i << ", Wert " << k;
      }
    }
  }
}

TEST(Tauschschritt, FormNachPlaetzenTauschenUndBudget) {
  constexpr std::size_t standard = Tauschschritt::standard_budget;
  struct Fall {
    std::size_t n;
    std::int32_t tausch;
    std::size_t budget;
    Form form;
  };
  const std::vector<Fall> faelle = {
      {100, 0, standard, Form::ohne_tausch},
      {100, -4, standard, Form::ohne_tausch},
      {2, 1, standard, Form::tauschliste},        // two positions, two seats: the list
      {2, 2, standard, Form::permutation},        // four positions, two seats
      {100, 10, standard, Form::tauschliste},     // 1.25 MiB
      {100, 500, standard, Form::permutation},    // 6.25 MiB
      {1000, 500, standard, Form::tauschliste},   // 62.5 MiB, just in
      {1000, 9000, standard, Form::permutation},  // 62.5 MiB
      {1100, 600, standard, Form::direkt},        // either form beyond 64 MiB
      {2000, 9000, standard, Form::direkt},
      {65536, 1, standard, Form::tauschliste},  // the last position that fits an entry
      {65537, 1, standard, Form::direkt},
      {100, 10, 0, Form::direkt},
      {100, 10, std::size_t{32768} * 20 * 2, Form::tauschliste},
      {100, 10, std::size_t{32768} * 20 * 2 - 1, Form::direkt},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Tauschschritt(f.n, f.tausch, f.budget).form(), f.form)
        << f.n << " Plätze, " << f.tausch << " Tausche, Budget " << f.budget;
  }
}

TEST(Tauschschritt, WeistFalscheLaengenAb) {
  EXPECT_THROW(Tauschschritt(1, 1), Eingabe_fehler);
  EXPECT_NO_THROW(Tauschschritt(1, 0));
  Tauschschritt schritt(5, 3);
  Sitzordnung zu_kurz = {0, 1, 2, 3};
  EXPECT_THROW(schritt.tauschen(zu_kurz), Eingabe_fehler);
}

struct Lauf {
  std::size_t n;
  std::int32_t tausch;
  int schritte;
  std::size_t budget = Tauschschritt::standard_budget;
};

// n = 2, 3, 20, 100, 1000 with 0, 1, 10, 500 and 9000 exchanges, the
// steps per run shrinking with the cost of a step; and steps beyond the
// budget, which draw anew.
std::vector<Lauf> laeufe() {
  std::vector<Lauf> alle;
  for (const std::size_t n : {2, 3, 20, 100, 1000}) {
    for (const auto& [tausch, schritte] : std::vector<std::pair<std::int32_t, int>>{
             {0, 10000}, {1, 25000}, {10, 25000}, {500, 10000}, {9000, 1000}}) {
      alle.push_back({n, tausch, schritte});
    }
  }
  alle.push_back({1100, 600, 2000});
  alle.push_back({100, 10, 10000, 0});
  alle.push_back({1000, 10, 10000, 0});
  return alle;
}

TEST(Tauschschritt, GleicheTauscheWieDerSchrittVonHeute) {
  for (const Lauf& lauf : laeufe()) {
    SCOPED_TRACE(testing::Message() << lauf.n << " Plätze, " << lauf.tausch << " Tausche");
    Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
    Tauschschritt schritt(lauf.n, lauf.tausch, lauf.budget);
    Sitzordnung neu(lauf.n);
    std::iota(neu.begin(), neu.end(), 0);
    Sitzordnung alt = neu;
    for (int k = 0; k < lauf.schritte; ++k) {
      const std::uint32_t vorher = Zufallsquelle::zustand();
      schritt.tauschen(neu);
      const std::uint32_t nachher = Zufallsquelle::zustand();
      Zufallsquelle::zustand_setzen(vorher);
      test::wortgetreu_austauschen(alt, lauf.tausch);
      ASSERT_EQ(Zufallsquelle::zustand(), nachher) << "Schritt " << k;
      ASSERT_EQ(neu, alt) << "Schritt " << k;
    }
  }
}

// The step that keeps a score up to date makes the same exchanges and
// draws, and its score is the count of the persons after every step, in
// every form, following the exchanges or counting anew.
TEST(Tauschschritt, PunkteNachJedemSchritt) {
  std::mt19937 zufall(31);
  for (const Lauf& lauf : laeufe()) {
    SCOPED_TRACE(testing::Message() << lauf.n << " Plätze, " << lauf.tausch << " Tausche");
    auto punkte = test::zufalls_punkte(zufall, lauf.n, 3);  // a 0 in every fourth seat
    punkte.front() = INT_MAX;
    punkte.back() = INT_MIN;
    const auto daten = test::daten_aus_punkte(punkte);
    Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
    Tauschschritt mit_stand(lauf.n, lauf.tausch, lauf.budget);
    Tauschschritt ohne_stand(lauf.n, lauf.tausch, lauf.budget);
    Sitzordnung neu(lauf.n);
    std::iota(neu.begin(), neu.end(), 0);
    Sitzordnung alt = neu;
    Punktestand stand(daten.punkte.data());
    stand.zaehlen(neu);
    for (int k = 0; k < lauf.schritte; ++k) {
      const std::uint32_t vorher = Zufallsquelle::zustand();
      mit_stand.tauschen(neu, stand);
      const std::uint32_t nachher = Zufallsquelle::zustand();
      Zufallsquelle::zustand_setzen(vorher);
      ohne_stand.tauschen(alt);
      ASSERT_EQ(Zufallsquelle::zustand(), nachher) << "Schritt " << k;
      ASSERT_EQ(neu, alt) << "Schritt " << k;
      ASSERT_EQ(stand.wert(), Samel::punkte_differenz(neu, daten)) << "Schritt " << k;
    }
  }
}

using test::Gestellte_uhr;

// Several searches in a row, each with its own table, the seed source
// going on across them: the same kept orders as the search as first built.
TEST(Tauschschritt, SuchenNacheinanderWieDieSucheVonHeute) {
  Schutel::nachrichten_schritt_setzen(&Gestellte_uhr::schritt);
  Schutel::uhr_setzen(&Gestellte_uhr::lesen);
  std::mt19937 zufall(17);
  for (const Lauf& lauf : laeufe()) {
    if (lauf.budget != Tauschschritt::standard_budget) continue;
    SCOPED_TRACE(testing::Message() << lauf.n << " Plätze, " << lauf.tausch << " Tausche");
    const auto punkte = test::zufalls_punkte(zufall, lauf.n, 40);
    const auto matrix = test::matrix_aus_punkte(punkte);
    const auto daten = test::daten_aus_punkte(punkte);
    Gestellte_uhr::halt_nach = std::max(lauf.schritte / 20, 60);
    const auto suchen = [&](auto suche) {
      Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
      std::vector<std::vector<Sitzordnung>> ergebnisse;
      for (int i = 0; i < 3; ++i) {
        Gestellte_uhr::kandidaten = 0;
        const auto start = static_cast<std::int32_t>(static_cast<std::size_t>(i) % lauf.n);
        ergebnisse.push_back(suche(matrix, 5, start, daten, lauf.tausch, 60, Sitzordnung{}));
      }
      return std::pair{ergebnisse, Zufallsquelle::zustand()};
    };
    const auto neu = suchen([](auto&&... argumente) { return Schutel::schuteln(argumente...); });
    const auto alt = suchen([](auto&&... argumente) {
      return test::wortgetreu_schuteln(argumente..., &Gestellte_uhr::schritt,
                                       &Gestellte_uhr::lesen);
    });
    EXPECT_EQ(neu, alt);
  }
  Schutel::uhr_setzen(nullptr);
  Schutel::nachrichten_schritt_setzen(nullptr);
}

}  // namespace
}  // namespace merovalquint
