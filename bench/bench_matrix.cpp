// The start matrix: its file and its construction.
//
// Matrixdatei: writing and reading the matrix of 1000 and 2000 persons
// through the program's matrix file functions, which stream the file,
// next to the former way through the whole document tree ("bisher",
// tests/persons/Matrix_baum.h), pugixml building, saving and parsing the
// same document on its own, and, as the yardstick, the same bytes copied
// with plain reads and writes and synced ("Kopie"). The counters give the
// peak of memory in use during one call (the C++ heap and pugixml's
// allocations) against the file's size and against the matrix's own four
// bytes a cell.
//
// Aufbau: Matrix::erstellen for 300, 1000 and 2000 persons with its
// progress window shown (offscreen), next to the same rows built with the
// window hidden, where the bars keep their positions but paint nothing.
// The difference is what showing the progress costs; "bilder" counts the
// pictures the two bars painted, and Bild_eines_Balkens gives the price of
// one. Each runs twice: "Sortieren" is the construction as it is,
// "Durchgaenge" the former n - 1 bubble-sort passes per row that it must
// match (tests/persons/Matrix_durchgaenge.h).
//
// Pruefung: the fit check of a matrix read for 2000 persons, its shape
// alone next to its shape and its order by the points.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QString>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "Fortschrittsbalken.h"
#include "Matrix_baum.h"
#include "Matrix_datei.h"
#include "Matrix_dlg.h"
#include "Matrix_durchgaenge.h"
#include "Matrix_klasse.h"
#include "Pruefung.h"

// ---- memory in use -------------------------------------------------------------

