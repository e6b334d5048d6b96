#include <gtest/gtest.h>

#include "Samel_klasse.h"
#include "Sitz_klasse.h"
#include "Strategie_testdaten.h"

namespace merovalquint {
namespace {

using test::daten_aus_punkte;
using test::matrix_aus_punkte;

TEST(Sitz, SetzenNachTabelle) {
  struct Fall {
    std::vector<std::int32_t> punkte;
    std::int32_t start;
    Sitzordnung frei, gegenseitig;
  };
  const std::vector<Fall> faelle = {
      {{10, 12, 11, 20}, 3, {3, 1, 2, 0, 10}, {3, 2, 0, 1, 12}},
      {{10, 12, 11, 20}, 0, {0, 2, 1, 3, 10}, {0, 2, 1, 3, 10}},
      {{1, 2, 4}, 1, {1, 0, 2, 4}, {1, 0, 2, 4}},
      {{1, 2, 4}, 0, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {{0, 0, 0, 0}, 3, {3, 0, 1, 2, 0}, {3, 1, 0, 2, 0}},
      {{5, 0, 7}, 0, {0, 2, 1, 9}, {0, 2, 1, 9}},
      {{5, 0, 7}, 1, {1, 0, 2, 2}, {1, 0, 2, 2}},
      {{7, 1}, 1, {1, 0, 6}, {1, 0, 6}},
      {{9}, 0, {0, 0}, {0, 0}},
  };
  for (const auto& f : faelle) {
    const auto ergebnis =
        Sitz::setzen(matrix_aus_punkte(f.punkte), f.start, daten_aus_punkte(f.punkte));
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0], f.frei) << "Start " << f.start;
    EXPECT_EQ(ergebnis[1], f.gegenseitig) << "Start " << f.start;
  }
}

TEST(Sitz, FreiListe) {
  EXPECT_EQ(Sitz::frei_liste(Startmatrix(3)), (Besetzt{-1, -1, -1}));
  EXPECT_TRUE(Sitz::frei_liste({}).empty());
}

TEST(Sitz, BeideOrdnungenSindVollstaendigUndRichtigBewertet) {
  std::mt19937 zufall(7);
  for (int runde = 0; runde < 200; ++runde) {
    const std::size_t n = 1 + zufall() % 30;
    const auto punkte = test::zufalls_punkte(zufall, n, runde % 2 ? 3 : 1000);
    const auto daten = daten_aus_punkte(punkte);
    const auto start = static_cast<std::int32_t>(zufall() % n);
    for (const auto& ordnung : Sitz::setzen(matrix_aus_punkte(punkte), start, daten)) {
      ASSERT_TRUE(test::ist_permutation(ordnung, n));
      EXPECT_EQ(ordnung.front(), start);
      EXPECT_EQ(ordnung.back(), Samel::punkte_differenz(test::ohne_punkte(ordnung), daten));
    }
  }
}

TEST(Sitz, SetzenLaesstDieEingabenUnveraendert) {
  const auto matrix = matrix_aus_punkte({10, 12, 11, 20});
  const auto daten = daten_aus_punkte({10, 12, 11, 20});
  // The copy is what the call's input is compared with afterwards.
  const auto matrix_vorher = matrix;  // NOLINT(performance-unnecessary-copy-initialization)
  Sitz::setzen(matrix, 2, daten);
  EXPECT_EQ(matrix, matrix_vorher);

  // The marker list given to the mutual chain is the callee's copy.
  Besetzt besetzt = Sitz::frei_liste(matrix);
  Sitz::setzen_gegenseitig(2, matrix, besetzt, daten);
  EXPECT_EQ(besetzt, (Besetzt{-1, -1, -1, -1}));
}

}  // namespace
}  // namespace merovalquint
