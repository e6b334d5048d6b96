#include "Modal_sichtbar.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace merovalquint::plattform {

bool Modal_sichtbar::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::WindowStateChange || !objekt->isWidgetType()) return false;
  auto* fenster = static_cast<QWidget*>(objekt);
  if (fenster != QApplication::activeModalWidget() || !fenster->isMinimized()) return false;
  // Restored once the window manager has finished minimising it.
  QTimer::singleShot(0, fenster, [fenster = QPointer<QWidget>(fenster)] {
    if (!fenster || !fenster->isMinimized()) return;
    fenster->showNormal();
    fenster->raise();
    fenster->activateWindow();
  });
  return false;
}

}  // namespace merovalquint::plattform
