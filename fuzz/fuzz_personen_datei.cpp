// The persons file that the person manager writes, through the program's
// three readers: each returns or raises its German error, and a file that
// gives the whole data gives the same points to the reader of points
// alone.
#include <optional>
#include <stdexcept>

#include "Fuzz_eingabe.h"
#include "Personen_datei.h"

using namespace merovalquint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzz::Eingabedatei datei("person.xml");
  datei.schreiben(fuzz::als_text(daten, groesse));
  std::optional<Personendaten> alles;
  std::optional<std::vector<std::int32_t>> punkte;
  try {
    alles = personen::personendatei::daten_lesen(datei.name());
  } catch (const std::runtime_error&) {
  }
  try {
    punkte = personen::personendatei::punkte_lesen(datei.name());
  } catch (const std::runtime_error&) {
  }
  try {
    personen::personendatei::namen_lesen(datei.name());
  } catch (const std::runtime_error&) {
  }
  if (alles) {
    fuzz::pruefen(punkte && *punkte == alles->punkte,
                  "die Punkte allein weichen von den Punkten der ganzen Daten ab");
  }
  return 0;
}
