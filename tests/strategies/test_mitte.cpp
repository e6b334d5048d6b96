/*
 * Checks the placement strategy Mitte against fixed tables and random inputs. platzieren and
 * platzieren_duo each return two seat orders: the first is compared with a Fall's frei and the
 * second with its gegenseitig. Each order lists person indexes followed by its score. The random
 * test requires every order to be a permutation whose last element is the score
 * Samel::punkte_differenz gives, with the start person, or the pair, on the middle seats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Mitte_klasse.h"
#include "Samel_klasse.h"
#include "Strategie_testdaten.h"

namespace merovalquint {
namespace {

using test::daten_aus_punkte;
using test::matrix_aus_punkte;

const std::vector<std::int32_t> sieben_punkte = {10, 20, 30, 40, 50, 60, 70};
// With this matrix and vier_matrix the two orders mostly differ, unlike the point-built cases
// where both are equal.
const Startmatrix fuenf_matrix = {
    {3, 2, 4, 1}, {4, 2, 3, 0}, {4, 3, 1, 0}, {0, 2, 4, 1}, {1, 2, 3, 0}};
const std::vector<std::int32_t> fuenf_punkte = {36, 15, 23, 30, 19};
const Startmatrix vier_matrix = {{2, 1, 3}, {0, 2, 3}, {0, 1, 3}, {1, 0, 2}};
const std::vector<std::int32_t> vier_punkte = {9, 22, 8, 38};

// Expected orders end in their score: seven persons with points 10 to 70 and start 0 seat as 6, 4,
// 2, 0, 1, 3, 5, which gives five steps of 20 and one of 10, so 110.
struct Fall {
  const char* name;
  Startmatrix matrix;
  std::vector<std::int32_t> punkte;
  std::int32_t start;
  std::int32_t zweite;  // -1: single start
  Sitzordnung frei, gegenseitig;
};

TEST(Mitte, PlatzierenNachTabelle) {
  const std::vector<Fall> faelle = {
      {"eine Person", matrix_aus_punkte({4}), {4}, 0, -1, {0, 0}, {0, 0}},
      {"zwei Personen", matrix_aus_punkte({4, 9}), {4, 9}, 1, -1, {1, 0, 5}, {1, 0, 5}},
      {"drei Personen",
       matrix_aus_punkte({10, 11, 13}),
       {10, 11, 13},
       0,
       -1,
       {2, 0, 1, 4},
       {2, 0, 1, 4}},
      {"sieben Personen",
       matrix_aus_punkte(sieben_punkte),
       sieben_punkte,
       0,
       -1,
       {6, 4, 2, 0, 1, 3, 5, 110},
       {6, 4, 2, 0, 1, 3, 5, 110}},
      {"fuenf Personen",
       fuenf_matrix,
       fuenf_punkte,
       0,
       -1,
       {1, 2, 0, 3, 4, 38},
       {1, 4, 0, 3, 2, 34}},
      {"vier Personen", vier_matrix, vier_punkte, 3, -1, {0, 3, 1, 2, 59}, {2, 3, 0, 1, 72}},
  };
  for (const auto& f : faelle) {
    const auto ergebnis = Mitte::platzieren(f.matrix, f.start, daten_aus_punkte(f.punkte));
    ASSERT_EQ(ergebnis.size(), 2u) << f.name;
    EXPECT_EQ(ergebnis[0], f.frei) << f.name;
    EXPECT_EQ(ergebnis[1], f.gegenseitig) << f.name;
  }
}

TEST(Mitte, PlatzierenDuoNachTabelle) {
  const std::vector<Fall> faelle = {
      {"zwei Personen", matrix_aus_punkte({4, 9}), {4, 9}, 0, 1, {1, 0, 5}, {1, 0, 5}},
      {"drei Personen",
       matrix_aus_punkte({10, 11, 13}),
       {10, 11, 13},
       0,
       2,
       {2, 0, 1, 4},
       {2, 0, 1, 4}},
      {"sieben Personen",
       matrix_aus_punkte(sieben_punkte),
       sieben_punkte,
       0,
       1,
       {5, 3, 1, 0, 2, 4, 6, 110},
       {5, 3, 1, 0, 2, 4, 6, 110}},
      {"fuenf Personen, Paar 0 und 3",
       fuenf_matrix,
       fuenf_punkte,
       0,
       3,
       {4, 3, 0, 2, 1, 38},
       {2, 3, 0, 4, 1, 34}},
      {"fuenf Personen, Paar 0 und 2",
       fuenf_matrix,
       fuenf_punkte,
       0,
       2,
       {4, 2, 0, 3, 1, 38},
       {4, 2, 0, 3, 1, 38}},
  };
  for (const auto& f : faelle) {
    const auto ergebnis =
        Mitte::platzieren_duo(f.matrix, f.start, f.zweite, daten_aus_punkte(f.punkte));
    ASSERT_EQ(ergebnis.size(), 2u) << f.name;
    EXPECT_EQ(ergebnis[0], f.frei) << f.name;
    EXPECT_EQ(ergebnis[1], f.gegenseitig) << f.name;
  }
}

TEST(Mitte, LetztenNachVorne) {
  EXPECT_EQ(Mitte::letzten_nach_vorne({1, 2, 3}), (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_EQ(Mitte::letzten_nach_vorne({5}), (std::vector<std::int32_t>{5}));
  EXPECT_TRUE(Mitte::letzten_nach_vorne({}).empty());
  const std::vector<std::int32_t> eingabe = {4, 5, 6, 7};
  Mitte::letzten_nach_vorne(eingabe);
  EXPECT_EQ(eingabe, (std::vector<std::int32_t>{4, 5, 6, 7}));
}

// Searches every element but the last one, the score, so a score equal to a person index is never
// taken for a seat. An absent person gives the size minus one: {1, 0, 5} with person 5 gives 2.
std::size_t stelle_von(const Sitzordnung& ordnung, std::int32_t person) {
  return static_cast<std::size_t>(std::find(ordnung.begin(), ordnung.end() - 1, person) -
                                  ordnung.begin());
}

// Whatever the points: everybody sits once, the score is the order's own,
// and the start sits where the turns put him.
TEST(Mitte, OrdnungenSindVollstaendigUndDieStartSitzeStimmen) {
  std::mt19937 zufall(11);
  for (int runde = 0; runde < 300; ++runde) {
    const std::size_t n = 2 + zufall() % 25;
    const auto punkte = test::zufalls_punkte(zufall, n, runde % 3 ? 4 : 500);
    const auto daten = daten_aus_punkte(punkte);
    const auto matrix = matrix_aus_punkte(punkte);
    const auto start = static_cast<std::int32_t>(zufall() % n);
    // Adds an offset from 1 to n - 1, modulo n, so the second person never equals the start: n =
    // 5, start 3 and an offset of 4 give (3 + 4) % 5 = 2.
    const auto zweite =
        static_cast<std::int32_t>((static_cast<std::size_t>(start) + 1 + zufall() % (n - 1)) % n);
    for (const auto& o : Mitte::platzieren(matrix, start, daten)) {
      ASSERT_TRUE(test::ist_permutation(o, n));
      EXPECT_EQ(o.back(), Samel::punkte_differenz(test::ohne_punkte(o), daten));
      // The start person takes the middle seat, left of centre when n is even: seat 3 of 7, seat 1
      // of 4.
      EXPECT_EQ(stelle_von(o, start), (n - 1) / 2);
    }
    for (const auto& o : Mitte::platzieren_duo(matrix, start, zweite, daten)) {
      ASSERT_TRUE(test::ist_permutation(o, n));
      EXPECT_EQ(o.back(), Samel::punkte_differenz(test::ohne_punkte(o), daten));
      // The pair shares the middle, with the second person just left of the start: seats 2 and 3
      // of 7, seats 0 and 1 of 2.
      EXPECT_EQ(stelle_von(o, zweite), (n - 2) / 2);
      EXPECT_EQ(stelle_von(o, start), (n - 2) / 2 + 1);
    }
  }
}

// In the first turn the first-free rule takes the start person's nearest
// person to the right and the next one to the left.
TEST(Mitte, ErsteRundeBeiErsterFreierRegel) {
  const std::vector<std::int32_t> punkte = {50, 10, 47, 90, 52};
  const auto matrix = matrix_aus_punkte(punkte);
  // Row 0 of the point-built matrix begins with person 4 (52, two away from 50) and then person 2
  // (47, three away), so 4 must sit right of person 0 and 2 left of him.
  const auto o = Mitte::platzieren_frei(matrix, 0, daten_aus_punkte(punkte));
  const auto s = stelle_von(o, 0);
  EXPECT_EQ(o[s + 1], matrix[0][0]);
  EXPECT_EQ(o[s - 1], matrix[0][1]);
}

}  // namespace
}  // namespace merovalquint
