// The small window that shows the construction of the start matrix: the
// sort pass of the row being built and the row itself.
#pragma once

#include <QWidget>

class QLabel;

namespace merovalquint::plattform {
class Fortschrittsbalken;
}

namespace merovalquint::personen {

// A form, not a dialog: nothing the user does closes it; it goes when the
// construction is done.
class Tdlg_matrix : public QWidget {
  Q_OBJECT
 public:
  explicit Tdlg_matrix(QWidget* owner = nullptr);

  plattform::Fortschrittsbalken* pgb_matrix = nullptr;
  QLabel* lbl_matrix = nullptr;
  plattform::Fortschrittsbalken* pgb_person = nullptr;
  QLabel* lbl_null = nullptr;
  QLabel* lbl_halb = nullptr;
  QLabel* lbl_ganz = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
};

// The progress window while a construction runs; null otherwise.
extern Tdlg_matrix* dlg_matrix;

}  // namespace merovalquint::personen
