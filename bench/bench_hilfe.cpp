// The help viewer's reading of a damaged or hostile help file, at growing
// sizes: each case should grow in proportion to its input (see the BigO
// lines) and stay far below a second at the largest size a help file may
// have.
//
// Themenname: a topic name of n bytes made of nothing but separators,
// resolved against 500 nested folders. Kontexte: the largest context map
// allowed, n pairs each naming a different offset of a name as long as
// allowed. Inhalt: a contents file of n bytes whose one value is full of
// "&". Paket: a whole packet of n bytes holding these files, read as the
// viewer reads it.
//
// Verzeichnis: the real help file through the viewer's unpacking process,
// until its packet or the message that it is damaged is there: 0 intact,
// 1 its directory page names itself as the next, 2 the same page lists
// no entry besides (the 8 bytes that once kept the message 20 s away).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "Chm_leser.h"
#include "Chm_paket.h"
#include "Chm_system.h"
#include "Hilfe_datei.h"
#include "Hilfe_fehler.h"
#include "Inhaltsverzeichnis.h"
#include "Kontextkarte.h"

using namespace merovalquint::plattform;

namespace {

QByteArray bytes(const std::string& s) { return {s.data(), static_cast<qsizetype>(s.size())}; }

Chm_archiv verschachtelt() {
  Chm_archiv archiv;
  QString tief;
  for (int ebene = 0; ebene < 500; ++ebene) {
    tief += QStringLiteral("/a");
    archiv.hinzufuegen(tief + QStringLiteral("/x.htm"), "x");
  }
  return archiv;
}

// n pairs, the i-th naming the name at offset i of #STRINGS: names of the
// longest length allowed, all overlapping.
std::string feindliche_karte(std::size_t anzahl) { return test::paare(anzahl, 0, 1); }

std::string feindliche_strings(std::size_t paare) {
  std::string strings;
  while (strings.size() < paare + static_cast<std::size_t>(laengster_themenname)) {
    strings += std::string(static_cast<std::size_t>(laengster_themenname) - 11, 'a') + "/x.htm";
    strings.push_back('\0');
  }
  return strings;
}

std::string inhalt(std::size_t groesse) {
  return "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"" +
         std::string(groesse, '&') + "\"></OBJECT></UL>";
}

void Themenname(benchmark::State& state) {
  const Chm_archiv archiv = verschachtelt();
  const QString name = QStringLiteral("/a").repeated(state.range(0) / 2);
  for (auto _ : state) benchmark::DoNotOptimize(thema_finden(archiv, name));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(Themenname)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oN);

void Kontexte(benchmark::State& state) {
  const auto paare = static_cast<std::size_t>(state.range(0));
  Chm_archiv archiv = verschachtelt();
  archiv.hinzufuegen(QStringLiteral("/#IVB"), bytes(feindliche_karte(paare)));
  archiv.hinzufuegen(QStringLiteral("/#STRINGS"), bytes(feindliche_strings(paare)));
  for (auto _ : state) benchmark::DoNotOptimize(kontexte_lesen(archiv));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(Kontexte)
    ->RangeMultiplier(4)
    ->Range(1024, meiste_kontexte)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void Inhalt(benchmark::State& state) {
  const QByteArray hhc = bytes(inhalt(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(inhaltsverzeichnis_lesen(hhc));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(Inhalt)->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Complexity(benchmark::oN);

void Paket(benchmark::State& state) {
  const auto groesse = static_cast<std::size_t>(state.range(0));
  const std::size_t paare = std::min(groesse / 32, meiste_kontexte);
  std::string paket(paket::kennung);
  paket += paket::eintrag("/a.htm", "<p>A</p>") + paket::eintrag("/#IVB", feindliche_karte(paare)) +
           paket::eintrag("/#STRINGS", feindliche_strings(paare)) +
           paket::eintrag("/toc.hhc", inhalt(groesse / 2)) + paket::schluss();
  const QByteArray bytes_ = bytes(paket);
  for (auto _ : state) {
    auto archiv = paket::lesen(bytes_);
    benchmark::DoNotOptimize(Hilfe_datei::aus_archiv(std::move(*archiv), QStringLiteral("h.chm")));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(Paket)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

QByteArray verzeichnis_verbogen(int art) {
  QFile echt(QStringLiteral(MEROVALQUINT_HILFEDATEI));
  if (!echt.open(QIODevice::ReadOnly)) return {};
  QByteArray datei = echt.readAll();
  const qsizetype pmgl = datei.indexOf("PMGL");
  if (art >= 1) datei.replace(pmgl + 0x10, 4, QByteArray(4, '\0'));
  if (art >= 2) datei.replace(pmgl + 0x04, 4, QByteArray::fromStdString(test::zahl32(4096 - 0x14)));
  return datei;
}

void Verzeichnis(benchmark::State& state) {
  QTemporaryDir ordner;
  QFile datei(ordner.filePath(QStringLiteral("h.chm")));
  if (!datei.open(QIODevice::WriteOnly)) state.SkipWithError("kein Ordner");
  datei.write(verzeichnis_verbogen(static_cast<int>(state.range(0))));
  datei.close();
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(
          chm_auspacken_lassen(datei.fileName(), QStringLiteral(MEROVALQUINT_HILFEPROGRAMM)));
    } catch (const Hilfe_fehler&) {
      // The damaged file is refused: that refusal is what is measured.
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(Verzeichnis)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
