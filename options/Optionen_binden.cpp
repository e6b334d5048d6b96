// Binds this subsystem's handlers to the main window's actions and controls.
#include "Stuhl_main.h"

namespace merovalquint {

// The action stays disabled for the whole run, so the binding never fires;
// mnu_optionenClick has no control at all.
void Tmain_stuhl::optionen_binden() { aktion_binden(act_optione, &Tmain_stuhl::act_optionExecute); }

}  // namespace merovalquint
