#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Schutel_klasse.h"
#include "Wortgetreu.h"

namespace merovalquint {
namespace {

using Liste = std::vector<Sitzordnung>;
using test::wortgetreu_sortieren;

// Seat order number `kennung` with score `punkte`; the first entry tells
// the orders apart, so ties are visible.
Sitzordnung ordnung(std::int32_t kennung, std::int32_t punkte) { return {kennung, 7, punkte}; }

Liste aus_punkten(const std::vector<std::int32_t>& punkte) {
  Liste liste;
  for (std::size_t i = 0; i < punkte.size(); ++i)
    liste.push_back(ordnung(static_cast<std::int32_t>(i), punkte[i]));
  return liste;
}

std::vector<std::int32_t> kennungen(const Liste& liste) {
  std::vector<std::int32_t> k;
  for (const auto& o : liste) k.push_back(o.front());
  return k;
}

TEST(SchutelSortieren, BeispieleMitGleichstand) {
  struct Fall {
    std::vector<std::int32_t> punkte;
    std::vector<std::int32_t> erwartet;
  };
  const std::vector<Fall> faelle = {
      {{5, 5, 3}, {2, 1, 0}},
      {{3, 5, 5}, {0, 2, 1}},
      {{4, 4}, {0, 1}},
      {{2, 2, 2, 2, 2}, {0, 1, 2, 3, 4}},
      {{9}, {0}},
      {{3, 1, 2}, {1, 2, 0}},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(kennungen(Schutel::resultate_sortieren(aus_punkten(f.punkte))), f.erwartet);
  }
  EXPECT_TRUE(Schutel::resultate_sortieren({}).empty());
}

TEST(SchutelSortieren, UngleichLangeOrdnungenWerdenAbgewiesen) {
  EXPECT_THROW(Schutel::resultate_sortieren({{1, 2, 3}, {1, 2}}), Eingabe_fehler);
  EXPECT_THROW(Schutel::resultate_sortieren({{}, {}}), Eingabe_fehler);
}

std::vector<std::int32_t> zufalls_punkte(std::mt19937& zufall, std::size_t m, std::int32_t bis) {
  std::uniform_int_distribution<std::int32_t> v(-1, bis);
  std::vector<std::int32_t> p(m);
  for (auto& x : p) x = v(zufall);
  return p;
}

// Every kept candidate reaches the sort as an ascending list with one new
// order at its end; that case takes the fast road and must match the
// passes exactly, ties included.
TEST(SchutelSortieren, BisAufDenLetztenSortiertWieDieDurchlaeufe) {
  std::mt19937 zufall(2024);
  for (std::size_t m = 1; m <= 600; ++m) {
    for (const std::int32_t bis : {0, 1, 3, 50}) {
      auto punkte = zufalls_punkte(zufall, m, bis);
      std::sort(punkte.begin(), punkte.end() - 1);
      const auto liste = aus_punkten(punkte);
      ASSERT_EQ(kennungen(Schutel::resultate_sortieren(liste)),
                kennungen(wortgetreu_sortieren(liste)))
          << "m = " << m << ", Punkte bis " << bis;
    }
  }
}

TEST(SchutelSortieren, BeliebigeListenWieDieDurchlaeufe) {
  std::mt19937 zufall(99);
  for (std::size_t m = 1; m <= 600; m += (m < 40 ? 1 : 37)) {
    for (const std::int32_t bis : {0, 2, 1000}) {
      const auto liste = aus_punkten(zufalls_punkte(zufall, m, bis));
      ASSERT_EQ(kennungen(Schutel::resultate_sortieren(liste)),
                kennungen(wortgetreu_sortieren(liste)))
          << "m = " << m;
    }
  }
}

}  // namespace
}  // namespace merovalquint
