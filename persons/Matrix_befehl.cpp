// "Startmatix" and the matrix file members of the main window: the command
// reads the persons' points itself, builds the matrix and stores it; the
// placement commands read it back.
#include <QAction>

#include "Datei.h"
#include "Matrix_datei.h"
#include "Matrix_klasse.h"
#include "Meldung.h"
#include "Personen_datei.h"
#include "Sanduhr.h"
#include "Stuhl_main.h"

namespace merovalquint {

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

void Tmain_stuhl::act_startmatrixExecute(QObject*) {
  const QString datei = personendatei::dateiname(projekt_basis());
  plattform::Sanduhr sanduhr;
  if (!plattform::datei_vorhanden(datei)) {
    plattform::nachricht_zeigen(QStringLiteral("Startmatrix wurde nicht erstellt"));
    return;
  }
  std::vector<std::int32_t> punkte = personendatei::punkte_lesen(datei);
  const auto n = static_cast<std::int32_t>(punkte.size());
  Aktion_gesperrt gesperrt(act_matix);
  Startmatrix matrix = Matrix::erstellen(std::move(punkte));
  matrix_speichern(n, std::move(matrix));
}

void Tmain_stuhl::matrix_speichern(std::int32_t n, Startmatrix matrix) {
  matrixdatei::schreiben(matrixdatei::dateiname(projekt_basis()), n, matrix);
}

Startmatrix Tmain_stuhl::matrix_lesen() {
  const QString datei = matrixdatei::dateiname(projekt_basis());
  if (!plattform::datei_vorhanden(datei)) {
    plattform::warnung_melden(QStringLiteral("Startmatix konnte nicht gelesen werden."));
    return {};
  }
  return matrixdatei::lesen(datei);
}

}  // namespace merovalquint
