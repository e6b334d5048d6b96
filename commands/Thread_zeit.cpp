#include "Thread_zeit.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "Statusleiste.h"
#include "Stuhl_main.h"

namespace merovalquint {

TZeit::TZeit(bool CreateSuspended, std::int32_t sekunden_) : sekunden(sekunden_) {
  setObjectName(QStringLiteral("ZeitThread"));  // the name debuggers show
  if (!CreateSuspended) fortsetzen();
}

TZeit::~TZeit() {
  Terminate();
  wait();
}

void TZeit::run() {
  do {
    if (wecker_.tryAcquire(1, pause_ms) || Terminated()) return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { zeigen(); },
                              Qt::BlockingQueuedConnection);
    --sekunden;
  } while (sekunden > 0 && !Terminated());
}

void TZeit::zeigen() {
  if (Terminated() || !main_stuhl) return;
  main_stuhl->stab_stuhl->panel_setzen(0, QString::number(sekunden));
}

void TZeit::Terminate() {
  if (!stop_.exchange(true)) wecker_.release();
}

void TZeit::warten_und_bedienen() {
  QEventLoop schleife;
  connect(this, &QThread::finished, &schleife, &QEventLoop::quit, Qt::QueuedConnection);
  if (!isFinished() && isRunning()) schleife.exec();
  wait();
}

}  // namespace merovalquint
