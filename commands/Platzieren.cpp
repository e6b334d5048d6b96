// "Platzieren...": grows the row from the middle outward, from one start
// person or from a pair; and the unbound single-start handler.
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Mitte_klasse.h"
#include "Personenliste.h"
#include "Sitz_opt_dlg.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::act_mitteExecute(QObject*) {
  auto dialog = std::make_unique<Tdlg_sitz_opt>(nullptr);
  stab_stuhl->panel_setzen(2, QStringLiteral("Start"));
  const Startmatrix matrix = matrix_lesen();
  const QString basis = projekt_basis();
  const auto daten = personendaten_lesen(basis);
  const QStringList namen = personennamen_lesen();
  if (!befehl::personen_passen(daten, namen) || !befehl::matrix_passt(matrix, *daten)) return;

  for (const QString& name : namen) {
    dialog->cmb_person->addItem(name);
    dialog->cmb_person_duo->addItem(name);
  }
  dialog->cmb_person->setCurrentIndex(0);
  dialog->cmb_person_duo->setCurrentIndex(0);
  dialog->setProperty("hilfe_kontext", 102);
  dialog->person_verlangen(true);
  if (dialog->exec() != QDialog::Accepted) return;

  befehl::Sanduhr sanduhr;
  const std::int32_t start_person = item_index(dialog->cmb_person);
  if (dialog->ckb_start->isChecked()) {
    resultat =
        Mitte::platzieren_duo(matrix, start_person, item_index(dialog->cmb_person_duo), *daten);
  } else {
    resultat = Mitte::platzieren(matrix, start_person, *daten);
  }
  seite_zeigen(resultat, plattform::in_ansi(projekt_datei), basis);
  stab_stuhl->panel_setzen(2, QStringLiteral("Resultat"));
}

void Tmain_stuhl::act_duoExecute(QObject*) {
  auto dialog = std::make_unique<Tdlg_sitz_opt>(nullptr);
  const Startmatrix matrix = matrix_lesen();
  const QString basis = projekt_basis();
  const auto daten = personendaten_lesen(basis);
  const QStringList namen = personennamen_lesen();
  if (!befehl::personen_passen(daten, namen) || !befehl::matrix_passt(matrix, *daten)) return;

  personen_eintragen(dialog->cmb_person, namen);
  dialog->cmb_person->setCurrentIndex(-1);  // nobody is preselected here
  dialog->person_verlangen(true);
  if (dialog->exec() != QDialog::Accepted) return;

  const std::vector<Sitzordnung> eigene =
      Mitte::platzieren(matrix, item_index(dialog->cmb_person), *daten);
  seite_zeigen(eigene, plattform::in_ansi(basis), basis);
}

}  // namespace merovalquint
