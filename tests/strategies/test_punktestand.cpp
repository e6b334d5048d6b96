// The score followed through exchanges against the score counted anew,
// with points that make the left-hand 0 and the 32-bit wrap matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <utility>

#include "Punktestand.h"
#include "Samel_klasse.h"
#include "Strategie_testdaten.h"

namespace merovalquint {
namespace {

using Tausch = std::pair<std::size_t, std::size_t>;

// The seats of the exchanges one after another, as a swap step's table
// holds them.
std::vector<std::uint16_t> flach(const std::vector<Tausch>& tausche) {
  std::vector<std::uint16_t> paare;
  for (const auto& [a, b] : tausche) {
    paare.push_back(static_cast<std::uint16_t>(a));
    paare.push_back(static_cast<std::uint16_t>(b));
  }
  return paare;
}

// Exchanges `tausche` one after another, each in a step of its own, then
// all of them in one step, checking the score after every step.
void pruefe_folge(const Personendaten& daten, Sitzordnung personen,
                  const std::vector<Tausch>& tausche) {
  // The score starts from a full count over the order, and each check compares it with a recount
  // by Samel::punkte_differenz.
  Punktestand stand(daten.punkte.data());
  stand.zaehlen(personen);
  const Sitzordnung anfang = personen;
  for (std::size_t i = 0; i < tausche.size(); ++i) {
    const Tausch t = tausche[i];
    Sitzordnung erwartet = personen;
    std::swap(erwartet[t.first], erwartet[t.second]);
    // The single-pair overload must both swap the two seats in personen and leave the score a
    // recount would give.
    stand.tauschen(personen.data(), personen.size(), t.first, t.second);
    ASSERT_EQ(personen, erwartet) << "Tausch " << i;
    ASSERT_EQ(stand.wert(), Samel::punkte_differenz(personen, daten)) << "Tausch " << i;
  }
  const Sitzordnung ende = personen;
  personen = anfang;
  // Recounted because stand still holds the score of the final order, not of anfang.
  stand.zaehlen(personen);
  const auto paare = flach(tausche);
  // The batch overload takes the flat seat list and the number of exchanges, not of seats: three
  // pairs pass 3.
  stand.tauschen(personen.data(), personen.size(), paare.data(),
                 static_cast<std::int32_t>(tausche.size()));
  EXPECT_EQ(personen, ende);
  EXPECT_EQ(stand.wert(), Samel::punkte_differenz(personen, daten));
}

TEST(Punktestand, FolgtAusgesuchtenTauschen) {
  struct Fall {
    const char* name;
    std::vector<std::int32_t> punkte;
    std::vector<Tausch> tausche;
  };
  // Zeros matter because a pair whose left person has 0 points adds nothing. Points 3, 0 seated in
  // that order score 3; exchanged, they score 0, as the first case checks.
  const std::vector<std::int32_t> mit_nullen = {0, 7, 0, -4, 9, 0};
  // Extremes where a difference wraps in 32 bits, as INT_MAX against INT_MIN does.
  const std::vector<std::int32_t> am_rand = {INT_MIN, INT_MAX, 0, -1, 1, INT_MAX};
  const std::vector<Fall> faelle = {
      {"zwei Plätze", {3, 0}, {{0, 1}, {1, 0}, {0, 1}}},
      {"drei Plätze", {0, 5, -2}, {{0, 2}, {1, 2}, {0, 1}, {2, 0}, {2, 1}}},
      {"ein Platz mit sich selbst", mit_nullen, {{0, 0}, {3, 3}, {5, 5}, {2, 4}, {4, 4}}},
      {"Nachbarn, beide Richtungen", mit_nullen, {{0, 1}, {2, 1}, {4, 5}, {3, 2}, {5, 4}, {1, 0}}},
      {"zweimal dasselbe Paar", mit_nullen, {{1, 4}, {1, 4}, {4, 1}, {2, 3}, {3, 2}}},
      {"ein Platz mehrmals", mit_nullen, {{2, 0}, {2, 5}, {2, 3}, {1, 2}, {2, 4}, {3, 2}}},
      {"ein Platz dazwischen", mit_nullen, {{0, 2}, {1, 3}, {5, 3}, {4, 2}}},
      {"erster und letzter Platz", mit_nullen, {{0, 5}, {5, 0}, {0, 4}, {1, 5}}},
      {"Überlauf", am_rand, {{0, 1}, {1, 2}, {0, 5}, {3, 4}, {2, 2}, {4, 0}, {5, 1}, {1, 2}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto daten = test::daten_aus_punkte(f.punkte);
    // Each case runs on the identity order and then on its reverse. personen is passed by value,
    // so the reverse acts on the identity order.
    Sitzordnung personen(f.punkte.size());
    std::iota(personen.begin(), personen.end(), 0);
    pruefe_folge(daten, personen, f.tausche);
    std::reverse(personen.begin(), personen.end());
    pruefe_folge(daten, personen, f.tausche);
  }
}

// Long runs of random exchanges, with neighbours and a seat with itself
// drawn far more often than chance would.
TEST(Punktestand, FolgtLangenZufallsfolgen) {
  std::mt19937 zufall(23);
  // Three of ten values are 0 and two are the range ends, so zero left neighbours and wrapping
  // differences come up often.
  const std::vector<std::int32_t> werte = {0, 0, 0, 1, -1, 6, 40, INT_MIN, INT_MAX, -7};
  for (const std::size_t n : {2, 3, 20, 100, 1000}) {
    SCOPED_TRACE(testing::Message() << n << " Plätze");
    std::vector<std::int32_t> punkte(n);
    std::uniform_int_distribution<std::size_t> wert(0, werte.size() - 1);
    for (auto& p : punkte) p = werte[wert(zufall)];
    const auto daten = test::daten_aus_punkte(punkte);
    Sitzordnung personen(n);
    std::iota(personen.begin(), personen.end(), 0);
    std::shuffle(personen.begin(), personen.end(), zufall);
    Punktestand stand(daten.punkte.data());
    stand.zaehlen(personen);
    std::uniform_int_distribution<std::size_t> platz(0, n - 1);
    // Kinds 0 and 1 give a seat with itself and a neighbour, a quarter each; 2 and 3 fall to the
    // default, a random seat.
    std::uniform_int_distribution<int> art(0, 3);
    // A length of 0 hands the batch no exchanges at all.
    std::uniform_int_distribution<int> laenge(0, 12);
    for (int schritt = 0; schritt < 20000; ++schritt) {
      std::vector<Tausch> tausche(static_cast<std::size_t>(laenge(zufall)));
      for (auto& [a, b] : tausche) {
        a = platz(zufall);
        switch (art(zufall)) {
          case 0:
            b = a;
            break;
          case 1:
            // On the last seat the neighbour is the one before; n is at least 2, so a - 1 exists.
            b = a + 1 < n ? a + 1 : a - 1;
            break;
          default:
            b = platz(zufall);
        }
      }
      Sitzordnung erwartet = personen;
      // Applied in order, since a later pair may reuse a seat an earlier one moved.
      for (const auto& [a, b] : tausche) std::swap(erwartet[a], erwartet[b]);
      const auto paare = flach(tausche);
      // The score is never recounted between steps, so any drift carries through all 20000 steps
      // and shows at the next check.
      stand.tauschen(personen.data(), n, paare.data(), static_cast<std::int32_t>(tausche.size()));
      ASSERT_EQ(personen, erwartet) << "Schritt " << schritt;
      ASSERT_EQ(stand.wert(), Samel::punkte_differenz(personen, daten)) << "Schritt " << schritt;
    }
  }
}

}  // namespace
}  // namespace merovalquint
