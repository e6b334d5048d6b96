#include "Seitendateien.h"

namespace merovalquint::plattform {

// Stored festivities are found by these names: they never change.
QString endung(Seitendatei datei) {
  switch (datei) {
    case Seitendatei::personen:
      return QStringLiteral("_person.xml");
    case Seitendatei::matrix:
      return QStringLiteral("_matrix.xml");
    case Seitendatei::resultat:
      return QStringLiteral("_resultat.html");
    case Seitendatei::zeichnung:
      return QStringLiteral("_zeichnung.xml");
    case Seitendatei::optionen:
      return QStringLiteral("_optionen.xml");
  }
  return {};
}

QString seitendatei(const QString& basis, Seitendatei datei) { return basis + endung(datei); }

}  // namespace merovalquint::plattform
