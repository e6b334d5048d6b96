// "Schütteln...": the timed shaking search, with the countdown clock in the
// status bar.
#include <QComboBox>
#include <memory>

#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Befehle.h"
#include "Matrix_befehl.h"
#include "Param_schutel_dlg.h"
#include "Personen_lesen.h"
#include "Personenliste.h"
#include "Schutel_klasse.h"
#include "Spin_edit.h"
#include "Thread_zeit.h"

namespace merovalquint::befehl {

namespace {

// Searches that have not returned yet: the search lets the message loop
// run, where the command could be started again.
int laufende_suchen = 0;

// Counts a running search for as long as it lives.
class Suche_zaehlen {
 public:
  Suche_zaehlen() { ++laufende_suchen; }
  ~Suche_zaehlen() { --laufende_suchen; }
  Suche_zaehlen(const Suche_zaehlen&) = delete;
  Suche_zaehlen& operator=(const Suche_zaehlen&) = delete;
};

}  // namespace

void schuetteln(Befehlsfenster& fenster) {
  if (!suche_frei(laufende_suchen)) return;
  fenster.zustand_zeigen(QStringLiteral("Start"));
  const QString basis = fenster.basis();
  const auto daten = personen::personendaten_lesen(basis);
  const Startmatrix matrix = personen::matrix_lesen(basis);
  auto dialog = std::make_unique<Tdlg_param_schutel>(nullptr);
  const QStringList namen = personen::personennamen_lesen(basis);
  if (!personen_passen(daten, namen)) return;
  const std::vector<Sitzordnung>& vorige = fenster.sitzordnungen();
  const bool von_vorne = vorige.empty();
  if (von_vorne ? !matrix_passt(matrix, *daten) : !startordnung_passt(vorige, *daten)) return;

  personen_eintragen(dialog->cmb_person, namen);
  dialog->cmb_person->setCurrentIndex(0);
  dialog->person_verlangen(von_vorne);
  if (dialog->exec() != QDialog::Accepted) return;

  Sanduhr sanduhr;
  fenster.zustand_zeigen(QStringLiteral("in Arbeit"));
  const std::int32_t anzahl_tausch = dialog->spe_anzahl->wert();
  const std::int32_t anzahl_resultate = dialog->spe_resultat->wert();
  const std::int32_t start_person = item_index(dialog->cmb_person);
  const std::int32_t sekunden = dialog->spe_lang->wert() * 60;
  fenster.restzeit_zeigen(sekunden);
  const Sitzordnung start = von_vorne ? Sitzordnung{} : vorige[1];

  {
    // The clock never outlives the search: it is stopped, serving its last
    // display, when this block is left, whichever way.
    TZeit uhr(false, sekunden);
    try {
      Suche_zaehlen zaehlen;
      fenster.sitzordnungen() = Schutel::schuteln(matrix, anzahl_resultate, start_person, *daten,
                                                  anzahl_tausch, sekunden, start);
    } catch (const Suche_beendet&) {
      return;  // the window is closing: end quietly
    }
  }
  seite_zeigen(fenster, fenster.sitzordnungen(), plattform::in_ansi(basis), basis);
  fenster.zustand_zeigen(QStringLiteral("Resultat"));
}

}  // namespace merovalquint::befehl
