#include "Ereignisschleife.h"

#include <QAbstractEventDispatcher>

#include "Verteiler.h"

namespace merovalquint::plattform {

// On the program's own dispatcher a pass runs only when something may
// wait: when nothing does, a full pass would find nothing, and its system
// call is the greater part of a candidate's cost in the shaking search.
// Elsewhere straight to the thread's dispatcher: one of its iterations.
void ereignisse_einmal() {
  QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance();
  if (!verteiler) return;
  if (verteiler == Verteiler::instanz()) {
    Verteiler::instanz()->einmal_wenn_noetig();
  } else {
    verteiler->processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace merovalquint::plattform
