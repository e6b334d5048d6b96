// Speed of the drawing: the repaint of every figure, the load of a drawing
// file with its repaint, and the reader alone. The sizes step by a factor
// of two, so the reported complexity shows whether the load stays linear
// in the number of figures.
// Usage: bench_zeichnung   (needs no display: it runs on the offscreen platform)
#include <benchmark/benchmark.h>

#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <random>

#include "Anwendung.h"
#include "Stuhl_main.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_datei.h"

namespace merovalquint {
namespace {

std::vector<Zeichnungselement> zufallszeichnung(std::int64_t anzahl) {
  std::mt19937 zufall(4711);
  std::uniform_int_distribution<std::int32_t> x(0, 880), y(0, 620), art(0, 2), dick(1, 8);
  std::vector<Zeichnungselement> figuren(static_cast<std::size_t>(anzahl));
  for (Zeichnungselement& e : figuren) {
    e = {x(zufall), y(zufall), x(zufall), y(zufall), 1, dick(zufall), art(zufall), 0, {}};
  }
  return figuren;
}

// One main window for all runs, with the "Graf" sheet in front and its own
// empty configuration.
struct Umgebung {
  QTemporaryDir konfig;
  QTemporaryDir projekt;
  std::unique_ptr<Tmain_stuhl> fenster;
  Umgebung() {
    qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
    fenster = std::make_unique<Tmain_stuhl>();
    fenster->show();
    fenster->tab_merovalquint->setCurrentIndex(1);
    QCoreApplication::processEvents();
    fenster->projekt_setzen(projekt.filePath(QStringLiteral("Fest.pro")));
  }
};

Umgebung& umgebung() {
  static Umgebung u;
  return u;
}

void BM_ZeichnungZeichnen(benchmark::State& state) {
  Tmain_stuhl& f = *umgebung().fenster;
  f.zeichnung = zufallszeichnung(state.range(0));
  for (auto _ : state) f.zeichnung_zeichnen();
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZeichnungZeichnen)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ZeichnungLaden(benchmark::State& state) {
  Tmain_stuhl& f = *umgebung().fenster;
  f.zeichnung = zufallszeichnung(state.range(0));
  f.zeichnung_speichern();
  for (auto _ : state) {
    state.PauseTiming();
    f.zeichnung.clear();
    state.ResumeTiming();
    f.zeichnung_laden();
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZeichnungLaden)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_DateiLesen(benchmark::State& state) {
  QTemporaryDir ordner;
  const auto datei = zeichnung_dateiname(ordner.filePath(QStringLiteral("F")));
  zeichnung_schreiben(zufallszeichnung(state.range(0)), datei);
  for (auto _ : state) {
    std::vector<Zeichnungselement> ziel;
    zeichnung_anhaengen(datei, ziel);
    benchmark::DoNotOptimize(ziel.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 100,000 figures, the reader's limit, make a file large enough for the
// check that it can be saved again.
BENCHMARK(BM_DateiLesen)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  merovalquint::plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  merovalquint::umgebung().fenster.reset();
  return 0;
}
