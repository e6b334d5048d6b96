// Binds this subsystem's handlers to the main window's actions and controls.
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::zeichnung_binden() {}

}  // namespace merovalquint
