// The shaking-parameters dialog: start person, swaps per candidate, number
// of results and search time in minutes.
#pragma once

#include <QDialog>

#include "Schuettel_auftrag.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace merovalquint::plattform {
class Spin_edit;
}

namespace merovalquint::befehl {

class Tdlg_param_schutel : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_param_schutel(QWidget* owner = nullptr);

  QLabel* lbl_person = nullptr;
  QComboBox* cmb_person = nullptr;
  QLabel* lbl_anzahl = nullptr;
  plattform::Spin_edit* spe_anzahl = nullptr;
  QLabel* lbl_resultat = nullptr;
  plattform::Spin_edit* spe_resultat = nullptr;
  QLabel* lbl_lang = nullptr;
  plattform::Spin_edit* spe_lang = nullptr;
  QLabel* lbl_stunde = nullptr;
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_abbrechen = nullptr;
  QPushButton* btn_help = nullptr;

  // When set, OK is refused while no start person is selected.
  void person_verlangen(bool verlangen) { person_verlangen_ = verlangen; }

  // What the user asked for, the search time in seconds.
  Schuettel_auftrag auftrag() const;

  void done(int ergebnis) override;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  bool person_verlangen_ = false;
};

}  // namespace merovalquint::befehl
