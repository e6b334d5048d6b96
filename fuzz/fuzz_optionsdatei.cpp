// The options file: read, and its texts saved again and read back
// unchanged.
#include <optional>
#include <stdexcept>

#include "Fuzz_eingabe.h"
#include "Optionsdatei.h"

using namespace merovalquint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzz::Eingabedatei datei("optionen.xml");
  static const fuzz::Eingabedatei zurueck("optionen_zurueck.xml");
  datei.schreiben(fuzz::als_text(daten, groesse));
  std::optional<optionen::Optionstexte> texte;
  try {
    texte = optionen::optionsdatei_lesen(datei.name());
  } catch (const std::runtime_error&) {
  }
  if (!texte) return 0;
  try {
    optionen::optionsdatei_schreiben(zurueck.name(), *texte);
  } catch (const std::runtime_error& fehler) {
    fuzz::verletzt(std::string("was gelesen wurde, lässt sich nicht speichern: ") + fehler.what());
  }
  fuzz::pruefen(optionen::optionsdatei_lesen(zurueck.name()) == texte,
                "die gespeicherten Optionen kommen verändert zurück");
  return 0;
}
