// Speed of the shaking search.
//
// Schuteln: candidates per second of the search loop, next to a bare loop
// that does only what every candidate must do (two draws from the seed
// source, seeding an MT19937, the exchanges, the score). Both run the same
// number of candidates; compare their items_per_second.
//
// Sortieren: the result sort of 501 orders that are sorted but for the
// last, as every kept candidate leaves them, against the literal passes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

#include "Hilfen.h"
#include "Samel_klasse.h"
#include "Schutel_klasse.h"
#include "Wortgetreu.h"
#include "Zufallsquelle.h"

namespace merovalquint {
namespace {

constexpr int kandidaten_je_suche = 200'000;

// A clock that costs a real clock reading but lets the search end after a
// fixed number of candidates.
struct Zaehluhr {
  static inline int kandidaten = 0;
  static void schritt() { ++kandidaten; }
  static std::int64_t lesen() {
    const auto echt = std::chrono::system_clock::now().time_since_epoch().count();
    benchmark::DoNotOptimize(echt);
    return kandidaten >= kandidaten_je_suche ? 4'000'000'000 : 0;
  }
};

struct Aufgabe {
  Startmatrix matrix;
  Personendaten daten;
  std::int32_t resultate;
};

Aufgabe aufgabe(std::size_t n, std::int32_t punkte_bis, std::int32_t resultate) {
  std::mt19937 zufall(1);
  std::uniform_int_distribution<std::int32_t> verteilung(1, punkte_bis);
  std::vector<std::int32_t> punkte(n);
  for (auto& p : punkte) p = verteilung(zufall);
  return {test::matrix_aus_punkte(punkte), test::daten_aus_punkte(punkte), resultate};
}

void BM_Schuteln(benchmark::State& state) {
  const auto a =
      aufgabe(static_cast<std::size_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
              static_cast<std::int32_t>(state.range(2)));
  Schutel::nachrichten_schritt_setzen(&Zaehluhr::schritt);
  Schutel::uhr_setzen(&Zaehluhr::lesen);
  for (auto _ : state) {
    Zaehluhr::kandidaten = 0;
    benchmark::DoNotOptimize(Schutel::schuteln(a.matrix, a.resultate, 0, a.daten, 10, 60, {}));
  }
  Schutel::uhr_setzen(nullptr);
  Schutel::nachrichten_schritt_setzen(nullptr);
  state.SetItemsProcessed(state.iterations() * kandidaten_je_suche);
}

void BM_NurPflichtarbeit(benchmark::State& state) {
  const auto a = aufgabe(static_cast<std::size_t>(state.range(0)),
                         static_cast<std::int32_t>(state.range(1)), 0);
  const auto n = static_cast<std::uint32_t>(a.daten.punkte.size());
  Sitzordnung ordnung(n);
  std::iota(ordnung.begin(), ordnung.end(), 0);
  for (auto _ : state) {
    for (int k = 0; k < kandidaten_je_suche; ++k) {
      Zufallsquelle::ziehen();
      std::mt19937 generator(static_cast<std::uint32_t>(Zufallsquelle::ziehen()));
      for (int t = 0; t < 10; ++t) {
        const auto x = Schutel::position(generator, n);
        auto y = Schutel::position(generator, n);
        while (y == x) y = Schutel::position(generator, n);
        std::swap(ordnung[x], ordnung[y]);
      }
      benchmark::DoNotOptimize(Samel::punkte_differenz(ordnung, a.daten));
    }
  }
  state.SetItemsProcessed(state.iterations() * kandidaten_je_suche);
}

// n, points 1..bis, anzahl_resultate
BENCHMARK(BM_Schuteln)->Args({100, 100, 50})->Args({20, 5, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurPflichtarbeit)->Args({100, 100})->Args({20, 5})->Unit(benchmark::kMillisecond);

// 501 orders of 21 entries, ascending, then a new last order with a random
// score: what the kept list looks like before every sort in the loop.
template <typename Sortieren>
void sortieren_messen(benchmark::State& state, Sortieren sortieren) {
  std::mt19937 zufall(3);
  std::uniform_int_distribution<std::int32_t> punkte(0, 60);
  std::vector<Sitzordnung> liste(501, Sitzordnung(21, 0));
  for (auto& o : liste) o.back() = punkte(zufall);
  liste = Schutel::resultate_sortieren(std::move(liste));
  for (auto _ : state) {
    liste.back().back() = punkte(zufall);
    liste = sortieren(std::move(liste));
    benchmark::DoNotOptimize(liste.data());
  }
}

void BM_SortierenSchnell(benchmark::State& state) {
  sortieren_messen(
      state, [](std::vector<Sitzordnung> l) { return Schutel::resultate_sortieren(std::move(l)); });
}

void BM_SortierenWortgetreu(benchmark::State& state) {
  sortieren_messen(
      state, [](std::vector<Sitzordnung> l) { return test::wortgetreu_sortieren(std::move(l)); });
}

BENCHMARK(BM_SortierenSchnell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortierenWortgetreu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace merovalquint

BENCHMARK_MAIN();
