#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "Samel_klasse.h"
#include "Schutel_klasse.h"
#include "Strategie_testdaten.h"
#include "Tauschschritt.h"
#include "Wortgetreu.h"
#include "Zufallsquelle.h"

namespace merovalquint {
namespace {

using test::daten_aus_punkte;
using test::matrix_aus_punkte;
using test::ohne_punkte;

using test::Gestellte_uhr;

class SchutelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
    Gestellte_uhr::kandidaten = 0;
    Gestellte_uhr::uhr_lesungen = 0;
    Gestellte_uhr::halt_nach = 0;
    Schutel::nachrichten_schritt_setzen(&Gestellte_uhr::schritt);
  }
  void TearDown() override {
    Schutel::nachrichten_schritt_setzen(nullptr);
    Schutel::uhr_setzen(nullptr);
  }

  // The search stops after exactly `anzahl` candidates.
  static void kandidaten_begrenzen(int anzahl) {
    Gestellte_uhr::halt_nach = anzahl;
    Schutel::uhr_setzen(&Gestellte_uhr::lesen);
  }
};

void pruefe_ergebnis(const std::vector<Sitzordnung>& ergebnis, std::size_t anzahl, std::size_t n,
                     const Personendaten& daten) {
  ASSERT_EQ(ergebnis.size(), anzahl);
  for (std::size_t i = 0; i < ergebnis.size(); ++i) {
    ASSERT_TRUE(test::ist_permutation(ergebnis[i], n));
    EXPECT_EQ(ergebnis[i].back(), Samel::punkte_differenz(ohne_punkte(ergebnis[i]), daten));
    if (i > 0) {
      EXPECT_LE(ergebnis[i - 1].back(), ergebnis[i].back());
    }
  }
}

TEST_F(SchutelTest, OhneZeitGenauEinKandidatNachDenErsten) {
  struct Fall {
    std::size_t n;
    std::int32_t resultate, tausch, sekunden;
  };
  const std::vector<Fall> faelle = {
      {2, 0, 1, 0}, {2, 1, 2, 0}, {5, 3, 1, 0}, {20, 50, 10, 0}, {30, 7, 0, -5}, {12, 500, 4, 0},
  };
  std::mt19937 zufall(5);
  for (const auto& f : faelle) {
    Gestellte_uhr::kandidaten = 0;
    const auto punkte = test::zufalls_punkte(zufall, f.n, 9);
    const auto daten = daten_aus_punkte(punkte);
    const auto ergebnis = Schutel::schuteln(matrix_aus_punkte(punkte), f.resultate, 0, daten,
                                            f.tausch, f.sekunden, {});
    pruefe_ergebnis(ergebnis, static_cast<std::size_t>(f.resultate) + 1, f.n, daten);
    EXPECT_EQ(Gestellte_uhr::kandidaten, f.resultate + 1);
  }
}

// The search scores its candidates without looking the persons up one by
// one; at the edges of 32-bit arithmetic the scores still wrap as the
// score rule's do.
TEST_F(SchutelTest, PunkteWieDieBewertungAuchAmRand) {
  kandidaten_begrenzen(400);
  const auto daten = daten_aus_punkte({INT_MIN, INT_MAX, 0, -1, 1, 0, INT_MAX, INT_MIN + 1, 7});
  Sitzordnung start = {8, 7, 6, 5, 4, 3, 2, 1, 0};
  start.push_back(Samel::punkte_differenz(start, daten));
  const auto ergebnis = Schutel::schuteln({}, 30, 0, daten, 3, 60, start);
  ASSERT_EQ(ergebnis.size(), 31u);
  for (const auto& ordnung : ergebnis) {
    EXPECT_TRUE(test::ist_permutation(ordnung, 9));
    EXPECT_EQ(ordnung.back(), Samel::punkte_differenz(ohne_punkte(ordnung), daten));
  }
}

