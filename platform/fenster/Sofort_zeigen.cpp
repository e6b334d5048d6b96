#include "Sofort_zeigen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace merovalquint::plattform {

namespace {

constexpr auto nur_fenstersystem = QEventLoop::ExcludeUserInputEvents;

}  // namespace

void sofort_zeigen(QWidget* fenster, std::chrono::milliseconds frist) {
  fenster->show();
  const QDeadlineTimer ende(frist);
  const QWindow* fenster_handle = fenster->windowHandle();
  QTimer wecker;  // the wait below ends at the latest with the deadline
  wecker.start(10);
  while (fenster_handle && !fenster_handle->isExposed() && !ende.hasExpired()) {
    QCoreApplication::processEvents(nur_fenstersystem | QEventLoop::WaitForMoreEvents);
  }
  wecker.stop();
  fenster->repaint();
  // Sends the painted picture to the display server now, not when the
  // message loop first runs.
  QCoreApplication::processEvents(nur_fenstersystem);
}

}  // namespace merovalquint::plattform
