// The drawing file: whatever it holds, reading appends figures or raises a
// German error, and what was read can always be saved and comes back
// unchanged.
#include <clocale>
#include <stdexcept>
#include <vector>

#include "Fuzz_eingabe.h"
#include "Zeichnung_datei.h"

using namespace merovalquint;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Names pass through the locale's encoding, as in the program.
  std::setlocale(LC_ALL, "C.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzz::Eingabedatei datei("zeichnung.xml");
  static const fuzz::Eingabedatei zurueck("zeichnung_zurueck.xml");
  datei.schreiben(fuzz::als_text(daten, groesse));
  std::vector<Zeichnungselement> zeichnung;
  try {
    zeichnung_anhaengen(datei.pfad(), zeichnung);
  } catch (const std::runtime_error&) {
  }
  try {
    zeichnung_schreiben(zeichnung, zurueck.pfad());
  } catch (const std::runtime_error& fehler) {
    fuzz::verletzt(std::string("was gelesen wurde, lässt sich nicht speichern: ") + fehler.what());
  }
  std::vector<Zeichnungselement> wieder;
  zeichnung_anhaengen(zurueck.pfad(), wieder);
  fuzz::pruefen(wieder == zeichnung, "die gespeicherte Zeichnung kommt verändert zurück");
  return 0;
}
