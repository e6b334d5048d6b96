// How long the result browser takes to show a result page, from the call
// that hands it the written file until the first screen of the loaded page
// is drawn, in a window of the main window's size.
//
// Erste_seite: the first page of a run, each measured in a fresh process
// of this program (the engine's start is paid once per process): without
// the engine started beforehand (Vorgestartet 0, as when the page comes
// before the window has started it) and after the window started it once
// it was up (Vorgestartet 1, the program's way).
// Spaetere_seite: every page after the first in the same process, from
// the two seat orders of "Setzen..." up to 501 seat orders of 3000
// persons (10 MB); the page hidden while it loads (Verdeckt 1, the
// browser's way) and, as before, seen while it loads (Verdeckt 0); the
// rows put into blocks that are laid out only near the screen
// (Abschnitte 1, the browser's way) and, as before, one paragraph
// (Abschnitte 0).
//
// Run under a display (Xvfb with openbox, as a user sees the program); a
// child is this program started with --erste-seite.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>

#include "Resultat_seite.h"
#include "Webbrowser.h"

namespace merovalquint {
namespace {

// The page of `anzahl` seat orders of `personen` persons, as the commands
// write it.
QString seite_schreiben(const QTemporaryDir& ordner, std::int64_t personen, std::int64_t anzahl) {
  std::mt19937 zufall(9);
  std::vector<Sitzordnung> ordnungen(static_cast<std::size_t>(anzahl),
                                     Sitzordnung(static_cast<std::size_t>(personen)));
  for (auto& o : ordnungen) {
    std::iota(o.begin(), o.end(), 0);
    std::shuffle(o.begin(), o.end(), zufall);
    o.push_back(static_cast<std::int32_t>(zufall() % 20000));
  }
  QString datei = ordner.filePath(QStringLiteral("Fest_resultat.html"));
  befehl::seite_speichern(befehl::resultat_erstellen(ordnungen, "/home/gast/Feste/Fest"), datei);
  return datei;
}

struct Fenster {
  QWidget oben;
  plattform::Webbrowser* browser = new plattform::Webbrowser;
  Fenster() {
    auto* layout = new QVBoxLayout(&oben);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    oben.resize(890, 803);
    oben.show();
  }
};

bool fertig_abwarten(QWebEngineView* ansicht) {
  QEventLoop schleife;
  bool geladen = false;
  QObject::connect(ansicht, &QWebEngineView::loadFinished, &schleife, [&](bool ok) {
    geladen = ok;
    schleife.quit();
  });
  QTimer::singleShot(300'000, &schleife, &QEventLoop::quit);
  schleife.exec();
  return geladen;
}

// Waits for the frame after the next one: by then the loaded page has been
// laid out and drawn once. The page's own scripts are off; this runs beside
// them, as the browser's own scripts do.
bool gezeichnet_abwarten(QWebEngineView* ansicht) {
  QEventLoop schleife;
  bool gezeichnet = false;
  const QString zeichen = QStringLiteral("gezeichnet");
  QObject::connect(ansicht, &QWebEngineView::titleChanged, &schleife, [&](const QString& titel) {
    if (titel != zeichen) return;
    gezeichnet = true;
    schleife.quit();
  });
  ansicht->page()->runJavaScript(
      QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => "
                     "{ document.title = '%1'; }));")
          .arg(zeichen),
      QWebEngineScript::ApplicationWorld);
  QTimer::singleShot(300'000, &schleife, &QEventLoop::quit);
  schleife.exec();
  return gezeichnet;
}

// Milliseconds until the first screen of the page is drawn; negative when
// it did not load.
double seite_messen(plattform::Webbrowser& browser, const QString& datei, bool verdeckt = true) {
  QElapsedTimer uhr;
  uhr.start();
  browser.navigieren(datei);
  if (!verdeckt) browser.ansicht()->page()->setVisible(true);
  if (!fertig_abwarten(browser.ansicht())) return -1;
  if (!gezeichnet_abwarten(browser.ansicht())) return -1;
  return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// The child: one first page in this fresh process.
int erste_seite(std::int64_t personen, std::int64_t anzahl, bool vorgestartet) {
  QTemporaryDir ordner;
  const QString datei = seite_schreiben(ordner, personen, anzahl);
  Fenster f;
  QCoreApplication::processEvents();
  if (vorgestartet) {
    f.browser->starten();
    if (!fertig_abwarten(f.browser->ansicht())) return 1;
  }
  std::printf("%f\n", seite_messen(*f.browser, datei));
  return 0;
}

void BM_Erste_seite(benchmark::State& state) {
  const QStringList argumente = {QStringLiteral("--erste-seite"), QString::number(state.range(0)),
                                 QString::number(state.range(1)), QString::number(state.range(2))};
  for (auto _ : state) {
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(), argumente);
    kind.waitForFinished(600'000);
    const double ms = kind.readAllStandardOutput().trimmed().toDouble();
    if (kind.exitCode() != 0 || ms <= 0) {
      state.SkipWithError("Die Seite kam nicht an");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
}
BENCHMARK(BM_Erste_seite)
    ->ArgNames({"Personen", "Ordnungen", "Vorgestartet"})
    ->ArgsProduct({{100, 1000}, {2}, {0, 1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Spaetere_seite(benchmark::State& state) {
  QTemporaryDir ordner;
  const QString datei = seite_schreiben(ordner, state.range(0), state.range(1));
  const bool verdeckt = state.range(2) != 0;
  Fenster f;
  f.browser->starten();
  if (state.range(3) == 0) f.browser->ansicht()->page()->scripts().clear();
  if (!fertig_abwarten(f.browser->ansicht()) || seite_messen(*f.browser, datei) < 0) {
    state.SkipWithError("Die Seite kam nicht an");
    return;
  }
  for (auto _ : state) {
    const double ms = seite_messen(*f.browser, datei, verdeckt);
    if (ms < 0) {
      state.SkipWithError("Die Seite kam nicht an");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
}
BENCHMARK(BM_Spaetere_seite)
    ->ArgNames({"Personen", "Ordnungen", "Verdeckt", "Abschnitte"})
    ->ArgsProduct({{100, 1000}, {2}, {1}, {1}})
    ->ArgsProduct({{1000, 3000}, {501}, {0, 1}, {0, 1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  merovalquint::plattform::browser_vorbereiten();
  QApplication anwendung(argc, argv);
  if (argc == 5 && QByteArray(argv[1]) == "--erste-seite") {
    return merovalquint::erste_seite(QByteArray(argv[2]).toLongLong(),
                                     QByteArray(argv[3]).toLongLong(), QByteArray(argv[4]) == "1");
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
