// Binds the help commands to the main window's actions and its ribbon.
#include "Anwendung.h"
#include "Ribbon.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::hilfe_binden() {
  aktion_binden(act_help, &Tmain_stuhl::act_helpExecute);
  aktion_binden(act_info, &Tmain_stuhl::act_infoExecute);
  connect(rib_merovalquint, &plattform::Ribbon::hilfe_geklickt, this, [this] {
    plattform::geschuetzt_ausfuehren([this] { rib_merovalquintHelpButtonClick(rib_merovalquint); });
  });
}

}  // namespace merovalquint