TEST_F(SchutelTest, UhrWirdErstNachDenErstenKandidatenGelesen) {
  kandidaten_begrenzen(30);
  const auto punkte = std::vector<std::int32_t>{4, 8, 1, 9, 3, 3};
  Schutel::schuteln(matrix_aus_punkte(punkte), 10, 2, daten_aus_punkte(punkte), 3, 60, {});
  EXPECT_EQ(Gestellte_uhr::kandidaten, 30);
  EXPECT_EQ(Gestellte_uhr::uhr_lesungen, 1 + 20);  // the start, then once per later candidate
}

TEST_F(SchutelTest, WanduhrBegrenztDieSuche) {
  // With the real clock and one second the search ends within two seconds.
  Schutel::uhr_setzen(nullptr);
  const auto punkte = std::vector<std::int32_t>{4, 8, 1, 9, 3, 3, 7, 2};
  const auto ergebnis =
      Schutel::schuteln(matrix_aus_punkte(punkte), 5, 0, daten_aus_punkte(punkte), 2, 1, {});
  EXPECT_EQ(ergebnis.size(), 6u);
  EXPECT_GE(Gestellte_uhr::kandidaten, 6);
}

TEST_F(SchutelTest, LeereStartordnungBeginntMitDerKetteDerErstenFreien) {
  kandidaten_begrenzen(0);
  const auto punkte = std::vector<std::int32_t>{1, 2, 3, 4};
  const auto daten = daten_aus_punkte(punkte);
  // The chain from 0 scores 3, the lowest possible: no candidate beats it
  // and the first place of the result is the chain itself.
  const auto ergebnis = Schutel::schuteln(matrix_aus_punkte(punkte), 1, 0, daten, 1, 0, {});
  EXPECT_EQ(ergebnis.front(), (Sitzordnung{0, 1, 2, 3, 3}));
}

TEST_F(SchutelTest, GegebeneStartordnungZaehltMitIhrerPunktzahl) {
  const auto punkte = std::vector<std::int32_t>{5, 1, 9, 3, 7};
  const auto daten = daten_aus_punkte(punkte);
  // A start order carrying a score no candidate can reach stays first,
  // with the score it came with; the matrix is neither read nor checked.
  const Sitzordnung gut_gemeint = {4, 3, 2, 1, 0, -100};
  auto ergebnis = Schutel::schuteln({}, 3, 99, daten, 2, 0, gut_gemeint);
  ASSERT_EQ(ergebnis.size(), 4u);
  EXPECT_EQ(ergebnis.front(), gut_gemeint);

  // One carrying the worst possible score is displaced by the first
  // candidate of the loop.
  ergebnis = Schutel::schuteln({}, 0, 0, daten, 2, 0, {0, 1, 2, 3, 4, INT_MAX});
  ASSERT_EQ(ergebnis.size(), 1u);
  EXPECT_EQ(ergebnis[0].back(), Samel::punkte_differenz(ohne_punkte(ergebnis[0]), daten));
}

TEST_F(SchutelTest, PersonenTauschen) {
  const auto daten = daten_aus_punkte({3, 5, 8});
  struct Fall {
    Sitzordnung ordnung;
    std::int32_t tausch;
    Sitzordnung erwartet;
  };
  const auto zwei = daten_aus_punkte({3, 5});
  const std::vector<Fall> faelle = {
      {{0, 1}, 1, {1, 0, 2}},                           // two persons: an odd count reverses
      {{0, 1}, 3, {1, 0, 2}},  {{0, 1}, 4, {0, 1, 2}},  // an even one restores
      {{1, 0}, 0, {1, 0, 2}},                           // no exchange: same seats, scored again
      {{1, 0}, -3, {1, 0, 2}},
  };
  for (const auto& f : faelle) {
    std::int32_t punkte = -1;
    EXPECT_EQ(Schutel::personen_tauschen(f.ordnung, zwei, f.tausch, punkte), f.erwartet);
    EXPECT_EQ(punkte, f.erwartet.back());
  }
  std::int32_t punkte = 0;
  const auto kandidat = Schutel::personen_tauschen({2, 0, 1}, daten, 5, punkte);
  EXPECT_TRUE(test::ist_permutation(kandidat, 3));
  EXPECT_EQ(Gestellte_uhr::kandidaten, 6);  // the message loop ran once per step
}

