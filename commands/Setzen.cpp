// "Setzen...": seats the guests from left to right, starting with a person
// the user picks.
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Befehle.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Matrix_befehl.h"
#include "Personen_lesen.h"
#include "Personenliste.h"
#include "Sitz_klasse.h"
#include "Sitz_opt_dlg.h"

namespace merovalquint::befehl {

void setzen(Befehlsfenster& fenster) {
  const QString basis = fenster.basis();
  if (!seite_speicherbar(basis)) return;
  auto dialog = std::make_unique<Tdlg_sitz_opt>(nullptr);
  fenster.zustand_zeigen(QStringLiteral("Start"));
  const auto daten = personen::personendaten_lesen(basis);
  const Startmatrix matrix = personen::matrix_lesen(basis);
  const QStringList namen = personen::personennamen_lesen(basis);
  if (!personen_passen(daten, namen) || !matrix_passt(matrix, *daten)) return;

  personen_eintragen(dialog->cmb_person, namen);
  dialog->ckb_start->hide();
  dialog->cmb_person->setCurrentIndex(0);
  plattform::hilfe_kontext_setzen(dialog.get(), hilfe::setzen);
  dialog->person_verlangen(true);
  if (dialog->exec() != QDialog::Accepted) return;

  std::optional<QString> nicht_gespeichert;
  {
    Sanduhr sanduhr;
    fenster.zustand_zeigen(QStringLiteral("in Arbeit"));
    const std::int32_t start_person = item_index(dialog->cmb_person);
    fenster.sitzordnungen() = Sitz::setzen(matrix, start_person, *daten);
    nicht_gespeichert =
        seite_zeigen(fenster, fenster.sitzordnungen(), plattform::in_ansi(basis), basis);
    fenster.zustand_zeigen(QStringLiteral("Resultat"));
  }
  nicht_gespeichert_melden(nicht_gespeichert);
}

}  // namespace merovalquint::befehl
