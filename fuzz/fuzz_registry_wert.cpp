// A value file of the registry store, which a person or another program
// may have changed: reading the window geometry's integer gives a number
// or one of the two messages of reading, a value that parses keeps its
// form through a write, and a number read is written and read back
// unchanged.
#include <QString>

#include "Fuzz_eingabe.h"
#include "Registry.h"
#include "Registry_wert.h"

using namespace merovalquint;
namespace wert = plattform::registry_wert;

namespace {

void form_pruefen(const QByteArray& inhalt) {
  const wert::Wert gelesen = wert::aus_datei_inhalt(inhalt);
  if (gelesen.typ == wert::Werttyp::unbekannt) return;
  const wert::Wert wieder = wert::aus_datei_inhalt(wert::datei_inhalt(gelesen));
  fuzz::pruefen(wieder.typ == gelesen.typ && wieder.daten == gelesen.daten,
                "ein Wert ändert sich beim Schreiben und Lesen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzz::Eingabedatei datei("registry/top.wert");
  static plattform::Registry registry(QString::fromStdString(datei.pfad().parent_path().string()));
  const auto inhalt = fuzz::als_text(daten, groesse);
  datei.schreiben(inhalt);
  form_pruefen(QByteArray(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
  std::int32_t zahl = 0;
  try {
    zahl = registry.ganzzahl_lesen(QStringLiteral("top"));
  } catch (const plattform::Registry_fehler& fehler) {
    const QString meldung = QString::fromUtf8(fehler.what());
    fuzz::pruefen(meldung == QStringLiteral("Fehler beim Holen der Daten für 'top'") ||
                      meldung == QStringLiteral("Ungültiger Datentyp für 'top'"),
                  "unerwartete Meldung beim Lesen");
    return 0;
  }
  registry.ganzzahl_schreiben(QStringLiteral("top"), zahl);
  fuzz::pruefen(registry.ganzzahl_lesen(QStringLiteral("top")) == zahl,
                "die geschriebene Zahl kommt verändert zurück");
  return 0;
}
