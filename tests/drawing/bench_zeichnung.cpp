// Speed of the drawing, each beside the way it was done before ("Bisher":
// a painter per figure, every figure painted, the repaint of a release
// painting the whole drawing, the reader appending):
// - Zeichnen: a repaint of N figures on a white bitmap;
// - Laden: "Laden Zeichnung" of a file of N figures, read and painted;
//   N steps by a factor of two, so the reported complexity shows whether
//   the load stays linear in the number of figures;
// - Loslassen: the release that ends a drag on a drawing of 10,000 figures,
//   for a line, a rectangle and an ellipse, dragged over a tenth of the
//   bitmap, across all of it in a few steps, and across it as a hand
//   drags, with many moves;
// - Datei_lesen: the reader alone, for the same N;
// - Riesig: opening a file of 100,000 figures of pen width 2147483647,
//   most of them huge ellipses;
// - Erstes_lesen: the reader's first run in a fresh process, as when the
//   program opens a festivity, for N figures and for one figure with a
//   name of 60 MB: each iteration starts this program anew to read the
//   file once, beside the former reader through the tree and an empty
//   drawing ("Leer", the price of starting the process). "spitze_MB" is
//   the child's peak resident memory.
// The figures are those of the editor: corners anywhere on the bitmap,
// every kind, widths 1 to 8.
// Usage: bench_zeichnung   (needs no display: it runs on the offscreen platform)
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QMouseEvent>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "Anwendung.h"
#include "Bisheriges_malen.h"
#include "Zeichenflaeche.h"
#include "Zeichentisch.h"
#include "Zeichnung_baum.h"
#include "Zeichnung_datei.h"
#include "Zeichnung_editor.h"