namespace {

std::atomic<std::int64_t> belegt{0};
std::atomic<std::int64_t> spitze{0};

constexpr std::size_t kopf = 16;  // keeps the block's alignment

void* holen(std::size_t groesse) {
  auto* block = static_cast<unsigned char*>(std::malloc(groesse + kopf));
  if (block == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = groesse;
  const std::int64_t jetzt = belegt += static_cast<std::int64_t>(groesse);
  std::int64_t bisher = spitze.load();
  while (jetzt > bisher && !spitze.compare_exchange_weak(bisher, jetzt)) {
  }
  return block + kopf;
}

void freigeben(void* zeiger) {
  if (zeiger == nullptr) return;
  auto* block = static_cast<unsigned char*>(zeiger) - kopf;
  belegt -= static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t groesse) {
  if (void* p = holen(groesse)) return p;
  throw std::bad_alloc();
}
void operator delete(void* zeiger) noexcept { freigeben(zeiger); }
void operator delete(void* zeiger, std::size_t) noexcept { freigeben(zeiger); }

namespace merovalquint {
namespace {

// Peak use above what was in use when it started.
class Spitzenmessung {
 public:
  Spitzenmessung() : basis_(belegt.load()) { spitze = basis_; }
  double megabyte() const { return static_cast<double>(spitze.load() - basis_) / 1e6; }

 private:
  std::int64_t basis_;
};

std::filesystem::path arbeitsordner() {
  static const std::filesystem::path ordner = [] {
    std::string muster = (std::filesystem::temp_directory_path() / "bench_matrix_XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr) std::abort();
    return std::filesystem::path(muster);
  }();
  return ordner;
}

QString q(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

std::string datei_inhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Rows of random other persons: the digits of the cells vary as in a real
// matrix.
const Startmatrix& matrix(std::int64_t personen) {
  static std::map<std::int64_t, Startmatrix> fertig;
  auto& m = fertig[personen];
  if (m.empty()) {
    std::mt19937 zufall(7);
    m.resize(static_cast<std::size_t>(personen));
    for (std::int64_t i = 0; i < personen; ++i) {
      auto& zeile = m[static_cast<std::size_t>(i)];
      for (std::int32_t k = 0; k < personen; ++k)
        if (k != i) zeile.push_back(k);
      std::shuffle(zeile.begin(), zeile.end(), zufall);
    }
  }
  return m;
}

std::vector<std::string> tags(std::int64_t personen) {
  std::vector<std::string> namen;
  for (std::int64_t k = 0; k + 1 < personen; ++k) namen.push_back("Nachbar" + std::to_string(k));
  return namen;
}

// The file of n persons as the writer writes it, made once.
std::filesystem::path geschriebene_datei(std::int64_t personen) {
  auto datei = arbeitsordner() / ("vorlage_" + std::to_string(personen) + ".xml");
  if (!std::filesystem::exists(datei))
    personen::matrixdatei::schreiben(q(datei), static_cast<std::int32_t>(personen),
                                     matrix(personen));
  return datei;
}

void dateizaehler(benchmark::State& state, const std::filesystem::path& datei, double megabyte) {
  const double groesse = static_cast<double>(std::filesystem::file_size(datei)) / 1e6;
  const auto n = static_cast<double>(state.range(0));
  state.counters["datei_MB"] = groesse;
  state.counters["spitze_MB"] = megabyte;
  state.counters["spitze_je_datei"] = megabyte / groesse;
  state.counters["spitze_je_matrix"] = megabyte / (n * (n - 1) * 4 / 1e6);
}

// The yardstick: the same bytes copied with plain reads and writes into a
// new file, synced to the disk as the program's saves are.
void BM_Matrixdatei_Kopie(benchmark::State& state) {
  const auto quelle = geschriebene_datei(state.range(0));
  const auto ziel = arbeitsordner() / "kopie_matrix.xml";
  std::vector<char> puffer(std::size_t{1} << 20);
  for (auto _ : state) {
    const int ein = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
    const int aus = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (::ssize_t n = 0; (n = ::read(ein, puffer.data(), puffer.size())) > 0;) {
      if (::write(aus, puffer.data(), static_cast<std::size_t>(n)) != n)
        state.SkipWithError("Kopie unvollständig");
    }
    ::fsync(aus);
    ::close(aus);
    ::close(ein);
  }
  dateizaehler(state, ziel, 0);
}

// Times `schreiber` writing the matrix of state.range(0) persons to the
// file `name` in the working folder, with the peak memory of a write.
template <typename Schreiber>
std::filesystem::path schreiben_messen(benchmark::State& state, const char* name,
                                       Schreiber schreiber) {
  const std::int64_t n = state.range(0);
  auto datei = arbeitsordner() / name;
  double megabyte = 0;
  for (auto _ : state) {
    Spitzenmessung messung;
    schreiber(q(datei), static_cast<std::int32_t>(n), matrix(n));
    megabyte = messung.megabyte();
  }
  dateizaehler(state, datei, megabyte);
  return datei;
}

void BM_Matrixdatei_schreiben(benchmark::State& state) {
  schreiben_messen(state, "schicht_matrix.xml", &personen::matrixdatei::schreiben);
}

// The former writer: the whole document as a tree, then saved at once.
void BM_Matrixdatei_schreiben_bisher(benchmark::State& state) {
  const auto datei = schreiben_messen(state, "bisher_matrix.xml", &matrix_baum::schreiben);
  if (datei_inhalt(datei) != datei_inhalt(geschriebene_datei(state.range(0))))
    state.SkipWithError("der Schreiber schreibt andere Bytes als bisher");
}

void BM_Matrixdatei_schreiben_pugixml(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  const auto datei = arbeitsordner() / "pugixml_matrix.xml";
  const auto namen = tags(n);
  double megabyte = 0;
  for (auto _ : state) {
    Spitzenmessung messung;
    pugi::xml_document dokument;
    pugi::xml_node wurzel = dokument.append_child("StartMatrix");
    for (std::int64_t i = 0; i < n; ++i) {
      pugi::xml_node person = wurzel.append_child("Person");
      person.append_attribute("Nummer").set_value(i);
      const auto& zeile = matrix(n)[static_cast<std::size_t>(i)];
      for (std::size_t k = 0; k < namen.size(); ++k)
        person.append_child(namen[k].c_str()).text().set(zeile[k]);
    }
    if (!dokument.save_file(datei.c_str(), "", pugi::format_raw | pugi::format_no_declaration))
      state.SkipWithError("pugixml konnte nicht speichern");
    megabyte = messung.megabyte();
  }
  dateizaehler(state, datei, megabyte);
}

template <typename Leser>
void lesen_messen(benchmark::State& state, Leser&& leser) {
  const std::int64_t n = state.range(0);
  const auto datei = geschriebene_datei(n);
  double megabyte = 0;
  for (auto _ : state) {
    Spitzenmessung messung;
    const Startmatrix gelesen = leser(q(datei));
    megabyte = messung.megabyte();
    if (gelesen != matrix(n)) state.SkipWithError("andere Matrix gelesen");
  }
  dateizaehler(state, datei, megabyte);
}

void BM_Matrixdatei_lesen(benchmark::State& state) {
  lesen_messen(state, personen::matrixdatei::lesen);
}

// The former reader: the whole file as a tree.
void BM_Matrixdatei_lesen_bisher(benchmark::State& state) {
  lesen_messen(state, matrix_baum::lesen);
}

void BM_Matrixdatei_lesen_pugixml(benchmark::State& state) {
  lesen_messen(state, [](const QString& datei) {
    pugi::xml_document dokument;
    if (!dokument.load_file(datei.toStdString().c_str())) return Startmatrix{};
    Startmatrix gelesen;
    for (pugi::xml_node person : dokument.child("StartMatrix").children()) {
      std::vector<std::int32_t> zeile;
      for (pugi::xml_node zelle : person.children()) {
        const char* text = zelle.child_value();
        std::int32_t wert = 0;
        std::from_chars(text, text + std::strlen(text), wert);
        zeile.push_back(wert);
      }
      gelesen.push_back(std::move(zeile));
    }
    return gelesen;
  });
}

void matrixgroessen(benchmark::internal::Benchmark* b) {
  b->ArgName("n")->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Matrixdatei_Kopie)->Apply(matrixgroessen);
BENCHMARK(BM_Matrixdatei_schreiben)->Apply(matrixgroessen);
BENCHMARK(BM_Matrixdatei_schreiben_bisher)->Apply(matrixgroessen);
BENCHMARK(BM_Matrixdatei_schreiben_pugixml)->Apply(matrixgroessen);
BENCHMARK(BM_Matrixdatei_lesen)->Apply(matrixgroessen);
BENCHMARK(BM_Matrixdatei_lesen_bisher)->Apply(matrixgroessen);
BENCHMARK(BM_Matrixdatei_lesen_pugixml)->Apply(matrixgroessen);

// ---- construction ----------------------------------------------------------------

std::vector<std::int32_t> punkte(std::int64_t n) {
  std::mt19937 zufall(11);
  std::uniform_int_distribution<std::int32_t> verteilung(0, 100);
  std::vector<std::int32_t> werte(static_cast<std::size_t>(n));
  for (auto& w : werte) w = verteilung(zufall);
  return werte;
}

// Counts the pictures of the progress bars.
class Bilderzaehler : public QObject {
 public:
  Bilderzaehler() { qApp->installEventFilter(this); }
  ~Bilderzaehler() override { qApp->removeEventFilter(this); }
  int anzahl = 0;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Paint && qobject_cast<plattform::Fortschrittsbalken*>(objekt))
      ++anzahl;
    return false;
  }
};

// The construction measured: the one in the program, or the reference.
enum Weg : std::int64_t { sortieren = 0, durchgaenge = 1 };

Startmatrix erstellen(Weg weg, const std::vector<std::int32_t>& werte) {
  return weg == sortieren ? personen::Matrix::erstellen(werte)
                          : merovalquint::durchgaenge::erstellen(werte);
}

std::vector<std::int32_t> nachbarn(Weg weg, std::int32_t i,
                                   const std::vector<std::int32_t>& werte) {
  const std::int32_t punkte_i = werte[static_cast<std::size_t>(i)];
  return weg == sortieren ? personen::Matrix::nachbarn(i, punkte_i, werte)
                          : merovalquint::durchgaenge::nachbarn(i, punkte_i, werte);
}

void BM_Aufbau_mit_Fenster(benchmark::State& state) {
  const auto werte = punkte(state.range(0));
  const auto weg = static_cast<Weg>(state.range(1));
  Bilderzaehler bilder;
  for (auto _ : state) benchmark::DoNotOptimize(erstellen(weg, werte));
  state.counters["bilder"] = benchmark::Counter(bilder.anzahl, benchmark::Counter::kAvgIterations);
}

// The rows as erstellen builds them, with the window never shown.
void BM_Aufbau_ohne_Anzeige(benchmark::State& state) {
  const auto werte = punkte(state.range(0));
  const auto weg = static_cast<Weg>(state.range(1));
  const auto n = static_cast<std::int32_t>(werte.size());
  personen::Tdlg_matrix fenster;
  fenster.pgb_matrix->maximum_setzen(n - 2);
  fenster.pgb_person->maximum_setzen(n - 2);
  personen::dlg_matrix = &fenster;
  for (auto _ : state) {
    Startmatrix matrix;
    for (std::int32_t i = 0; i < n; ++i) matrix.push_back(nachbarn(weg, i, werte));
    benchmark::DoNotOptimize(matrix);
  }
  personen::dlg_matrix = nullptr;
}

// What one picture of a bar costs: the price of every pixel step the bars
// would paint if they painted each one.
void BM_Bild_eines_Balkens(benchmark::State& state) {
  personen::Tdlg_matrix fenster;
  fenster.pgb_matrix->maximum_setzen(1);
  fenster.show();
  QCoreApplication::processEvents();
  int position = 0;
  for (auto _ : state) {
    position = 1 - position;
    fenster.pgb_matrix->position_setzen(position);
    fenster.pgb_matrix->repaint();
  }
}

BENCHMARK(BM_Bild_eines_Balkens)->Unit(benchmark::kMicrosecond);
// Each size with the program's sort first and the former passes beside it.
void aufbau_faelle(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "Durchgaenge"});
  for (const std::int64_t n : {300, 1000, 2000}) {
    b->Args({n, sortieren});
    b->Args({n, durchgaenge});
  }
  b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_Aufbau_mit_Fenster)->Apply(aufbau_faelle);
BENCHMARK(BM_Aufbau_ohne_Anzeige)->Apply(aufbau_faelle);

// ---- fit check ---------------------------------------------------------------------

// A matrix that fits its points, as a command reads it before it computes.
struct Gelesen {
  Startmatrix matrix;
  Personendaten daten;
};

const Gelesen& gelesen_fuer_2000() {
  static const Gelesen g = [] {
    Gelesen neu;
    neu.daten.punkte = punkte(2000);
    neu.daten.nummern.resize(neu.daten.punkte.size());
    const auto n = static_cast<std::int32_t>(neu.daten.punkte.size());
    for (std::int32_t i = 0; i < n; ++i)
      neu.matrix.push_back(nachbarn(sortieren, i, neu.daten.punkte));
    return neu;
  }();
  return g;
}

void BM_Pruefung_nur_Form(benchmark::State& state) {
  const Gelesen& g = gelesen_fuer_2000();
  for (auto _ : state) pruefung::startmatrix_passt(g.matrix, g.daten);
}

void BM_Pruefung_Form_und_Ordnung(benchmark::State& state) {
  const Gelesen& g = gelesen_fuer_2000();
  for (auto _ : state) pruefung::startmatrix_folgt_den_punkten(g.matrix, g.daten);
}

BENCHMARK(BM_Pruefung_nur_Form)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruefung_Form_und_Ordnung)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  // Before the first allocation of pugixml, so that every block it frees
  // is one it got from here.
  pugi::set_memory_management_functions(holen, freigeben);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code egal;
  std::filesystem::remove_all(merovalquint::arbeitsordner(), egal);
  return 0;
}
