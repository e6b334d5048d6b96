// Binds this subsystem's handlers to the main window's actions and controls.
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::personen_binden() {
  aktion_binden(act_personen, &Tmain_stuhl::act_personenExecute);
  aktion_binden(act_matix, &Tmain_stuhl::act_startmatrixExecute);
}

}  // namespace merovalquint
