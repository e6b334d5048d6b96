/*
 * Runs the display of "in Arbeit" on the user-interface thread, in the command's window if given,
 * else the main window.
 */
#include "Arbeit_thread.h"

#include <QString>

#include "Befehl_ablauf.h"
#include "Befehle.h"
#include "Synchron.h"

namespace merovalquint::befehl {

void arbeit::Execute() {
  plattform::synchron_ausfuehren([this] { anzeigen(); });
}

void arbeit::anzeigen() {
  if (auto* fenster = fenster_ ? fenster_ : befehl::hauptfenster_befehle()) {
    fenster->zustand_zeigen(QStringLiteral("in Arbeit"));
  }
}

}  // namespace merovalquint::befehl
