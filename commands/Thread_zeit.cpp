#include "Thread_zeit.h"

#include <chrono>

#include "Befehl_ablauf.h"
#include "Befehle.h"
#include "Synchron.h"

namespace merovalquint::befehl {

TZeit::TZeit(bool CreateSuspended, std::int32_t sekunden_) : sekunden(sekunden_) {
  if (!CreateSuspended) fortsetzen();
}

TZeit::TZeit(bool CreateSuspended, std::int32_t sekunden_, befehl::Befehlsfenster& fenster)
    : sekunden(sekunden_), fenster_(&fenster) {
  if (!CreateSuspended) fortsetzen();
}

TZeit::~TZeit() { beenden_und_warten(); }

void TZeit::Execute() {
  do {
    if (wecker_.try_acquire_for(std::chrono::milliseconds(pause_ms)) || Terminated()) return;
    plattform::synchron_ausfuehren([this] { zeigen(); });
    --sekunden;
  } while (sekunden > 0 && !Terminated());
}

void TZeit::zeigen() {
  if (Terminated()) return;
  if (auto* fenster = fenster_ ? fenster_ : befehl::hauptfenster_befehle()) {
    fenster->restzeit_zeigen(sekunden);
  }
}

void TZeit::Terminate() {
  if (!Terminated()) {
    plattform::Faden::Terminate();
    wecker_.release();
  }
}

}  // namespace merovalquint::befehl
