// The main window's drawing editor: its members hold the tool, the drag's
// points and the figures; the work is the editor's in drawing/.
#include <QAction>
#include <QSpinBox>
#include <QTabWidget>

#include "Ribbon.h"
#include "Stuhl_main.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_editor.h"

namespace merovalquint {

void Tmain_stuhl::act_rechteckExecute(QObject*) { werkzeug_waehlen(figur::rechteck, act_rechteck); }

void Tmain_stuhl::act_kreisExecute(QObject*) { werkzeug_waehlen(figur::kreis, act_kreis); }

void Tmain_stuhl::act_linieExecute(QObject*) { werkzeug_waehlen(figur::linie, act_linie); }

void Tmain_stuhl::act_breitExecute(QObject*) {}

void Tmain_stuhl::werkzeug_waehlen(std::int32_t art, QAction* gewaehlt) {
  figur_art = art;
  for (QAction* werkzeug : {act_rechteck, act_kreis, act_linie}) {
    werkzeug->setChecked(werkzeug == gewaehlt);
  }
}

// No handler records a drag in progress; each works on the window's
// drawing members alone.
void Tmain_stuhl::img_grafMouseDown(QObject*, Qt::MouseButton, Qt::MouseButtons,
                                    Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
  start_x = x;
  start_y = y;
}

void Tmain_stuhl::img_grafMouseMove(QObject*, Qt::MouseButtons gehalten, Qt::KeyboardModifiers,
                                    std::int32_t x, std::int32_t y) {
  if (gehalten.testFlag(Qt::LeftButton)) zeichnen::vorschau_zeichnen(*this, zug(), {x, y});
  end_x = x;
  end_y = y;
}

void Tmain_stuhl::img_grafMouseUp(QObject*, Qt::MouseButton, Qt::MouseButtons,
                                  Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
  zeichnung.push_back(zeichnen::figur_abschliessen(*this, zug(), {x, y}));
  zeichnung_stand.geaendert = true;
  zeichnung_zeichnen();
}

zeichnen::Zug Tmain_stuhl::zug() const { return {figur_art, {start_x, start_y}, {end_x, end_y}}; }

void Tmain_stuhl::zeichnung_zeichnen() { zeichnen::zeichnung_zeichnen(*this, zeichnung); }

void Tmain_stuhl::tab_merovalquintChange(QObject*) {
  if (tab_merovalquint->currentIndex() == 1) rib_merovalquint->aktive_seite_setzen(rib_hilfe);
}

bool Tmain_stuhl::zeichnung_speichern() {
  return zeichnen::zeichnung_speichern(zeichnung, zeichnung_stand, projekt_basis());
}

void Tmain_stuhl::zeichnung_laden() {
  zeichnen::zeichnung_laden(*this, zeichnung, zeichnung_stand, projekt_basis());
}

void Tmain_stuhl::zeichnung_laden_gemeldet() {
  zeichnen::mit_meldung([this] { zeichnung_laden(); },
                        QStringLiteral(". Zeichnung wurde nicht geladen."));
}

void Tmain_stuhl::zeichnung_leeren() {
  zeichnen::zeichnung_leeren(*this, zeichnung, zeichnung_stand);
}

bool Tmain_stuhl::zeichnung_vor_festwechsel_sichern() {
  return zeichnen::vor_festwechsel_sichern(zeichnung, zeichnung_stand, projekt_basis());
}

void Tmain_stuhl::act_saveExecute(QObject*) { zeichnung_speichern(); }

void Tmain_stuhl::act_savepictureExecute(QObject*) {
  zeichnen::mit_meldung([this] { zeichnung_speichern(); },
                        QStringLiteral(". Zeichnung wurde nicht gespeichert."));
}

void Tmain_stuhl::act_loadimageExecute(QObject*) { zeichnung_laden_gemeldet(); }

// The size the image has now. A sheet that has never been shown has not
// been laid out; all sheets share one area, so the visible one tells it.
Zeichenflaeche& Tmain_stuhl::leinwand() {
  if (!img_graf->hat_bitmap()) {
    QSize groesse = img_graf->size();
    if (!img_graf->isVisible() && tab_merovalquint->currentWidget()) {
      groesse = tab_merovalquint->currentWidget()->size();
    }
    img_graf->bitmap_anlegen(groesse);
  }
  return *img_graf;
}

std::int32_t Tmain_stuhl::stift_dicke() const { return zeichnen::stift_dicke(*ribs_dicke); }

void Tmain_stuhl::leinwand_leeren() { img_graf->leeren(); }

}  // namespace merovalquint
