// "Platzieren...": grows the row from the middle outward, from one start
// person or from a pair; and the single-start placing that nothing calls.
#include <QCheckBox>
#include <QComboBox>
#include <memory>
#include <optional>

#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Befehle.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Matrix_befehl.h"
#include "Mitte_klasse.h"
#include "Personen_lesen.h"
#include "Personenliste.h"
#include "Sitz_opt_dlg.h"

namespace merovalquint::befehl {

namespace {

// What placing from the middle reads before its dialog, the matrix first.
struct Eingaben {
  Startmatrix matrix;
  Personendaten daten;
  QStringList namen;
};

// None, after the warnings, when they do not fit together.
std::optional<Eingaben> eingaben_lesen(const QString& basis) {
  Startmatrix matrix = personen::matrix_lesen(basis);
  auto daten = personen::personendaten_lesen(basis);
  QStringList namen = personen::personennamen_lesen(basis);
  if (!personen_passen(daten, namen) || !matrix_passt(matrix, *daten)) return std::nullopt;
  return Eingaben{std::move(matrix), std::move(*daten), std::move(namen)};
}

}  // namespace

void platzieren(Befehlsfenster& fenster) {
  const QString basis = fenster.basis();
  const QString projekt = fenster.projekt();
  if (!seite_speicherbar(basis)) return;
  auto dialog = std::make_unique<Tdlg_sitz_opt>(nullptr);
  fenster.zustand_zeigen(QStringLiteral("Start"));
  const auto eingaben = eingaben_lesen(basis);
  if (!eingaben) return;
  const auto& [matrix, daten, namen] = *eingaben;

  personen_eintragen(dialog->cmb_person, namen);
  personen_eintragen(dialog->cmb_person_duo, namen);
  dialog->cmb_person->setCurrentIndex(0);
  dialog->cmb_person_duo->setCurrentIndex(0);
  plattform::hilfe_kontext_setzen(dialog.get(), hilfe::platzieren);
  dialog->person_verlangen(true);
  dialog->zweite_person_verlangen(true);
  if (dialog->exec() != QDialog::Accepted) return;

  std::optional<QString> nicht_gespeichert;
  {
    Sanduhr sanduhr;
    const std::int32_t start_person = item_index(dialog->cmb_person);
    std::vector<Sitzordnung>& resultat = fenster.sitzordnungen();
    if (dialog->ckb_start->isChecked()) {
      resultat =
          Mitte::platzieren_duo(matrix, start_person, item_index(dialog->cmb_person_duo), daten);
    } else {
      resultat = Mitte::platzieren(matrix, start_person, daten);
    }
    nicht_gespeichert = seite_zeigen(fenster, resultat, plattform::in_ansi(projekt), basis);
    fenster.zustand_zeigen(QStringLiteral("Resultat"));
  }
  nicht_gespeichert_melden(nicht_gespeichert);
}

void einzeln_platzieren(Befehlsfenster& fenster) {
  const QString basis = fenster.basis();
  if (!seite_speicherbar(basis)) return;
  auto dialog = std::make_unique<Tdlg_sitz_opt>(nullptr);
  const auto eingaben = eingaben_lesen(basis);
  if (!eingaben) return;

  personen_eintragen(dialog->cmb_person, eingaben->namen);
  dialog->cmb_person->setCurrentIndex(-1);  // nobody is preselected here
  dialog->person_verlangen(true);
  if (dialog->exec() != QDialog::Accepted) return;

  const std::vector<Sitzordnung> eigene =
      Mitte::platzieren(eingaben->matrix, item_index(dialog->cmb_person), eingaben->daten);
  nicht_gespeichert_melden(seite_zeigen(fenster, eigene, plattform::in_ansi(basis), basis));
}

}  // namespace merovalquint::befehl
