// Speed of the drawing, each beside the way it was done before ("Bisher":
// a painter per figure, every figure painted, the repaint of a release
// painting the whole drawing, the reader appending):
// - Zeichnen: a repaint of N figures on a white bitmap;
// - Laden: "Laden Zeichnung" of a file of N figures, read and painted;
//   N steps by a factor of two, so the reported complexity shows whether
//   the load stays linear in the number of figures;
// - Loslassen: the release that ends a drag on a drawing of 10,000 figures,
//   over a tenth of the bitmap and across all of it;
// - Datei_lesen: the reader alone, for the same N;
// - Riesig: opening a file of 100,000 figures of pen width 2147483647,
//   most of them huge ellipses.
// The figures are those of the editor: corners anywhere on the bitmap,
// every kind, widths 1 to 8.
// Usage: bench_zeichnung   (needs no display: it runs on the offscreen platform)
#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <limits>
#include <memory>
#include <random>

#include "Anwendung.h"
#include "Bisheriges_malen.h"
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

// A file of someone else's: every number as large as the reader takes it.
std::vector<Zeichnungselement> riesige_zeichnung(std::int64_t anzahl) {
  std::mt19937 zufall(4711);
  std::uniform_int_distribution<std::int32_t> zahl(std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max());
  std::uniform_int_distribution<std::int32_t> art(0, 5);
  std::vector<Zeichnungselement> figuren(static_cast<std::size_t>(anzahl));
  for (Zeichnungselement& e : figuren) {
    const std::int32_t a = art(zufall);
    e = {zahl(zufall),
         zahl(zufall),
         zahl(zufall),
         zahl(zufall),
         1,
         std::numeric_limits<std::int32_t>::max(),
         a < 4 ? figur::kreis : a - 4,
         0,
         {}};
  }
  return figuren;
}

// One main window for all runs, with the "Graf" sheet in front, its
// bitmap made, and its own empty configuration.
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
    fenster->img_graf->bitmap_anlegen(fenster->img_graf->size());
  }
  QImage weisses_bild() const {
    QImage bild(fenster->img_graf->bitmap().size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
  }
};

Umgebung& umgebung() {
  static Umgebung u;
  return u;
}

