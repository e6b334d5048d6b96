#include "Matrix_befehl.h"

#include "Aktionen_gesperrt.h"
#include "Datei.h"
#include "Matrix_datei.h"
#include "Matrix_klasse.h"
#include "Meldung.h"
#include "Personen_datei.h"
#include "Sanduhr.h"
#include "Seitendateien.h"

namespace merovalquint::personen {

using plattform::Seitendatei;

void startmatrix_erstellen(const QString& basis, const std::vector<QAction*>& gesperrt) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::personen);
  plattform::Sanduhr sanduhr;
  if (!plattform::datei_vorhanden(datei)) {
    plattform::nachricht_zeigen(QStringLiteral("Startmatrix wurde nicht erstellt"));
    return;
  }
  std::vector<std::int32_t> punkte = personendatei::punkte_lesen(datei);
  const auto n = static_cast<std::int32_t>(punkte.size());
  plattform::Aktionen_gesperrt warten(gesperrt);
  Startmatrix matrix = Matrix::erstellen(std::move(punkte));
  matrix_speichern(basis, n, matrix);
}

void matrix_speichern(const QString& basis, std::int32_t n, const Startmatrix& matrix) {
  matrixdatei::schreiben(plattform::seitendatei(basis, Seitendatei::matrix), n, matrix);
}

Startmatrix matrix_lesen(const QString& basis) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::matrix);
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Startmatix konnte nicht gelesen werden."));
    return {};
  }
  return matrixdatei::lesen(datei);
}

}  // namespace merovalquint::personen
