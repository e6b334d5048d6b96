// Speed of the placement commands' own work in the real window.
//
// Schuetteln: candidates per second of the shaking search with the hook
// the window sets (one pass of the Qt event loop per candidate) against a
// hook that does nothing, for 24 and 100 persons.
// Seite: building and saving the result page of 501 seat orders of 500
// persons.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

#include "Anwendung.h"
#include "Befehl_ablauf.h"
#include "Hilfen.h"
#include "Resultat_seite.h"
#include "Schutel_klasse.h"
#include "Stuhl_main.h"

namespace merovalquint {
namespace {

constexpr int kandidaten_je_suche = 100'000;

struct Zaehluhr {
  static inline int gelesen = 0;
  static std::int64_t lesen() {
    benchmark::DoNotOptimize(std::chrono::system_clock::now());
    return ++gelesen >= kandidaten_je_suche ? 4'000'000'000 : 0;
  }
};

void kein_schritt() {}

void BM_Schuetteln(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const bool mit_schleife = state.range(1) != 0;
  std::mt19937 zufall(5);
  const auto punkte = test::zufalls_punkte(zufall, n, 60);
  const auto matrix = test::matrix_aus_punkte(punkte);
  const auto daten = test::daten_aus_punkte(punkte);
  Schutel::nachrichten_schritt_setzen(mit_schleife ? &befehl::nachrichten_einmal : &kein_schritt);
  Schutel::uhr_setzen(&Zaehluhr::lesen);
  for (auto _ : state) {
    Zaehluhr::gelesen = 0;
    benchmark::DoNotOptimize(Schutel::schuteln(matrix, 50, 0, daten, 10, 60, {}));
  }
  Schutel::uhr_setzen(nullptr);
  state.SetItemsProcessed(state.iterations() * kandidaten_je_suche);
}
BENCHMARK(BM_Schuetteln)
    ->ArgNames({"n", "Ereignisschleife"})
    ->Args({24, 0})
    ->Args({24, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

void BM_Seite(benchmark::State& state) {
  std::mt19937 zufall(9);
  std::vector<Sitzordnung> ordnungen(501, Sitzordnung(500));
  for (auto& o : ordnungen) {
    std::iota(o.begin(), o.end(), 0);
    std::shuffle(o.begin(), o.end(), zufall);
    o.push_back(static_cast<std::int32_t>(zufall() % 20000));
  }
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("Fest_resultat.html");
  for (auto _ : state) {
    seite_speichern(Tmain_stuhl::resultat_erstellen(ordnungen, "D:\\Feste\\Sommerfest"), datei);
  }
}
BENCHMARK(BM_Seite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  merovalquint::plattform::Anwendung anwendung(argc, argv);
  QTemporaryDir konfig;
  qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
  merovalquint::Tmain_stuhl fenster;  // the window whose events each pass serves
  fenster.show();
  QCoreApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
