#include "Personen_lesen.h"

#include "Datei.h"
#include "Meldung.h"
#include "Personen_datei.h"
#include "Seitendateien.h"

namespace merovalquint::personen {

using plattform::Seitendatei;

std::optional<Personendaten> personendaten_lesen(const QString& basis) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::personen);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Personendaten konnten nicht ermittelt werden."));
    return std::nullopt;
  }
  return personendatei::daten_lesen(datei);
}

QStringList personennamen_lesen(const QString& basis) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::personen);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Personendaten konnten nicht gelesen werden."));
    return {};
  }
  return personendatei::namen_lesen(datei);
}

}  // namespace merovalquint::personen
