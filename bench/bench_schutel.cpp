// Speed of the shaking search.
//
// Schuteln: candidates per second of the search with a message step that
// does nothing, in searches of 200,000 and 2,000,000 candidates, three
// ways side by side:
//   Weg 0: a fresh std::mt19937 for every swap step, every score counted
//          over all seats (the search as first built);
//   Weg 1: the tabulated swap steps, every score counted over all seats;
//   Weg 2: the program's search: tabulated steps, the score following the
//          exchanges where that is cheaper.
// Every search fills its own table, so the short search pays for almost
// all 32,768 fills; a real search of a minute or more makes tens of
// millions of candidates. Compare items_per_second.
//
// Sortieren: the result sort of 501 orders that are sorted but for the
// last, as every kept candidate leaves them, against the literal passes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "Schutel_klasse.h"
#include "Strategie_testdaten.h"
#include "Wortgetreu.h"
#include "Zufallsquelle.h"

namespace merovalquint {
namespace {

// A clock that costs a real clock reading but lets the search end after a
// fixed number of candidates.
struct Zaehluhr {
  static inline std::int64_t kandidaten = 0;
  static inline std::int64_t halt_nach = 0;
  static void schritt() { ++kandidaten; }
  static std::int64_t lesen() {
    const auto echt = std::chrono::system_clock::now().time_since_epoch().count();
    benchmark::DoNotOptimize(echt);
    return kandidaten >= halt_nach ? 4'000'000'000 : 0;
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
  const auto weg = state.range(0);
  const auto a =
      aufgabe(static_cast<std::size_t>(state.range(1)), static_cast<std::int32_t>(state.range(2)),
              static_cast<std::int32_t>(state.range(3)));
  const auto tausch = static_cast<std::int32_t>(state.range(4));
  Zaehluhr::halt_nach = state.range(5);
  Schutel::nachrichten_schritt_setzen(&Zaehluhr::schritt);
  Schutel::uhr_setzen(&Zaehluhr::lesen);
  Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
  for (auto _ : state) {
    Zaehluhr::kandidaten = 0;
    switch (weg) {
      case 0:
        benchmark::DoNotOptimize(test::wortgetreu_schuteln(a.matrix, a.resultate, 0, a.daten,
                                                           tausch, 60, {}, &Zaehluhr::schritt,
                                                           &Zaehluhr::lesen));
        break;
      case 1:
        benchmark::DoNotOptimize(test::ganz_gezaehlt_schuteln(a.matrix, a.resultate, 0, a.daten,
                                                              tausch, 60, {}, &Zaehluhr::schritt,
                                                              &Zaehluhr::lesen));
        break;
      default:
        benchmark::DoNotOptimize(
            Schutel::schuteln(a.matrix, a.resultate, 0, a.daten, tausch, 60, {}));
    }
  }
  Schutel::uhr_setzen(nullptr);
  Schutel::nachrichten_schritt_setzen(nullptr);
  state.SetItemsProcessed(state.iterations() * Zaehluhr::halt_nach);
}

BENCHMARK(BM_Schuteln)
    ->ArgNames({"Weg", "n", "bis", "Resultate", "Tausch", "Kandidaten"})
    ->ArgsProduct({{0, 1, 2}, {100}, {100}, {50}, {10}, {200'000, 2'000'000}})
    ->ArgsProduct({{0, 1, 2}, {1000}, {100}, {50}, {10}, {200'000, 2'000'000}})
    ->ArgsProduct({{0, 1, 2}, {20}, {5}, {500}, {10}, {200'000}})
    ->ArgsProduct({{0, 1, 2}, {100}, {100}, {50}, {500}, {200'000}})
    // Where the score just still follows the exchanges.
    ->ArgsProduct({{1, 2}, {100}, {100}, {50}, {6}, {2'000'000}})
    ->ArgsProduct({{1, 2}, {1000}, {100}, {50}, {62}, {2'000'000}})
    ->Unit(benchmark::kMillisecond);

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
