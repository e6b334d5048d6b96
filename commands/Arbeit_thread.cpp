#include "Arbeit_thread.h"

#include <QCoreApplication>

#include "Statusleiste.h"
#include "Stuhl_main.h"

namespace merovalquint {

void arbeit::run() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { anzeigen(); },
                            Qt::BlockingQueuedConnection);
}

void arbeit::anzeigen() {
  if (main_stuhl) main_stuhl->stab_stuhl->panel_setzen(2, QStringLiteral("in Arbeit"));
}

}  // namespace merovalquint
