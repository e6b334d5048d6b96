#include "Arbeit_thread.h"

#include <QString>

#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Synchron.h"

namespace merovalquint {

void arbeit::Execute() {
  plattform::synchron_ausfuehren([this] { anzeigen(); });
}

void arbeit::anzeigen() {
  if (main_stuhl) main_stuhl->stab_stuhl->panel_setzen(2, QStringLiteral("in Arbeit"));
}

}  // namespace merovalquint
