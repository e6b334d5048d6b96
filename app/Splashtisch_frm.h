// The splash window, shown from start-up until the main window has been
// on screen for two seconds.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace merovalquint {

class Tfrm_splshtisch : public QWidget {
  Q_OBJECT
 public:
  explicit Tfrm_splshtisch(QWidget* owner = nullptr);

  QFrame* pnl_tisch = nullptr;
  QLabel* img_tisch = nullptr;
};

// The splash window while it exists; the main window ends it.
extern Tfrm_splshtisch* frm_splshtisch;

// Makes the splash window and shows it drawn completely, before any message
// loop runs; boxes shown during start-up stand over it.
Tfrm_splshtisch* splash_zeigen();

}  // namespace merovalquint
