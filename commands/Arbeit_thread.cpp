#include "Arbeit_thread.h"

#include <QString>

#include "Hauptfenster.h"
#include "Statusleiste.h"
#include "Synchron.h"

namespace merovalquint {

void arbeit::Execute() {
  plattform::synchron_ausfuehren([this] { anzeigen(); });
}

void arbeit::anzeigen() {
  if (auto* leiste = plattform::hauptstatusleiste()) {
    leiste->panel_setzen(2, QStringLiteral("in Arbeit"));
  }
}

}  // namespace merovalquint
