#include "Ereignisschleife.h"

#include <QAbstractEventDispatcher>

namespace merovalquint::plattform {

// Straight to the thread's dispatcher: the pass costs what one of its
// iterations costs and nothing more. With the GLib dispatcher that Qt uses
// on Linux that is one iteration of the GLib main context, which also
// serves the GLib sources of other libraries that share it.
void ereignisse_einmal() {
  if (QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance()) {
    verteiler->processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace merovalquint::plattform
