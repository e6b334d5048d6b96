// "Setzen...": seats the guests from left to right, starting with a person
// the user picks.
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Personenliste.h"
#include "Sitz_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::act_SitzExecute(QObject*) {
  auto dialog = std::make_unique<Tdlg_sitz_opt>(nullptr);
  stab_stuhl->panel_setzen(2, QStringLiteral("Start"));
  const QString basis = projekt_basis();
  const auto daten = personendaten_lesen(basis);
  const Startmatrix matrix = matrix_lesen();
  const QStringList namen = personennamen_lesen();
  if (!befehl::personen_passen(daten, namen) || !befehl::matrix_passt(matrix, *daten)) return;

  personen_eintragen(dialog->cmb_person, namen);
  dialog->ckb_start->hide();
  dialog->cmb_person->setCurrentIndex(0);
  dialog->setProperty("hilfe_kontext", 105);
  dialog->person_verlangen(true);
  if (dialog->exec() != QDialog::Accepted) return;

  befehl::Sanduhr sanduhr;
  stab_stuhl->panel_setzen(2, QStringLiteral("in Arbeit"));
  const std::int32_t start_person = item_index(dialog->cmb_person);
  resultat = Sitz::setzen(matrix, start_person, *daten);
  seite_zeigen(resultat, plattform::in_ansi(basis), basis);
  stab_stuhl->panel_setzen(2, QStringLiteral("Resultat"));
}

}  // namespace merovalquint
