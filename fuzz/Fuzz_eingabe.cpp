/*
 * Gives each fuzzing process its own temporary folder, named by its process id, and writes each
 * input to a file below it.
 */
#include "Fuzz_eingabe.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace merovalquint::fuzz {

std::filesystem::path prozessordner() {
  return std::filesystem::temp_directory_path() / ("merovalquint_fuzz_" + std::to_string(getpid()));
}

Eingabedatei::Eingabedatei(const std::filesystem::path& name) : pfad_(prozessordner() / name) {
  std::filesystem::create_directories(pfad_.parent_path());
}

Eingabedatei::~Eingabedatei() {
  // The folders go only once they are empty, so the last file takes them.
  std::error_code egal;
  // The loop stops below the temp directory, so the process folder goes too: for "a/b.xml" it
  // removes b.xml, then a, then merovalquint_fuzz_<pid>.
  for (auto weg = pfad_; weg != prozessordner().parent_path(); weg = weg.parent_path()) {
    if (!std::filesystem::remove(weg, egal)) break;
  }
}

void Eingabedatei::schreiben(std::string_view inhalt) const {
  std::ofstream datei(pfad_, std::ios::binary | std::ios::trunc);
  datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  datei.close();
  // Checked after close, so a failure to flush counts as well.
  if (!datei) verletzt("die Eingabedatei lässt sich nicht schreiben: " + pfad_.string());
}

void verletzt(std::string_view was) {
  std::fprintf(stderr, "Verletzt: %.*s\n", static_cast<int>(was.size()), was.data());
  std::abort();
}

}  // namespace merovalquint::fuzz
