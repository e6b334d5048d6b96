#include <gtest/gtest.h>

#include <climits>

#include "Samel_klasse.h"
#include "Strategie_testdaten.h"

namespace merovalquint {
namespace {

using test::daten_aus_punkte;
using test::matrix_aus_punkte;

struct Punkte_fall {
  const char* name;
  std::vector<std::int32_t> punkte;
  std::vector<std::int32_t> ordnung;
  std::int32_t erwartet;
};

TEST(Samel, PunkteDifferenzNachTabelle) {
  const std::vector<Punkte_fall> faelle = {
      {"links null zaehlt nicht", {5, 0, 7}, {0, 1, 2}, 5},
      {"null am anfang", {5, 0, 7}, {1, 0, 2}, 2},
      {"rechts null zaehlt voll", {5, 0, 7}, {2, 1, 0}, 7},
      {"eine person", {5, 0, 7}, {1}, 0},
      {"leere ordnung", {5, 0, 7}, {}, 0},
      {"negative punkte", {-3, 4}, {0, 1}, 7},
      {"alle null", {0, 0, 0}, {2, 0, 1}, 0},
      // 32-bit arithmetic wraps instead of failing: INT_MAX - INT_MIN is -1.
      {"ueberlauf", {INT_MAX, INT_MIN}, {0, 1}, 1},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(Samel::punkte_differenz(fall.ordnung, daten_aus_punkte(fall.punkte)), fall.erwartet)
        << fall.name;
  }
}

TEST(Samel, PunkteDifferenzOhnePunktwertIstEinFehler) {
  EXPECT_THROW(Samel::punkte_differenz({0, 3}, daten_aus_punkte({1, 2})), Eingabe_fehler);
  EXPECT_THROW(Samel::punkte_differenz({-1}, daten_aus_punkte({1, 2})), Eingabe_fehler);
}

TEST(Samel, ErsterFreier) {
  struct Fall {
    std::vector<std::int32_t> liste;
    Besetzt besetzt;
    std::int32_t erwartet;
  };
  const std::vector<Fall> faelle = {
      {{2, 0, 1}, {1, -1, 1}, 1},
      {{2, 0, 1}, {1, 1, 1}, -1},
      {{}, {-1, -1}, -1},
      {{1, 0}, {-1, -1}, 1},
      // Cells naming no person of the run are never free.
      {{7, -4, 2}, {-1, -1, -1}, 2},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(Samel::erster_freier(fall.liste, fall.besetzt), fall.erwartet);
  }
}

TEST(Samel, IstGegenseitigSiehtNurBisZurGrenze) {
  const Startmatrix matrix = {{1, 2, 3}, {2, 3, 0}, {0, 1, 3}, {1, 2, 0}};
  struct Fall {
    std::int32_t person, kandidat, grenze;
    bool erwartet;
  };
  const std::vector<Fall> faelle = {
      {2, 1, 0, true},  // grenze 0: first entry only
      {3, 1, 0, false},   {3, 1, 1, true},   {0, 1, 1, false},
      {0, 1, 2, true},                                          // grenze L-1: whole row
      {0, 1, 3, true},                                          // grenze L: still only the row
      {0, 1, 1000, true}, {2, 1, -1, false}, {0, 9, 2, false},  // no such row
      {0, -1, 2, false},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Samel::ist_gegenseitig(f.person, f.kandidat, f.grenze, matrix), f.erwartet)
        << f.person << " in Zeile " << f.kandidat << " bis " << f.grenze;
  }
}

TEST(Samel, GegenseitigeWahl) {
  const Startmatrix drei = {{1, 2}, {0, 2}, {1, 0}};
  // Only person 2 is free: he is taken from the last position of the row.
  EXPECT_EQ(Samel::gegenseitige_wahl(0, drei, {1, 1, -1}), 2);
  EXPECT_EQ(Samel::gegenseitige_wahl(1, drei, {1, 1, -1}), 2);
  EXPECT_EQ(Samel::gegenseitige_wahl(0, drei, {1, 1, 1}), -1);

  // punkte 10, 12, 11, 20: person 1 is rejected for 3 (3 is not among
  // the first two of row 1), person 2 passes.
  const auto vier = matrix_aus_punkte({10, 12, 11, 20});
  ASSERT_EQ(vier, (Startmatrix{{2, 1, 3}, {2, 0, 3}, {0, 1, 3}, {1, 2, 0}}));
  EXPECT_EQ(Samel::gegenseitige_wahl(3, vier, {-1, -1, -1, 1}), 2);

  // A free person who fails the check is still taken when nobody free
  // follows him in the row.
  EXPECT_EQ(Samel::gegenseitige_wahl(3, vier, {1, -1, 1, 1}), 1);
}

TEST(Samel, SetzenFrei) {
  struct Fall {
    std::vector<std::int32_t> punkte;
    std::int32_t start;
    Sitzordnung erwartet;
  };
  const std::vector<Fall> faelle = {
      {{10, 12, 11, 20}, 3, {3, 1, 2, 0, 10}},
      {{7, 1}, 1, {1, 0, 6}},
      {{7, 1}, 0, {0, 1, 6}},
      {{42}, 0, {0, 0}},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Samel::setzen_frei(matrix_aus_punkte(f.punkte), f.start, daten_aus_punkte(f.punkte)),
              f.erwartet);
  }
}

TEST(Samel, SetzenFreiEndetBeiZeileOhneFreiePerson) {
  // Row 1 names only person 0, so the chain 0, 1 cannot go on.
  const Startmatrix luecke = {{1, 2}, {0}, {0, 1}};
  EXPECT_EQ(Samel::setzen_frei(luecke, 0, daten_aus_punkte({1, 2, 3})), (Sitzordnung{0, 1, 1}));
  EXPECT_THROW(Samel::setzen_frei(luecke, 3, daten_aus_punkte({1, 2, 3})), Eingabe_fehler);
}

}  // namespace
}  // namespace merovalquint
