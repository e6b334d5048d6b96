// Binds the main window's handlers to its actions and controls. Every
// handler runs under the application's exception hook, whatever triggered
// it: a click, a key or code.
#include <QAction>

#include "Anwendung.h"
#include "Stuhl_main.h"

namespace merovalquint {

void Tmain_stuhl::aktion_binden(QAction* aktion, void (Tmain_stuhl::*handler)(QObject*)) {
  connect(aktion, &QAction::triggered, this, [this, aktion, handler] {
    plattform::geschuetzt_ausfuehren([&] { (this->*handler)(aktion); });
  });
}

void Tmain_stuhl::handler_binden() {
  aktion_binden(act_new, &Tmain_stuhl::act_neuExecute);
  aktion_binden(act_open, &Tmain_stuhl::act_oeffnenExecute);
  aktion_binden(act_ende, &Tmain_stuhl::act_endeExecute);
  aktion_binden(act_personen, &Tmain_stuhl::act_personenExecute);
  aktion_binden(act_matix, &Tmain_stuhl::act_startmatrixExecute);
  befehle_binden();
  zeichnung_binden();
  optionen_binden();
  hilfe_binden();
}

}  // namespace merovalquint
