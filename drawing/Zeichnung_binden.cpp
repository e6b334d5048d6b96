// Binds this subsystem's handlers to the main window's actions and controls.
#include <QTabWidget>

#include "Anwendung.h"
#include "Stuhl_main.h"
#include "Zeichenflaeche.h"

namespace merovalquint {

void Tmain_stuhl::zeichnung_binden() {
  aktion_binden(act_rechteck, &Tmain_stuhl::act_rechteckExecute);
  aktion_binden(act_kreis, &Tmain_stuhl::act_kreisExecute);
  aktion_binden(act_linie, &Tmain_stuhl::act_linieExecute);
  aktion_binden(act_save, &Tmain_stuhl::act_saveExecute);
  aktion_binden(act_savepicture, &Tmain_stuhl::act_savepictureExecute);
  aktion_binden(act_loadimage, &Tmain_stuhl::act_loadimageExecute);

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
}

}  // namespace merovalquint
