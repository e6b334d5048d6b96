#include "Matrix_befehl.h"

#include <QAction>

#include "Datei.h"
#include "Matrix_datei.h"
#include "Matrix_klasse.h"
#include "Meldung.h"
#include "Personen_datei.h"
#include "Sanduhr.h"
#include "Seitendateien.h"

namespace merovalquint::personen {

using plattform::Seitendatei;

namespace {

// The construction lets the message loop run once, where a queued click
// could start the command again; the command's action stays disabled
// until the run is over.
class Aktion_gesperrt {
 public:
  explicit Aktion_gesperrt(QAction* aktion) : aktion_(aktion), war_frei_(aktion->isEnabled()) {
    aktion_->setEnabled(false);
  }
  ~Aktion_gesperrt() { aktion_->setEnabled(war_frei_); }
  Aktion_gesperrt(const Aktion_gesperrt&) = delete;
  Aktion_gesperrt& operator=(const Aktion_gesperrt&) = delete;

 private:
  QAction* aktion_;
  bool war_frei_;
};

}  // namespace

void startmatrix_erstellen(const QString& basis, QAction* befehl) {
  const QString datei = plattform::seitendatei(basis, Seitendatei::personen);
  plattform::Sanduhr sanduhr;
  if (!plattform::datei_vorhanden(datei)) {
    plattform::nachricht_zeigen(QStringLiteral("Startmatrix wurde nicht erstellt"));
    return;
  }
  std::vector<std::int32_t> punkte = personendatei::punkte_lesen(datei);
  const auto n = static_cast<std::int32_t>(punkte.size());
  Aktion_gesperrt gesperrt(befehl);
  Startmatrix matrix = Matrix::erstellen(std::move(punkte));
  matrix_speichern(basis, n, std::move(matrix));
}

void matrix_speichern(const QString& basis, std::int32_t n, Startmatrix matrix) {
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
