// The main window's commands whose work is a subsystem's: each member hands
// the subsystem what it needs of the window and lets it do the work.
#include "Matrix_befehl.h"
#include "Personen_lesen.h"
#include "Personen_verwaltung.h"
#include "Stuhl_main.h"

namespace merovalquint {

// ---- persons and start matrix (persons/) ------------------------------------

std::optional<Personendaten> Tmain_stuhl::personendaten_lesen(QString basis) {
  return personen::personendaten_lesen(basis);
}

QStringList Tmain_stuhl::personennamen_lesen() {
  return personen::personennamen_lesen(projekt_basis());
}

Startmatrix Tmain_stuhl::matrix_lesen() { return personen::matrix_lesen(projekt_basis()); }

void Tmain_stuhl::matrix_speichern(std::int32_t n, Startmatrix matrix) {
  personen::matrix_speichern(projekt_basis(), n, std::move(matrix));
}

void Tmain_stuhl::act_personenExecute(QObject*) {
  personen::personenverwaltung_oeffnen(projekt_datei);
}

void Tmain_stuhl::act_startmatrixExecute(QObject*) {
  personen::startmatrix_erstellen(projekt_basis(), act_matix);
}

}  // namespace merovalquint
