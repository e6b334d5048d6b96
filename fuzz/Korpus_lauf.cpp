// Runs a harness once over given input files, as libFuzzer does when it is
// given files instead of folders, without libFuzzer: the sanitizer build
// links its harnesses with this, so that checking the corpora needs no
// build of its own. The checks are libFuzzer's: each input in a buffer of
// exactly its size, a time limit per input (-timeout=N seconds), a limit on
// the process's memory (-rss_limit_mb=N, which also caps any single
// allocation), leaks reported when the process ends. Other options are
// ignored, as libFuzzer's own are meaningless here.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);
// Only some harnesses set themselves up before the first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

// A single allocation above the memory limit of fuzz/korpus_pruefen.sh is
// a finding, as with libFuzzer's limit (the sanitizer reads this before
// main).
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=2560"; }

namespace {

const char* g_eingabe = "";

void zeit_abgelaufen(int /*signal*/) {
  // Only async-signal-safe calls here.
  constexpr std::string_view text = "Zeit überschritten bei der Eingabe: ";
  (void)!write(STDERR_FILENO, text.data(), text.size());
  (void)!write(STDERR_FILENO, g_eingabe, std::strlen(g_eingabe));
  (void)!write(STDERR_FILENO, "\n", 1);
  std::_Exit(77);
}

struct Optionen {
  unsigned sekunden = 1200;
  long speicher_mb = 2560;
  std::vector<const char*> dateien;
};

Optionen optionen_lesen(int argc, char** argv) {
  Optionen o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-timeout=")) {
      o.sekunden = static_cast<unsigned>(std::strtoul(argv[i] + 9, nullptr, 10));
    } else if (arg.starts_with("-rss_limit_mb=")) {
      o.speicher_mb = std::strtol(argv[i] + 14, nullptr, 10);
    } else if (!arg.starts_with("-")) {
      o.dateien.push_back(argv[i]);
    }
  }
  return o;
}

bool lesen(const char* pfad, std::string& inhalt) {
  std::ifstream datei(pfad, std::ios::binary);
  inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  return !datei.bad() && datei.is_open();
}

long speicher_spitze_mb() {
  rusage verbrauch{};
  getrusage(RUSAGE_SELF, &verbrauch);
  return verbrauch.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  const Optionen o = optionen_lesen(argc, argv);
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::signal(SIGALRM, zeit_abgelaufen);
  for (const char* pfad : o.dateien) {
    std::string inhalt;
    if (!lesen(pfad, inhalt)) {
      std::fprintf(stderr, "Eingabe nicht lesbar: %s\n", pfad);
      return 1;
    }
    // A buffer of exactly the input's size: reading one byte past it is
    // a finding.
    const auto puffer = std::make_unique<std::uint8_t[]>(inhalt.size());
    std::memcpy(puffer.get(), inhalt.data(), inhalt.size());
    g_eingabe = pfad;
    alarm(o.sekunden);
    LLVMFuzzerTestOneInput(puffer.get(), inhalt.size());
    alarm(0);
    if (speicher_spitze_mb() > o.speicher_mb) {
      std::fprintf(stderr, "Speichergrenze von %ld MB überschritten bei der Eingabe: %s\n",
                   o.speicher_mb, pfad);
      return 1;
    }
    std::fprintf(stderr, "Ausgeführt: %s\n", pfad);
  }
  return 0;
}