TEST_F(SchutelTest, JederTauschschrittZiehtZweiWerte) {
  std::int32_t punkte = 0;
  Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
  Zufallsquelle::ziehen();
  Zufallsquelle::ziehen();
  const auto nach_zweien = Zufallsquelle::zustand();
  Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
  Schutel::personen_tauschen({0, 1, 2, 3}, daten_aus_punkte({1, 2, 3, 4}), 50, punkte);
  EXPECT_EQ(Zufallsquelle::zustand(), nach_zweien);
}

TEST_F(SchutelTest, GleicherAnfangszustandGibtGleicheKandidaten) {
  kandidaten_begrenzen(400);
  const auto punkte = std::vector<std::int32_t>{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
  const auto matrix = matrix_aus_punkte(punkte);
  const auto daten = daten_aus_punkte(punkte);
  const auto erste = Schutel::schuteln(matrix, 20, 4, daten, 3, 60, {});
  Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
  Gestellte_uhr::kandidaten = 0;
  EXPECT_EQ(Schutel::schuteln(matrix, 20, 4, daten, 3, 60, {}), erste);
  // A later search goes on where the earlier left the sequence.
  Gestellte_uhr::kandidaten = 0;
  EXPECT_NE(Schutel::schuteln(matrix, 20, 4, daten, 3, 60, {}), erste);
}

// The search asked for as a whole is the search with the single values:
// the same orders and the same draws from the random source.
TEST_F(SchutelTest, AuftragGibtDieselbeSuche) {
  const auto punkte = std::vector<std::int32_t>{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
  const auto matrix = matrix_aus_punkte(punkte);
  const auto daten = daten_aus_punkte(punkte);
  Schuettel_auftrag auftrag;
  auftrag.anzahl_tausch = 3;
  auftrag.anzahl_resultate = 20;
  auftrag.start_person = 4;
  auftrag.sekunden = 60;
  for (const Sitzordnung& start :
       {Sitzordnung{}, Sitzordnung{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}}) {
    Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
    kandidaten_begrenzen(400);
    Gestellte_uhr::kandidaten = 0;
    const auto einzeln = Schutel::schuteln(matrix, 20, 4, daten, 3, 60, start);
    const auto zustand = Zufallsquelle::zustand();
    Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
    Gestellte_uhr::kandidaten = 0;
    EXPECT_EQ(Schutel::schuteln(matrix, daten, auftrag, start), einzeln);
    EXPECT_EQ(Zufallsquelle::zustand(), zustand);
  }
}

// The walk does not depend on what is kept: every candidate is made from
// the one before. So the candidates can be made beforehand with the same
// seeds, and the kept list checked against the rule: a candidate scoring
// no worse than the worst kept order displaces it.
TEST_F(SchutelTest, BehaltenNachDerRegel) {
  const auto punkte = std::vector<std::int32_t>{1, 2, 3, 1, 2, 3, 1, 2, 3, 2};
  const auto daten = daten_aus_punkte(punkte);
  const auto matrix = matrix_aus_punkte(punkte);
  for (const std::int32_t resultate : {0, 1, 4, 9}) {
    const int kandidaten = resultate + 60;
    Zufallsquelle::zustand_setzen(12345);
    Sitzordnung aktuell = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    aktuell.push_back(Samel::punkte_differenz(aktuell, daten));
    std::vector<Sitzordnung> erwartet = {aktuell};
    const Sitzordnung start = aktuell;
    for (int k = 0; k < kandidaten; ++k) {
      std::int32_t p = 0;
      aktuell.pop_back();
      aktuell = Schutel::personen_tauschen(aktuell, daten, 2, p);
      if (k < resultate) {
        erwartet.push_back(aktuell);
        if (k + 1 == resultate) erwartet = Schutel::resultate_sortieren(erwartet);
      } else {
        if (k == 0) erwartet = Schutel::resultate_sortieren(erwartet);
        if (p <= erwartet.back().back()) {
          erwartet.back() = aktuell;
          erwartet = Schutel::resultate_sortieren(erwartet);
        }
      }
    }
    Zufallsquelle::zustand_setzen(12345);
    Gestellte_uhr::kandidaten = 0;
    kandidaten_begrenzen(kandidaten);
    EXPECT_EQ(Schutel::schuteln(matrix, resultate, 0, daten, 2, 60, start), erwartet)
        << resultate << " Resultate";
  }
}

// Long searches against the search that counts every candidate's score
// over all seats: the same kept orders and the same draws, whether the
// score follows the exchanges or is counted. The points hold many 0s and
// the ends of the 32-bit range; a given start order carries a score that
// is not its persons', which the first candidate must not build on.
TEST_F(SchutelTest, LangeSuchenWieGanzGezaehlt) {
  struct Fall {
    std::size_t n;
    std::int32_t tausch, resultate;
    int kandidaten;
    bool start_mit_falscher_punktzahl;
  };
  // With 100 and 1000 seats on either side of where the score stops
  // following the exchanges; 9000 seats draw every step anew.
  const std::vector<Fall> faelle = {
      {2, 1, 3, 5000, false},      {3, 2, 10, 5000, true},      {20, 1, 500, 20000, false},
      {20, 1, 5, 20000, true},     {100, 6, 50, 20000, false},  {100, 7, 50, 20000, true},
      {100, 0, 5, 200, true},      {1000, 10, 50, 20000, true}, {1000, 1, 500, 5000, false},
      {1000, 62, 20, 5000, false}, {1000, 63, 20, 5000, true},  {9000, 520, 5, 1000, true},
  };
  const std::vector<std::int32_t> werte = {0, 0, 0, 1, 2, -3, 17, 60, INT_MIN, INT_MAX};
  std::mt19937 zufall(29);
  int folgend = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.n << " Plätze, " << f.tausch << " Tausche");
    folgend += Tauschschritt(f.n, f.tausch).folgt_den_tauschen() ? 1 : 0;
    std::vector<std::int32_t> punkte(f.n);
    std::uniform_int_distribution<std::size_t> wert(0, werte.size() - 1);
    for (auto& p : punkte) p = werte[wert(zufall)];
    const auto daten = daten_aus_punkte(punkte);
    Sitzordnung start;
    if (f.start_mit_falscher_punktzahl) {
      start.resize(f.n);
      std::iota(start.begin(), start.end(), 0);
      std::shuffle(start.begin(), start.end(), zufall);
      const std::int32_t richtig = Samel::punkte_differenz(start, daten);
      start.push_back(richtig > 0 ? richtig - 1000 : richtig + 1000);
    }
    const auto matrix = start.empty() ? matrix_aus_punkte(punkte) : Startmatrix{};
    const auto suchen = [&](auto suche) {
      Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
      Gestellte_uhr::kandidaten = 0;
      auto ergebnis = suche(matrix, f.resultate, 0, daten, f.tausch, 60, start);
      EXPECT_EQ(Gestellte_uhr::kandidaten, f.resultate + f.kandidaten);
      return std::pair{ergebnis, Zufallsquelle::zustand()};
    };
    kandidaten_begrenzen(f.resultate + f.kandidaten);
    const auto neu = suchen([](auto&&... argumente) { return Schutel::schuteln(argumente...); });
    const auto alt = suchen([](auto&&... argumente) {
      return test::wortgetreu_schuteln(argumente..., &Gestellte_uhr::schritt,
                                       &Gestellte_uhr::lesen);
    });
    EXPECT_EQ(neu, alt);
  }
  // Both ways of scoring are among the cases.
  EXPECT_GT(folgend, 0);
  EXPECT_LT(folgend, static_cast<int>(faelle.size()));
}

}  // namespace
}  // namespace merovalquint
