// Binds the main window's handlers to its controls. Every handler runs
// under the application's exception hook, whatever triggered it.
#include <QTabWidget>

#include "Anwendung.h"
#include "Ribbon.h"
#include "Stuhl_main.h"
#include "Zeichenflaeche.h"

namespace merovalquint {

// The actions are bound as they are made from their tables (Aktionsbau);
// act_duoExecute, act_breitExecute and mnu_optionenClick stay unbound.
void Tmain_stuhl::handler_binden() { steuerelemente_binden(); }

void Tmain_stuhl::steuerelemente_binden() {
  connect(img_graf, &zeichnen::Zeichenflaeche::maus_gedrueckt, this,
          [this](Qt::MouseButton taste, Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt,
                 std::int32_t x, std::int32_t y) {
            plattform::geschuetzt_ausfuehren(
                [&] { img_grafMouseDown(img_graf, taste, gehalten, umschalt, x, y); });
          });
  connect(img_graf, &zeichnen::Zeichenflaeche::maus_bewegt, this,
          [this](Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt, std::int32_t x,
                 std::int32_t y) {
            plattform::geschuetzt_ausfuehren(
                [&] { img_grafMouseMove(img_graf, gehalten, umschalt, x, y); });
          });
  connect(img_graf, &zeichnen::Zeichenflaeche::maus_losgelassen, this,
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
