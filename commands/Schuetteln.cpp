// "Schütteln...": the timed shaking search, with the countdown clock in the
// status bar.
#include <QComboBox>
#include <memory>

#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Param_schutel_dlg.h"
#include "Personenliste.h"
#include "Schutel_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Spin_edit.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Thread_zeit.h"

namespace merovalquint {

namespace {

// Counts a running search for as long as it lives.
class Suche_zaehlen {
 public:
  explicit Suche_zaehlen(int& zaehler) : zaehler_(zaehler) { ++zaehler_; }
  ~Suche_zaehlen() { --zaehler_; }
  Suche_zaehlen(const Suche_zaehlen&) = delete;
  Suche_zaehlen& operator=(const Suche_zaehlen&) = delete;

 private:
  int& zaehler_;
};

}  // namespace

void Tmain_stuhl::act_schutelExecute(QObject*) {
  if (!befehl::suche_frei(laufende_suchen_)) return;
  stab_stuhl->panel_setzen(2, QStringLiteral("Start"));
  const QString basis = projekt_basis();
  const auto daten = personendaten_lesen(basis);
  const Startmatrix matrix = matrix_lesen();
  auto dialog = std::make_unique<Tdlg_param_schutel>(nullptr);
  const QStringList namen = personennamen_lesen();
  if (!befehl::personen_passen(daten, namen)) return;
  const bool von_vorne = resultat.empty();
  if (von_vorne ? !befehl::matrix_passt(matrix, *daten)
                : !befehl::startordnung_passt(resultat, *daten)) {
    return;
  }

  personen_eintragen(dialog->cmb_person, namen);
  dialog->cmb_person->setCurrentIndex(0);
  dialog->person_verlangen(von_vorne);
  if (dialog->exec() != QDialog::Accepted) return;

  befehl::Sanduhr sanduhr;
  stab_stuhl->panel_setzen(2, QStringLiteral("in Arbeit"));
  const std::int32_t anzahl_tausch = dialog->spe_anzahl->wert();
  const std::int32_t anzahl_resultate = dialog->spe_resultat->wert();
  const std::int32_t start_person = item_index(dialog->cmb_person);
  const std::int32_t sekunden = dialog->spe_lang->wert() * 60;
  stab_stuhl->panel_setzen(0, QString::number(sekunden));
  const Sitzordnung start = von_vorne ? Sitzordnung{} : resultat[1];

  {
    // The clock never outlives the search: it is stopped, serving its last
    // display, when this block is left, whichever way.
    TZeit uhr(false, sekunden);
    try {
      Suche_zaehlen zaehlen(laufende_suchen_);
      resultat = Schutel::schuteln(matrix, anzahl_resultate, start_person, *daten, anzahl_tausch,
                                   sekunden, start);
    } catch (const befehl::Suche_beendet&) {
      return;  // the window is closing: end quietly
    }
  }
  seite_zeigen(resultat, plattform::in_ansi(basis), basis);
  stab_stuhl->panel_setzen(2, QStringLiteral("Resultat"));
}

}  // namespace merovalquint