void ergebnis(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- repaint --------------------------------------------------------------------

void BM_Zeichnen(benchmark::State& state) {
  Zeichenflaeche& flaeche = *umgebung().fenster->img_graf;
  const auto figuren = zufallszeichnung(state.range(0));
  for (auto _ : state) {
    flaeche.leeren();
    flaeche.figuren_zeichnen(figuren);
  }
  ergebnis(state);
}
BENCHMARK(BM_Zeichnen)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Zeichnen_bisher(benchmark::State& state) {
  QImage bild = umgebung().weisses_bild();
  const auto figuren = zufallszeichnung(state.range(0));
  for (auto _ : state) {
    bild.fill(Qt::white);
    test::Bisheriges_malen(bild).zeichnung_zeichnen(figuren);
  }
  ergebnis(state);
}
BENCHMARK(BM_Zeichnen_bisher)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// ---- loading ----------------------------------------------------------------------

void datei_anlegen(const std::vector<Zeichnungselement>& figuren) {
  Tmain_stuhl& f = *umgebung().fenster;
  f.zeichnung = figuren;
  f.zeichnung_speichern();
}

void laden(benchmark::State& state, const std::vector<Zeichnungselement>& figuren) {
  Tmain_stuhl& f = *umgebung().fenster;
  datei_anlegen(figuren);
  for (auto _ : state) f.act_loadimage->trigger();
  ergebnis(state);
}

void laden_bisher(benchmark::State& state, const std::vector<Zeichnungselement>& figuren) {
  Tmain_stuhl& f = *umgebung().fenster;
  datei_anlegen(figuren);
  const auto datei = zeichnung_dateiname(f.projekt_basis());
  QImage bild = umgebung().weisses_bild();
  for (auto _ : state) {
    std::vector<Zeichnungselement> zeichnung;
    zeichnung_anhaengen(datei, zeichnung);
    test::Bisheriges_malen(bild).zeichnung_zeichnen(zeichnung);
  }
  ergebnis(state);
}

void BM_Laden(benchmark::State& state) { laden(state, zufallszeichnung(state.range(0))); }
BENCHMARK(BM_Laden)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_Laden_bisher(benchmark::State& state) {
  laden_bisher(state, zufallszeichnung(state.range(0)));
}
BENCHMARK(BM_Laden_bisher)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The reader alone.
void BM_Datei_lesen(benchmark::State& state) {
  datei_anlegen(zufallszeichnung(state.range(0)));
  const auto datei = zeichnung_dateiname(umgebung().fenster->projekt_basis());
  for (auto _ : state) {
    std::vector<Zeichnungselement> zeichnung;
    zeichnung_anhaengen(datei, zeichnung);
    benchmark::DoNotOptimize(zeichnung.data());
  }
  ergebnis(state);
}
BENCHMARK(BM_Datei_lesen)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_Riesig_laden(benchmark::State& state) { laden(state, riesige_zeichnung(state.range(0))); }
BENCHMARK(BM_Riesig_laden)->Arg(100000)->Unit(benchmark::kMillisecond);

// Today's way takes about a minute for this: one run is enough.
void BM_Riesig_laden_bisher(benchmark::State& state) {
  laden_bisher(state, riesige_zeichnung(state.range(0)));
}
BENCHMARK(BM_Riesig_laden_bisher)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- a drag's release ---------------------------------------------------------------

void maus(Zeichenflaeche& flaeche, QEvent::Type art, QPoint p, Qt::MouseButton taste,
          Qt::MouseButtons gehalten) {
  QMouseEvent ereignis(art, p, flaeche.mapToGlobal(p), taste, gehalten, Qt::NoModifier);
  QCoreApplication::sendEvent(&flaeche, &ereignis);
}

// A rectangle dragged over a tenth of the bitmap (`ganz` 0) or across
// all of it (1); only the release is timed, the press and the moves
// before it are not.
QPoint ziehen_bis_vor_dem_loslassen(Zeichenflaeche& flaeche, bool ganz) {
  const QPoint start = ganz ? QPoint(0, 0) : QPoint(300, 200);
  const QPoint schritt = ganz ? QPoint(88, 62) : QPoint(28, 20);
  maus(flaeche, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 10; ++i) {
    maus(flaeche, QEvent::MouseMove, start + i * schritt, Qt::NoButton, Qt::LeftButton);
  }
  return start + 10 * schritt;
}

void BM_Loslassen(benchmark::State& state) {
  Tmain_stuhl& f = *umgebung().fenster;
  Zeichenflaeche& flaeche = *f.img_graf;
  const auto figuren = zufallszeichnung(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    f.zeichnung = figuren;
    flaeche.leeren();
    f.zeichnung_zeichnen();
    const QPoint los = ziehen_bis_vor_dem_loslassen(flaeche, state.range(1) != 0);
    state.ResumeTiming();
    maus(flaeche, QEvent::MouseButtonRelease, los, Qt::LeftButton, Qt::NoButton);
  }
  ergebnis(state);
}
BENCHMARK(BM_Loslassen)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// The release as it was: the final figure with a painter of its own, then
// every figure again.
void BM_Loslassen_bisher(benchmark::State& state) {
  QImage bild = umgebung().weisses_bild();
  auto figuren = zufallszeichnung(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    bild.fill(Qt::white);
    test::Bisheriges_malen maler(bild);
    maler.zeichnung_zeichnen(figuren);
    state.ResumeTiming();
    maler.figur_zeichnen(figur::rechteck, {300, 200}, {580, 400});
    figuren.push_back({300, 200, 580, 400, 1, 1, figur::rechteck, 0, {}});
    maler.zeichnung_zeichnen(figuren);
    state.PauseTiming();
    figuren.pop_back();
    state.ResumeTiming();
  }
  ergebnis(state);
}
BENCHMARK(BM_Loslassen_bisher)->Arg(10000)->Unit(benchmark::kMillisecond);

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
