// The persons readers of the main window, which the placement commands
// call before their dialogs: a missing persons file is a warning and an
// empty result, everything else the file holds wrong is an error.
#include "Datei.h"
#include "Meldung.h"
#include "Personen_datei.h"
#include "Stuhl_main.h"

namespace merovalquint {

std::optional<Personendaten> Tmain_stuhl::personendaten_lesen(QString basis) {
  const QString datei = personendatei::dateiname(basis);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Personendaten konnten nicht ermittelt werden."));
    return std::nullopt;
  }
  return personendatei::daten_lesen(datei);
}

QStringList Tmain_stuhl::personennamen_lesen() {
  const QString datei = personendatei::dateiname(projekt_basis());
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Personendaten konnten nicht gelesen werden."));
    return {};
  }
  return personendatei::namen_lesen(datei);
}

}  // namespace merovalquint
