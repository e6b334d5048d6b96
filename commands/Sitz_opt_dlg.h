// The start-options dialog: the person with whom a placement starts and,
// where the command allows it, a second person for a pair start.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace merovalquint::befehl {

class Tdlg_sitz_opt : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sitz_opt(QWidget* owner = nullptr);

  QComboBox* cmb_person = nullptr;
  QLabel* lbl_person = nullptr;
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_abbtechen = nullptr;
  QPushButton* btn_hilfe = nullptr;
  QCheckBox* ckb_start = nullptr;
  QComboBox* cmb_person_duo = nullptr;
  QLabel* lbl_person_duo = nullptr;

  void ckb_startClick(QObject* sender);
  void FormClose(QObject* sender, bool& schliessen);

  // When set, OK is refused while no start person is selected, so a
  // command never receives -1 where it needs a person.
  void person_verlangen(bool verlangen) { person_verlangen_ = verlangen; }
  // When set, OK in pair mode is refused in the same way while no second
  // person is selected.
  void zweite_person_verlangen(bool verlangen) { zweite_person_verlangen_ = verlangen; }

  void done(int ergebnis) override;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  bool person_verlangen_ = false;
  bool zweite_person_verlangen_ = false;
};

}  // namespace merovalquint::befehl
