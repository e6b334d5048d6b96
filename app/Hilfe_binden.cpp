// Binds the help commands to the main window's actions.
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::hilfe_binden() {}

}  // namespace merovalquint
