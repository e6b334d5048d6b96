// Binds the placement commands to the main window's actions.
#include "Befehl_ablauf.h"
#include "Schutel_klasse.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::befehle_binden() {
  aktion_binden(act_Sitz, &Tmain_stuhl::act_SitzExecute);
  aktion_binden(act_mitte, &Tmain_stuhl::act_mitteExecute);
  aktion_binden(act_schutel, &Tmain_stuhl::act_schutelExecute);
  // act_duoExecute stays unbound.
  Schutel::nachrichten_schritt_setzen(&befehl::nachrichten_einmal);
}

}  // namespace merovalquint
