// The main window's commands whose work is a subsystem's: each member hands
// the subsystem what it needs of the window and lets it do the work.
#include "Befehle.h"
#include "Matrix_befehl.h"
#include "Optionen_aktionen.h"
#include "Optionen_oeffnen.h"
#include "Personen_aktionen.h"
#include "Personen_lesen.h"
#include "Resultat_seite.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Webbrowser.h"

namespace merovalquint {

// ---- persons and start matrix (persons/) ------------------------------------

std::optional<Personendaten> Tmain_stuhl::personendaten_lesen(const QString& basis) {
  return personen::personendaten_lesen(basis);
}

QStringList Tmain_stuhl::personennamen_lesen() {
  return personen::personennamen_lesen(projekt_basis());
}

Startmatrix Tmain_stuhl::matrix_lesen() { return personen::matrix_lesen(projekt_basis()); }

void Tmain_stuhl::matrix_speichern(std::int32_t n, const Startmatrix& matrix) {
  personen::matrix_speichern(projekt_basis(), n, matrix);
}

void Tmain_stuhl::act_personenExecute(QObject*) { personen::personenliste_aufrufen(*this); }

void Tmain_stuhl::act_startmatrixExecute(QObject*) { personen::startmatrix_aufrufen(*this); }

// While the matrix is built, neither "Startmatix" itself nor a command that
// changes the festivity can start.
std::vector<QAction*> Tmain_stuhl::waehrend_der_matrix_gesperrt() {
  return {act_matix, act_new, act_open};
}

// ---- placement commands and result page (commands/) -------------------------

void Tmain_stuhl::act_SitzExecute(QObject*) { befehl::setzen(*this); }

void Tmain_stuhl::act_mitteExecute(QObject*) { befehl::platzieren(*this); }

void Tmain_stuhl::act_schutelExecute(QObject*) { befehl::schuetteln(*this); }

void Tmain_stuhl::act_duoExecute(QObject*) { befehl::einzeln_platzieren(*this); }

QByteArray Tmain_stuhl::name_aus_pfad(const QByteArray& pfad) {
  return befehl::name_aus_pfad(pfad);
}

QStringList Tmain_stuhl::resultat_erstellen(const std::vector<Sitzordnung>& ordnungen,
                                            const QByteArray& pfad) {
  return befehl::resultat_erstellen(ordnungen, pfad);
}

QString Tmain_stuhl::projekt() const { return projekt_datei; }

QString Tmain_stuhl::basis() const { return projekt_basis(); }

void Tmain_stuhl::zustand_zeigen(const QString& zustand) {
  stab_stuhl->panel_setzen(zustand_panel, zustand);
}

void Tmain_stuhl::restzeit_zeigen(std::int32_t sekunden) {
  stab_stuhl->panel_setzen(restzeit_panel, QString::number(sekunden));
}

std::vector<Sitzordnung>& Tmain_stuhl::sitzordnungen() { return resultat; }

void Tmain_stuhl::seite_anzeigen(const QString& datei) { wbb_Tisch->navigieren(datei); }

void Tmain_stuhl::seite_ohne_datei_anzeigen(const QString& html) { wbb_Tisch->html_zeigen(html); }

// Another festivity, or seat orders of another command, would be mixed up
// with the search's when it ends. "Startmatix" and the drawing touch
// neither; the person manager only writes a file the search has read.
std::vector<QAction*> Tmain_stuhl::waehrend_der_suche_gesperrt() {
  return {act_new, act_open, act_Sitz, act_mitte, act_schutel};
}

// ---- options (options/) -------------------------------------------------------

void Tmain_stuhl::act_optionExecute(QObject*) { optionen::optionen_aufrufen(*this); }

void Tmain_stuhl::mnu_optionenClick(QObject*) { optionen::ohne_datei_zeigen(); }

}  // namespace merovalquint
