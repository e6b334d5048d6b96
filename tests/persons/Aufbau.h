// What the tests of the start matrix's construction share: the one moment
// the construction lets the message loop run, and how often its progress
// window was shown.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

#include "Matrix_dlg.h"

namespace merovalquint::test {

// Runs `was` at the one moment the construction lets the message loop run.
inline void waehrend_des_aufbaus(std::function<void()> was) {
  QTimer::singleShot(0, qApp, std::move(was));
}

// Counts how often a progress window is shown.
class Zeigezaehler : public QObject {
 public:
  Zeigezaehler() { qApp->installEventFilter(this); }
  int anzahl = 0;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Show && qobject_cast<personen::Tdlg_matrix*>(objekt)) ++anzahl;
    return false;
  }
};

}  // namespace merovalquint::test
