#include "Chm_auspacken.h"

#include <chm_lib.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Chm_paket.h"
#include "Chm_verzeichnis.h"

namespace merovalquint::plattform {

namespace {

struct Schliessen {
  void operator()(chmFile* datei) const { chm_close(datei); }
};

struct Lauf {
  std::FILE* ziel;
  std::uint32_t dateien = 0;
  std::uint64_t bytes = 0;
  Auspacken_ergebnis ergebnis = auspacken_fertig;
};

bool schreiben(std::FILE* ziel, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), ziel) == bytes.size();
}

// Folders and the storage's own entries ("::DataSpace/...") are no files
// of the help.
bool ist_datei(const chmUnitInfo& eintrag) {
  const std::size_t laenge = strnlen(eintrag.path, CHM_MAX_PATHLEN + 1);
  return laenge > 0 && laenge <= paket::laengster_pfad && eintrag.path[0] == '/' &&
         eintrag.path[laenge - 1] != '/';
}

int datei_auspacken(chmFile* chm, chmUnitInfo* eintrag, void* kontext) {
  auto& lauf = *static_cast<Lauf*>(kontext);
  if (!ist_datei(*eintrag)) return CHM_ENUMERATOR_CONTINUE;
  if (eintrag->length > paket::groesste_datei || ++lauf.dateien > paket::meiste_dateien ||
      lauf.bytes + eintrag->length > paket::groesstes_paket) {
    lauf.ergebnis = auspacken_zu_gross;
    return CHM_ENUMERATOR_FAILURE;
  }
  std::vector<unsigned char> inhalt(static_cast<std::size_t>(eintrag->length));
  if (!inhalt.empty() &&
      chm_retrieve_object(chm, eintrag, inhalt.data(), 0, static_cast<LONGINT64>(inhalt.size())) !=
          static_cast<LONGINT64>(inhalt.size())) {
    lauf.ergebnis = auspacken_unvollstaendig;
    return CHM_ENUMERATOR_FAILURE;
  }
  lauf.bytes += inhalt.size();
  const std::string_view daten(reinterpret_cast<const char*>(inhalt.data()), inhalt.size());
  if (!schreiben(lauf.ziel, paket::eintrag(eintrag->path, daten))) {
    lauf.ergebnis = auspacken_schreibfehler;
    return CHM_ENUMERATOR_FAILURE;
  }
  return CHM_ENUMERATOR_CONTINUE;
}

void grenzen_setzen() {
  const rlimit rechenzeit{20, 20};
  setrlimit(RLIMIT_CPU, &rechenzeit);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // The sanitizers reserve far more address space than they use.
  const rlimit speicher{rlim_t{1} << 30, rlim_t{1} << 30};
  setrlimit(RLIMIT_AS, &speicher);
#endif
}

bool verzeichnis_pruefen(const char* datei) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> lesen(std::fopen(datei, "rb"),
                                                                 &std::fclose);
  return !lesen || verzeichnis_endet(lesen.get());
}

}  // namespace

Auspacken_ergebnis chm_auspacken(const char* datei, std::FILE* ziel) {
  if (!verzeichnis_pruefen(datei)) return auspacken_verzeichnis_kreist;
  const std::unique_ptr<chmFile, Schliessen> chm(chm_open(datei));
  if (!chm) return auspacken_keine_chm;
  if (!schreiben(ziel, std::string(paket::kennung))) return auspacken_schreibfehler;
  Lauf lauf{ziel};
  chm_enumerate(chm.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_SPECIAL | CHM_ENUMERATE_FILES,
                datei_auspacken, &lauf);
  if (lauf.ergebnis != auspacken_fertig) return lauf.ergebnis;
  return schreiben(ziel, paket::schluss()) ? auspacken_fertig : auspacken_schreibfehler;
}

void auspacken_ausfuehren(const char* datei) {
  grenzen_setzen();
  const Auspacken_ergebnis ergebnis = chm_auspacken(datei, stdout);
  std::fflush(stdout);
  std::_Exit(ergebnis);
}

}  // namespace merovalquint::plattform
