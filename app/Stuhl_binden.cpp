// Binds the main window's handlers to its actions and controls. Every
// handler runs under the application's exception hook, whatever triggered
// it: a click, a key or code.
#include <QAction>
#include <QTabWidget>

#include "Anwendung.h"
#include "Ribbon.h"
#include "Stuhl_main.h"
#include "Zeichenflaeche.h"

namespace merovalquint {

void Tmain_stuhl::handler_binden() {
  aktionen_binden();
  steuerelemente_binden();
}

void Tmain_stuhl::aktion_binden(QAction* aktion, void (Tmain_stuhl::*handler)(QObject*)) {
  connect(aktion, &QAction::triggered, this, [this, aktion, handler] {
    plattform::geschuetzt_ausfuehren([&] { (this->*handler)(aktion); });
  });
}

// act_duoExecute, act_breitExecute and mnu_optionenClick stay unbound; the
// drawing's commands are bound where they are made.
void Tmain_stuhl::aktionen_binden() {
  aktion_binden(act_new, &Tmain_stuhl::act_neuExecute);
  aktion_binden(act_open, &Tmain_stuhl::act_oeffnenExecute);
  aktion_binden(act_ende, &Tmain_stuhl::act_endeExecute);
  aktion_binden(act_personen, &Tmain_stuhl::act_personenExecute);
  aktion_binden(act_matix, &Tmain_stuhl::act_startmatrixExecute);
  aktion_binden(act_Sitz, &Tmain_stuhl::act_SitzExecute);
  aktion_binden(act_mitte, &Tmain_stuhl::act_mitteExecute);
  aktion_binden(act_schutel, &Tmain_stuhl::act_schutelExecute);
  aktion_binden(act_save, &Tmain_stuhl::act_saveExecute);
  // Disabled for the whole run, so this binding never fires.
  aktion_binden(act_optione, &Tmain_stuhl::act_optionExecute);
  aktion_binden(act_help, &Tmain_stuhl::act_helpExecute);
  aktion_binden(act_info, &Tmain_stuhl::act_infoExecute);
}

void Tmain_stuhl::steuerelemente_binden() {
  connect(img_graf, &Zeichenflaeche::maus_gedrueckt, this,
          [this](Qt::MouseButton taste, Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt,
                 std::int32_t x, std::int32_t y) {
            plattform::geschuetzt_ausfuehren(
                [&] { img_grafMouseDown(img_graf, taste, gehalten, umschalt, x, y); });
          });
  connect(img_graf, &Zeichenflaeche::maus_bewegt, this,
          [this](Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt, std::int32_t x,
                 std::int32_t y) {
            plattform::geschuetzt_ausfuehren(
                [&] { img_grafMouseMove(img_graf, gehalten, umschalt, x, y); });
          });
  connect(img_graf, &Zeichenflaeche::maus_losgelassen, this,
          [this](Qt::MouseButton taste, Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt,
                 std::int32_t x, std::int32_t y) {
            plattform::geschuetzt_ausfuehren(
                [&] { img_grafMouseUp(img_graf, taste, gehalten, umschalt, x, y); });
          });
  connect(tab_merovalquint, &QTabWidget::currentChanged, this, [this] {
    plattform::geschuetzt_ausfuehren([this] { tab_merovalquintChange(tab_merovalquint); });
  });
  connect(rib_merovalquint, &plattform::Ribbon::hilfe_geklickt, this, [this] {
    plattform::geschuetzt_ausfuehren([this] { rib_merovalquintHelpButtonClick(rib_merovalquint); });
  });
}

}  // namespace merovalquint
