#include "Personen_lesen.h"

#include "Datei.h"
#include "Meldung.h"
#include "Personen_datei.h"

namespace merovalquint::personen {

std::optional<Personendaten> personendaten_lesen(const QString& basis) {
  const QString datei = personendatei::dateiname(basis);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Personendaten konnten nicht ermittelt werden."));
    return std::nullopt;
  }
  return personendatei::daten_lesen(datei);
}

QStringList personennamen_lesen(const QString& basis) {
  const QString datei = personendatei::dateiname(basis);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Personendaten konnten nicht gelesen werden."));
    return {};
  }
  return personendatei::namen_lesen(datei);
}

}  // namespace merovalquint::personen
