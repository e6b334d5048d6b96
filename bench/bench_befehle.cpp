// Speed of the placement commands' own work in the real window.
//
// Schuetteln: candidates per second of the shaking search, today's way (a
// fresh std::mt19937 per swap step, Weg 0) next to the tabulated steps
// (Weg 1), each with no pass of the event loop per candidate
// (Ereignisschleife 0), a full pass (1: for Weg 0 through QCoreApplication
// as the window made it first, for Weg 1 the dispatcher's own iteration)
// and the pass the command sets, which runs only when something waits (2).
// Every search fills its own table of exchanges, so the 200,000-candidate
// search pays for almost all 32,768 fills; a search of a minute makes tens
// of millions of candidates.
// Durchgang: one pass of the event loop with the shown window: through
// QCoreApplication (0), the dispatcher's full iteration (1) and the pass
// that runs only when something waits (2).
// Run it on the offscreen platform and on xcb (under Xvfb) alike: the
// platform's dispatcher is what a full pass costs.
// Seite: building and saving the result page of 501 seat orders of 500
// persons.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

#include "Anwendung.h"
#include "Befehl_ablauf.h"
#include "Hauptfenster.h"
#include "Resultat_seite.h"
#include "Schutel_klasse.h"
#include "Strategie_testdaten.h"
#include "Stuhl_main.h"
#include "Wortgetreu.h"
#include "Zufallsquelle.h"

namespace merovalquint {
namespace {

struct Zaehluhr {
  static inline std::int64_t gelesen = 0;
  static inline std::int64_t halt_nach = 0;
  static std::int64_t lesen() {
    benchmark::DoNotOptimize(std::chrono::system_clock::now());
    return ++gelesen >= halt_nach ? 4'000'000'000 : 0;
  }
};

void kein_schritt() {}

// The pass as the window made it before the platform had its own.
void heutiger_durchgang() {
  QCoreApplication::processEvents();
  if (plattform::hauptfenster_wird_geschlossen()) throw befehl::Suche_beendet{};
}

// A full pass of the platform's dispatcher, as the search made it before
// its pass learned to skip when nothing waits.
void voller_durchgang() {
  QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
  if (plattform::hauptfenster_wird_geschlossen()) throw befehl::Suche_beendet{};
}

using Durchgang = void (*)();

Durchgang durchgang_waehlen(bool neu, std::int64_t art) {
  if (art == 0) return &kein_schritt;
  if (art == 2) return &befehl::nachrichten_einmal;
  return neu ? &voller_durchgang : &heutiger_durchgang;
}

void BM_Schuetteln(benchmark::State& state) {
  const bool neu = state.range(0) != 0;
  const auto n = static_cast<std::size_t>(state.range(1));
  Zaehluhr::halt_nach = state.range(3);
  std::mt19937 zufall(5);
  const auto punkte = test::zufalls_punkte(zufall, n, 60);
  const auto matrix = test::matrix_aus_punkte(punkte);
  const auto daten = test::daten_aus_punkte(punkte);
  const Durchgang schritt = durchgang_waehlen(neu, state.range(2));
  Schutel::nachrichten_schritt_setzen(schritt);
  Schutel::uhr_setzen(&Zaehluhr::lesen);
  Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
  for (auto _ : state) {
    Zaehluhr::gelesen = 0;
    if (neu) {
      benchmark::DoNotOptimize(Schutel::schuteln(matrix, 50, 0, daten, 10, 60, {}));
    } else {
      benchmark::DoNotOptimize(
          test::wortgetreu_schuteln(matrix, 50, 0, daten, 10, 60, {}, schritt, &Zaehluhr::lesen));
    }
  }
  Schutel::uhr_setzen(nullptr);
  Schutel::nachrichten_schritt_setzen(nullptr);
  state.SetItemsProcessed(state.iterations() * Zaehluhr::halt_nach);
}
BENCHMARK(BM_Schuetteln)
    ->ArgNames({"Weg", "n", "Ereignisschleife", "Kandidaten"})
    ->ArgsProduct({{0, 1}, {24}, {0, 1, 2}, {200'000}})
    ->ArgsProduct({{0, 1}, {100}, {0, 1, 2}, {200'000, 2'000'000}})
    ->Unit(benchmark::kMillisecond);

void BM_Durchgang(benchmark::State& state) {
  const Durchgang durchgang = state.range(0) == 0   ? &heutiger_durchgang
                              : state.range(0) == 1 ? &voller_durchgang
                                                    : &befehl::nachrichten_einmal;
  for (auto _ : state) durchgang();
}
BENCHMARK(BM_Durchgang)->ArgName("Art")->Arg(0)->Arg(1)->Arg(2);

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
    befehl::seite_speichern(Tmain_stuhl::resultat_erstellen(ordnungen, "D:\\Feste\\Sommerfest"),
                            datei);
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
