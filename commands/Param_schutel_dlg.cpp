#include "Param_schutel_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "Beschriftungen.h"
#include "Dialog_knoepfe.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Meldung.h"
#include "Personenliste.h"
#include "Spin_edit.h"

namespace merovalquint::befehl {

namespace {

plattform::Spin_edit* spin(QWidget* eltern, const char* name, int bis, const QRect& platz) {
  auto* s = new plattform::Spin_edit(eltern);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(1, bis);
  s->setValue(1);
  s->setGeometry(platz);
  return s;
}

}  // namespace

Tdlg_param_schutel::Tdlg_param_schutel(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowContextHelpButtonHint) {
  setObjectName(QStringLiteral("dlg_param_schutel"));
  setWindowTitle(QStringLiteral("Parameter zum Schüteln"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  plattform::hilfe_kontext_setzen(this, hilfe::schuetteln);
  resize(365, 291);

  lbl_person = plattform::beschriftung(
      this, "lbl_person",
      QStringLiteral("Mit welcher Person soll das Platzieren gestartet werden:"), {8, 8, 269, 13});
  cmb_person = personenliste(this, "cmb_person", {8, 27, 145, 21});
  lbl_anzahl = plattform::beschriftung(
      this, "lbl_anzahl", QStringLiteral("Wie manche Person soll pro Durchgang versetzt werden:"),
      {8, 64, 272, 13});
  spe_anzahl = spin(this, "spe_anzahl", 9000, {8, 83, 145, 22});
  lbl_resultat = plattform::beschriftung(
      this, "lbl_resultat", QStringLiteral("Wie viele Resultate sollen gezeigt werden:"),
      {8, 120, 203, 13});
  spe_resultat = spin(this, "spe_resultat", 500, {8, 139, 145, 22});
  lbl_lang = plattform::beschriftung(
      this, "lbl_lang", QStringLiteral("Wie lange soll gesucht werden:"), {8, 176, 149, 13});
  spe_lang = spin(this, "spe_lang", 50, {8, 195, 145, 22});
  lbl_stunde =
      plattform::beschriftung(this, "lbl_stunde", QStringLiteral("Minuten"), {168, 198, 38, 13});
  btn_ok = plattform::ok_knopf(this, {96, 248, 82, 25});
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_abbrechen = plattform::abbrechen_knopf(this, {184, 248, 82, 25});
  btn_abbrechen->setObjectName(QStringLiteral("btn_abbrechen"));
  btn_help = plattform::hilfe_knopf(this, {272, 248, 82, 25});
  btn_help->setObjectName(QStringLiteral("btn_help"));

  // A label names its field, for screen readers as well.
  lbl_person->setBuddy(cmb_person);
  lbl_anzahl->setBuddy(spe_anzahl);
  lbl_resultat->setBuddy(spe_resultat);
  lbl_lang->setBuddy(spe_lang);

  setTabOrder(cmb_person, spe_anzahl);
  setTabOrder(spe_anzahl, spe_resultat);
  setTabOrder(spe_resultat, spe_lang);
  setTabOrder(spe_lang, btn_ok);
  setTabOrder(btn_ok, btn_abbrechen);
  setTabOrder(btn_abbrechen, btn_help);
  cmb_person->setFocus();
  plattform::beschriftungen_einpassen(this);
}

void Tdlg_param_schutel::showEvent(QShowEvent* ereignis) {
  plattform::ueber_hauptfenster_zentrieren(this);
  QDialog::showEvent(ereignis);
}

void Tdlg_param_schutel::done(int ergebnis) {
  if (ergebnis == QDialog::Accepted && person_verlangen_ && !person_gewaehlt(cmb_person)) return;
  QDialog::done(ergebnis);
}

Schuettel_auftrag Tdlg_param_schutel::auftrag() const {
  Schuettel_auftrag a;
  a.anzahl_tausch = spe_anzahl->wert();
  a.anzahl_resultate = spe_resultat->wert();
  a.start_person = item_index(cmb_person);
  a.sekunden = spe_lang->wert() * 60;
  return a;
}

}  // namespace merovalquint::befehl
