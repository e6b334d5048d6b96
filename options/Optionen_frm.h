// The options window: six criteria of a project, each a name and a weight,
// and a choice of storage. It reads the project's options file before it
// is shown and writes it when it closes after "OK" or after a click on the
// storage choice.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "Optionsdatei.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace merovalquint::optionen {

class Beschriftete_eingabe;
class Radiogruppe;

class Tfrm_optionen : public QDialog {
  Q_OBJECT
 public:
  explicit Tfrm_optionen(QWidget* owner = nullptr);

  // The project base path; the options file's name is formed from it.
  void datei_setzen(QString basis);
  // Extends `datei` to the options file's name and, when that file exists,
  // fills the edits from it and disables the storage choice. Reports a
  // failure in an error box and returns normally.
  void optionen_lesen();
  // Writes the options file when `speichern` is set; reports a failure in
  // an error box. Never keeps the window open.
  void FormClose(QObject* sender, bool& schliessen);
  void btn_okClick(QObject* sender);
  void radg_speicherClick(QObject* sender);

  // Every way of closing ends here: "OK", "Abbrechen", Enter, Esc and the
  // close box.
  void done(int ergebnis) override;
  void setVisible(bool sichtbar) override;

  // Components, in the order of the form.
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_cancel = nullptr;
  QPushButton* btn_help = nullptr;
  QTabWidget* tab_optionen = nullptr;
  QWidget* tab_kat = nullptr;
  QWidget* tab_schutel = nullptr;
  Beschriftete_eingabe* edt_eins = nullptr;
  Beschriftete_eingabe* edt_zwei = nullptr;
  Beschriftete_eingabe* edt_drei = nullptr;
  Beschriftete_eingabe* edt_vier = nullptr;
  Beschriftete_eingabe* edt_fuenf = nullptr;
  Beschriftete_eingabe* edt_sechs = nullptr;
  QLabel* lbl_wert = nullptr;
  QLineEdit* edt_w1 = nullptr;
  QLineEdit* edt_w2 = nullptr;
  QLineEdit* edt_w3 = nullptr;
  QLineEdit* edt_w4 = nullptr;
  QLineEdit* edt_w5 = nullptr;
  QLineEdit* edt_w6 = nullptr;
  QWidget* tab_reihe = nullptr;
  QWidget* tab_db = nullptr;
  Radiogruppe* radg_speicher = nullptr;
  QLabel* lbl_text_1 = nullptr;
  QLabel* lbl_titel = nullptr;

  // Own members.
  QString datei;
  bool speichern = false;

  // The twelve edits in the order of the file's texts: name 1, weight 1,
  // name 2, ...
  std::array<QLineEdit*, 12> eingaben() const;

 private:
  void knoepfe_erstellen();
  void seiten_erstellen();
  void kriterien_erstellen();
  void datenbank_erstellen();
  void reihenfolge_setzen();
  void handler_binden();

  Optionstexte texte() const;
  void texte_setzen(const Optionstexte& texte);
};

}  // namespace merovalquint::optionen