namespace merovalquint {
namespace {

std::vector<zeichnen::Zeichnungselement> zufallszeichnung(std::int64_t anzahl) {
  std::mt19937 zufall(4711);
  std::uniform_int_distribution<std::int32_t> x(0, 880), y(0, 620), art(0, 2), dick(1, 8);
  std::vector<zeichnen::Zeichnungselement> figuren(static_cast<std::size_t>(anzahl));
  for (zeichnen::Zeichnungselement& e : figuren) {
    e = {x(zufall), y(zufall), x(zufall), y(zufall), 1, dick(zufall), art(zufall), 0, {}};
  }
  return figuren;
}

// A file of someone else's: every number as large as the reader takes it.
std::vector<zeichnen::Zeichnungselement> riesige_zeichnung(std::int64_t anzahl) {
  std::mt19937 zufall(4711);
  std::uniform_int_distribution<std::int32_t> zahl(std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max());
  std::uniform_int_distribution<std::int32_t> art(0, 5);
  std::vector<zeichnen::Zeichnungselement> figuren(static_cast<std::size_t>(anzahl));
  for (zeichnen::Zeichnungselement& e : figuren) {
    const std::int32_t a = art(zufall);
    e = {zahl(zufall),
         zahl(zufall),
         zahl(zufall),
         zahl(zufall),
         1,
         std::numeric_limits<std::int32_t>::max(),
         a < 4 ? zeichnen::figur::kreis : a - 4,
         0,
         {}};
  }
  return figuren;
}

// One window of the editor for all runs, with its bitmap made at the size
// the main window's "Graf" sheet has on the offscreen screen, so that the
// figures compare with runs on the main window.
struct Umgebung {
  QTemporaryDir projekt;
  std::unique_ptr<test::Zeichentisch> fenster;
  Umgebung() {
    fenster = std::make_unique<test::Zeichentisch>();
    fenster->show();
    QCoreApplication::processEvents();
    fenster->basis = projekt.filePath(QStringLiteral("Fest"));
    fenster->flaeche->bitmap_anlegen({792, 604});
  }
  QImage weisses_bild() const {
    QImage bild(fenster->flaeche->bitmap().size(), QImage::Format_RGB32);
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
  zeichnen::Zeichenflaeche& flaeche = *umgebung().fenster->flaeche;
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

void datei_anlegen(const std::vector<zeichnen::Zeichnungselement>& figuren) {
  test::Zeichentisch& f = *umgebung().fenster;
  f.zeichnung = figuren;
  zeichnen::zeichnung_speichern(f);
}

void laden(benchmark::State& state, const std::vector<zeichnen::Zeichnungselement>& figuren) {
  test::Zeichentisch& f = *umgebung().fenster;
  datei_anlegen(figuren);
  for (auto _ : state) f.aktion("act_loadimage")->trigger();
  ergebnis(state);
}

void laden_bisher(benchmark::State& state,
                  const std::vector<zeichnen::Zeichnungselement>& figuren) {
  test::Zeichentisch& f = *umgebung().fenster;
  datei_anlegen(figuren);
  const auto datei = zeichnen::zeichnung_dateiname(f.basis);
  QImage bild = umgebung().weisses_bild();
  for (auto _ : state) {
    std::vector<zeichnen::Zeichnungselement> zeichnung;
    zeichnen::zeichnung_anhaengen(datei, zeichnung);
    test::Bisheriges_malen(bild).zeichnung_zeichnen(zeichnung);
  }
  ergebnis(state);
}

// The numbers of figures of the load and the reader, the same for each
// so that they compare; each twice the one before.
void dateigroessen(benchmark::internal::Benchmark* b) {
  for (std::int64_t n = 6250; n <= 100000; n *= 2) b->Arg(n);
  b->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void BM_Laden(benchmark::State& state) { laden(state, zufallszeichnung(state.range(0))); }
BENCHMARK(BM_Laden)->Apply(dateigroessen);

void BM_Laden_bisher(benchmark::State& state) {
  laden_bisher(state, zufallszeichnung(state.range(0)));
}
BENCHMARK(BM_Laden_bisher)->Apply(dateigroessen);

// The reader alone.
void BM_Datei_lesen(benchmark::State& state) {
  datei_anlegen(zufallszeichnung(state.range(0)));
  const auto datei = zeichnen::zeichnung_dateiname(umgebung().fenster->basis);
  for (auto _ : state) {
    std::vector<zeichnen::Zeichnungselement> zeichnung;
    zeichnen::zeichnung_anhaengen(datei, zeichnung);
    benchmark::DoNotOptimize(zeichnung.data());
  }
  ergebnis(state);
}
BENCHMARK(BM_Datei_lesen)->Apply(dateigroessen);

void BM_Riesig_laden(benchmark::State& state) { laden(state, riesige_zeichnung(state.range(0))); }
BENCHMARK(BM_Riesig_laden)->Arg(100000)->Unit(benchmark::kMillisecond);

// Today's way takes about a minute for this: one run is enough.
void BM_Riesig_laden_bisher(benchmark::State& state) {
  laden_bisher(state, riesige_zeichnung(state.range(0)));
}
BENCHMARK(BM_Riesig_laden_bisher)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- a drag's release ---------------------------------------------------------------

void maus(zeichnen::Zeichenflaeche& flaeche, QEvent::Type art, QPoint p, Qt::MouseButton taste,
          Qt::MouseButtons gehalten) {
  QMouseEvent ereignis(art, p, flaeche.mapToGlobal(p), taste, gehalten, Qt::NoModifier);
  QCoreApplication::sendEvent(&flaeche, &ereignis);
}

// The ways a drag goes, the second argument of the release's benchmarks.
enum Weg : std::int64_t {
  zehntel = 0,    // ten even steps over a tenth of the bitmap
  diagonale = 1,  // ten even steps from corner to corner
  hand = 2,       // corner to corner as a hand moves the mouse: many moves, slow at
                  // both ends, swaying, trembling, a little beyond the end and back
};

// The press point and every point the mouse moves to; the last is where
// it is released.
std::vector<QPoint> weg_punkte(std::int64_t weg) {
  std::vector<QPoint> punkte;
  if (weg == zehntel || weg == diagonale) {
    const QPoint start = weg == diagonale ? QPoint(0, 0) : QPoint(300, 200);
    const QPoint schritt = weg == diagonale ? QPoint(88, 62) : QPoint(28, 20);
    for (int i = 0; i <= 10; ++i) punkte.push_back(start + i * schritt);
    return punkte;
  }
  std::mt19937 zufall(99);
  std::uniform_int_distribution<int> zittern(-2, 2);
  const double x0 = 12, y0 = 9, x1 = 868, y1 = 608;
  const int anzahl = 150;
  for (int i = 0; i <= anzahl; ++i) {
    const double t = static_cast<double>(i) / anzahl;
    const double s = t * t * (3 - 2 * t);  // slow at both ends
    const double quer = 30 * std::sin(3 * std::numbers::pi * t);
    const double x = x0 + s * (x1 - x0) + quer * 0.58 + zittern(zufall);
    const double y = y0 + s * (y1 - y0) - quer * 0.81 + zittern(zufall);
    punkte.emplace_back(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  }
  for (int i = 1; i <= 4; ++i) punkte.push_back(punkte.back() + QPoint(4, 3));
  for (int i = 1; i <= 4; ++i) punkte.push_back(punkte.back() - QPoint(4, 3));
  return punkte;
}

// A drag of the kind `art` along the way, up to the moment before the release.
void ziehen_bis_vor_dem_loslassen(test::Zeichentisch& f, std::int32_t art,
                                  const std::vector<QPoint>& punkte) {
  zeichnen::Zeichenflaeche& flaeche = *f.flaeche;
  f.werkzeug_setzen(art);
  maus(flaeche, QEvent::MouseButtonPress, punkte.front(), Qt::LeftButton, Qt::LeftButton);
  for (std::size_t i = 1; i < punkte.size(); ++i) {
    maus(flaeche, QEvent::MouseMove, punkte[i], Qt::NoButton, Qt::LeftButton);
  }
}

// Only the release is timed, the press and the moves before it are not.
// Arguments: the number of figures, the dragged kind (0 line, 1 rectangle,
// 2 ellipse), the way.
void BM_Loslassen(benchmark::State& state) {
  test::Zeichentisch& f = *umgebung().fenster;
  zeichnen::Zeichenflaeche& flaeche = *f.flaeche;
  const auto figuren = zufallszeichnung(state.range(0));
  const auto art = static_cast<std::int32_t>(state.range(1));
  const auto punkte = weg_punkte(state.range(2));
  for (auto _ : state) {
    state.PauseTiming();
    f.zeichnung = figuren;
    flaeche.leeren();
    zeichnen::zeichnung_zeichnen(f);
    ziehen_bis_vor_dem_loslassen(f, art, punkte);
    state.ResumeTiming();
    maus(flaeche, QEvent::MouseButtonRelease, punkte.back(), Qt::LeftButton, Qt::NoButton);
  }
  f.werkzeug_setzen(zeichnen::figur::rechteck);
  ergebnis(state);
}

void alle_zuege(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "art", "weg"});
  for (std::int64_t art : {0, 1, 2}) {
    for (std::int64_t weg : {zehntel, diagonale, hand}) b->Args({10000, art, weg});
  }
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Loslassen)->Apply(alle_zuege);

// The release as it was: the final figure with a painter of its own, then
// every figure again. The previews before it are painted the same way,
// untimed.
void BM_Loslassen_bisher(benchmark::State& state) {
  QImage bild = umgebung().weisses_bild();
  auto figuren = zufallszeichnung(state.range(0));
  const auto art = static_cast<std::int32_t>(state.range(1));
  const auto punkte = weg_punkte(state.range(2));
  const QPoint start = punkte.front(), ende = punkte.back();
  for (auto _ : state) {
    state.PauseTiming();
    bild.fill(Qt::white);
    test::Bisheriges_malen maler(bild);
    maler.zeichnung_zeichnen(figuren);
    for (std::size_t i = 1; i < punkte.size(); ++i) {
      maler.farbe_setzen(Qt::white);
      maler.figur_zeichnen(art, start, punkte[i - 1]);
      maler.farbe_setzen(Qt::black);
      maler.breite_setzen(1);
      maler.figur_zeichnen(art, start, punkte[i]);
    }
    state.ResumeTiming();
    maler.figur_zeichnen(art, start, ende);
    figuren.push_back({start.x(), start.y(), ende.x(), ende.y(), 1, 1, art, 0, {}});
    maler.zeichnung_zeichnen(figuren);
    state.PauseTiming();
    figuren.pop_back();
    state.ResumeTiming();
  }
  ergebnis(state);
}
BENCHMARK(BM_Loslassen_bisher)->Apply(alle_zuege);

// ---- the first read in a fresh process ---------------------------------------------

// The child's peak resident memory in kB, of its own image alone: what the
// system counts for a child includes the parent it was started from.
long spitze_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string zeile; std::getline(status, zeile);) {
    if (zeile.starts_with("VmHWM:")) return std::stol(zeile.substr(6));
  }
  return 0;
}

// The child's part: reads the file once, the way named, notes its peak
// memory in `bericht` and ends.
int als_kind_lesen(const char* weg, const char* datei, const char* bericht) {
  std::vector<zeichnen::Zeichnungselement> zeichnung;
  try {
    if (std::strcmp(weg, "bisher") == 0) {
      zeichnung_baum::anhaengen(datei, zeichnung);
    } else {
      zeichnen::zeichnung_anhaengen(datei, zeichnung);
    }
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "%s\n", fehler.what());
    return 1;
  }
  std::ofstream(bericht) << spitze_kb();
  return 0;
}

extern "C" char** environ;

// Wall time from the start of the child to its end, and its peak memory.
void im_kind_lesen(benchmark::State& state, const std::string& weg, const std::string& datei) {
  const std::string programm = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string a0 = programm, a1 = "--kind-lesen", a2 = weg, a3 = datei, a4 = datei + ".spitze";
  char* argumente[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
  double spitze = 0;
  for (auto _ : state) {
    const auto anfang = std::chrono::steady_clock::now();
    pid_t kind = 0;
    if (posix_spawn(&kind, programm.c_str(), nullptr, nullptr, argumente, environ) != 0) {
      state.SkipWithError("das Kind startet nicht");
      break;
    }
    int status = 0;
    waitpid(kind, &status, 0);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("das Kind scheiterte");
    long kb = 0;
    std::ifstream(a4) >> kb;
    spitze = static_cast<double>(kb) / 1024.0;
  }
  state.counters["spitze_MB"] = spitze;
}

std::string erstes_lesen_datei(std::int64_t art) {
  static QTemporaryDir ordner;
  std::string datei =
      (ordner.path() + "/f" + QString::number(art) + "_zeichnung.xml").toStdString();
  if (!std::filesystem::exists(datei)) {
    std::vector<zeichnen::Zeichnungselement> figuren;
    if (art > 0) figuren = zufallszeichnung(art);
    constexpr std::size_t sechzig_mb = 60'000'000;
    if (art == -1) figuren = {{1, 2, 3, 4, 1, 1, 0, 0, std::string(sechzig_mb, 'n')}};
    if (art == -2) {
      std::string umlaute;
      umlaute.reserve(sechzig_mb);
      while (umlaute.size() < sechzig_mb) umlaute += "\xc3\xa4";  // "ä"
      figuren = {{1, 2, 3, 4, 1, 1, 0, 0, std::move(umlaute)}};
    }
    zeichnen::zeichnung_schreiben(figuren, datei);
  }
  return datei;
}

// N figures, 0 for the empty drawing, -1 for one figure of a 60 MB name,
// -2 for the same of umlauts.
void erstes_lesen_faelle(benchmark::internal::Benchmark* b) {
  b->ArgName("figuren");
  for (const std::int64_t n : {0, 10000, 100000, -1, -2}) b->Arg(n);
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}

void BM_Erstes_lesen(benchmark::State& state) {
  im_kind_lesen(state, "strom", erstes_lesen_datei(state.range(0)));
}
BENCHMARK(BM_Erstes_lesen)->Apply(erstes_lesen_faelle);

void BM_Erstes_lesen_bisher(benchmark::State& state) {
  im_kind_lesen(state, "bisher", erstes_lesen_datei(state.range(0)));
}
BENCHMARK(BM_Erstes_lesen_bisher)->Apply(erstes_lesen_faelle);

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--kind-lesen") == 0)
    return merovalquint::als_kind_lesen(argv[2], argv[3], argv[4]);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  merovalquint::plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  merovalquint::umgebung().fenster.reset();
  return 0;
}
