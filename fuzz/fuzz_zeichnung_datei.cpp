// The drawing file: whatever it holds, reading appends the figures the
// reading through the whole document tree appends, or raises the same
// German error, and what was read can always be saved and comes back
// unchanged.
#include <clocale>
#include <stdexcept>
#include <string>
#include <vector>

#include "Fuzz_eingabe.h"
#include "Zeichnung_baum.h"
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
  std::vector<zeichnen::Zeichnungselement> zeichnung;
  std::string meldung;
  try {
    zeichnen::zeichnung_anhaengen(datei.pfad(), zeichnung);
  } catch (const std::runtime_error& fehler) {
    meldung = fehler.what();
  }
  std::vector<zeichnen::Zeichnungselement> baum;
  std::string baum_meldung;
  try {
    zeichnung_baum::anhaengen(datei.pfad(), baum);
  } catch (const std::runtime_error& fehler) {
    baum_meldung = fehler.what();
  }
  fuzz::pruefen(zeichnung == baum, "der Leser nimmt andere Figuren als der Baum");
  if (meldung != baum_meldung)
    fuzz::verletzt("der Leser meldet \"" + meldung + "\", der Baum \"" + baum_meldung + "\"");
  try {
    zeichnen::zeichnung_schreiben(zeichnung, zurueck.pfad());
  } catch (const std::runtime_error& fehler) {
    fuzz::verletzt(std::string("was gelesen wurde, lässt sich nicht speichern: ") + fehler.what());
  }
  std::vector<zeichnen::Zeichnungselement> wieder;
  zeichnen::zeichnung_anhaengen(zurueck.pfad(), wieder);
  fuzz::pruefen(wieder == zeichnung, "die gespeicherte Zeichnung kommt verändert zurück");
  return 0;
}
