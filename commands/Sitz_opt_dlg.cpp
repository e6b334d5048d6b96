#include "Sitz_opt_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Beschriftungen.h"
#include "Dialog_knoepfe.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Meldung.h"
#include "Personenliste.h"

namespace merovalquint::befehl {

Tdlg_sitz_opt::Tdlg_sitz_opt(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowContextHelpButtonHint) {
  setObjectName(QStringLiteral("dlg_sitz_opt"));
  setWindowTitle(QStringLiteral("Startoptionen"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  plattform::hilfe_kontext_setzen(this, hilfe::platzieren);
  resize(354, 173);

  cmb_person = personenliste(this, "cmb_person", {16, 27, 249, 21});
  lbl_person = plattform::beschriftung(
      this, "lbl_person", QStringLiteral("Mit welcher Person soll das Platzieren gestartet werden"),
      {16, 8, 265, 13});
  btn_ok = plattform::ok_knopf(this, {56, 136, 82, 25});
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_abbtechen = plattform::abbrechen_knopf(this, {152, 136, 82, 25});
  btn_abbtechen->setObjectName(QStringLiteral("btn_abbtechen"));
  btn_hilfe = plattform::hilfe_knopf(this, {248, 136, 82, 25});
  btn_hilfe->setObjectName(QStringLiteral("btn_hilfe"));
  ckb_start = new QCheckBox(QStringLiteral("Paarweise setzen"), this);
  ckb_start->setObjectName(QStringLiteral("ckb_start"));
  ckb_start->setGeometry(16, 54, 97, 17);
  cmb_person_duo = personenliste(this, "cmb_person_duo", {16, 96, 249, 21});
  cmb_person_duo->hide();
  lbl_person_duo = plattform::beschriftung(this, "lbl_person_duo", QStringLiteral("zweite Person"),
                                           {16, 77, 67, 13});
  lbl_person_duo->hide();

  setTabOrder(cmb_person, btn_ok);
  setTabOrder(btn_ok, btn_abbtechen);
  setTabOrder(btn_abbtechen, btn_hilfe);
  setTabOrder(btn_hilfe, ckb_start);
  setTabOrder(ckb_start, cmb_person_duo);

  connect(ckb_start, &QCheckBox::toggled, this, [this] { ckb_startClick(ckb_start); });
  plattform::beschriftungen_einpassen(this);
}

void Tdlg_sitz_opt::showEvent(QShowEvent* ereignis) {
  plattform::ueber_hauptfenster_zentrieren(this);
  QDialog::showEvent(ereignis);
}

void Tdlg_sitz_opt::ckb_startClick(QObject*) {
  const bool paar = ckb_start->isChecked();
  cmb_person_duo->setVisible(paar);
  lbl_person_duo->setVisible(paar);
}

void Tdlg_sitz_opt::FormClose(QObject*, bool& schliessen) {
  if (result() != QDialog::Accepted) return;
  const int erste = item_index(cmb_person);
  if (ckb_start->isChecked() && item_index(cmb_person_duo) == erste) {
    schliessen = false;
    plattform::wiederholen_melden(QStringLiteral("Es wurde zweimal dieselbe Person gewählt"));
    return;
  }
  if (person_verlangen_ && !person_gewaehlt(cmb_person)) {
    schliessen = false;
    return;
  }
  const QString zweite = QStringLiteral("Bitte wählen Sie die zweite Person aus der Liste.");
  if (zweite_person_verlangen_ && ckb_start->isChecked() &&
      !person_gewaehlt(cmb_person_duo, zweite)) {
    schliessen = false;
  }
}

void Tdlg_sitz_opt::done(int ergebnis) {
  setResult(ergebnis);
  bool schliessen = true;
  FormClose(this, schliessen);
  if (!schliessen) {
    setResult(0);  // back in the dialog, every choice as it was
    return;
  }
  QDialog::done(ergebnis);
}

}  // namespace merovalquint::befehl
