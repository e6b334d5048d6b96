// A modal dialog or message box blocks every other window of the program
// until it is answered. A window manager may still minimise it (openbox
// offers to, whatever the window asks for); the program would then look
// hung, its main window blocked by a dialog nobody sees. The application
// object watches for that and brings the blocking dialog straight back.
#pragma once

#include <QObject>

namespace merovalquint::plattform {

class Modal_sichtbar : public QObject {
  Q_OBJECT
 public:
  explicit Modal_sichtbar(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

}  // namespace merovalquint::plattform
