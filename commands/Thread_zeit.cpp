#include "Thread_zeit.h"

#include <QString>
#include <chrono>

#include "Hauptfenster.h"
#include "Statusleiste.h"
#include "Synchron.h"

namespace merovalquint {

TZeit::TZeit(bool CreateSuspended, std::int32_t sekunden_) : sekunden(sekunden_) {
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
  if (auto* leiste = plattform::hauptstatusleiste())
    leiste->panel_setzen(0, QString::number(sekunden));
}

void TZeit::Terminate() {
  if (!Terminated()) {
    plattform::Faden::Terminate();
    wecker_.release();
  }
}

}  // namespace merovalquint
