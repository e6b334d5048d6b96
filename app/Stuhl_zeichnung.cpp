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

void Tmain_stuhl::act_rechteckExecute(QObject*) {
  zeichnen::werkzeug_waehlen(*this, zeichnen::figur::rechteck);
}

void Tmain_stuhl::act_kreisExecute(QObject*) {
  zeichnen::werkzeug_waehlen(*this, zeichnen::figur::kreis);
}

void Tmain_stuhl::act_linieExecute(QObject*) {
  zeichnen::werkzeug_waehlen(*this, zeichnen::figur::linie);
}

void Tmain_stuhl::act_breitExecute(QObject*) {}

void Tmain_stuhl::img_grafMouseDown(QObject*, Qt::MouseButton, Qt::MouseButtons,
                                    Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
  zeichnen::maus_gedrueckt(*this, {x, y});
}

void Tmain_stuhl::img_grafMouseMove(QObject*, Qt::MouseButtons gehalten, Qt::KeyboardModifiers,
                                    std::int32_t x, std::int32_t y) {
  zeichnen::maus_bewegt(*this, gehalten, {x, y});
}

void Tmain_stuhl::img_grafMouseUp(QObject*, Qt::MouseButton, Qt::MouseButtons,
                                  Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
  zeichnen::maus_losgelassen(*this, {x, y});
}

void Tmain_stuhl::zeichnung_zeichnen() { zeichnen::zeichnung_zeichnen(*this); }

void Tmain_stuhl::tab_merovalquintChange(QObject*) {
  if (tab_merovalquint->currentIndex() == 1) rib_merovalquint->aktive_seite_setzen(rib_hilfe);
}

bool Tmain_stuhl::zeichnung_speichern() { return zeichnen::zeichnung_speichern(*this); }

void Tmain_stuhl::zeichnung_laden() { zeichnen::zeichnung_laden(*this); }

void Tmain_stuhl::zeichnung_laden_gemeldet() { zeichnen::zeichnung_laden_gemeldet(*this); }

void Tmain_stuhl::zeichnung_leeren() { zeichnen::zeichnung_leeren(*this); }

bool Tmain_stuhl::zeichnung_vor_festwechsel_sichern() {
  return zeichnen::vor_festwechsel_sichern(*this);
}

void Tmain_stuhl::act_saveExecute(QObject*) { zeichnung_speichern(); }

void Tmain_stuhl::act_savepictureExecute(QObject*) {
  zeichnen::zeichnung_speichern_gemeldet(*this);
}

void Tmain_stuhl::act_loadimageExecute(QObject*) { zeichnung_laden_gemeldet(); }

// The size the image has now. A sheet that has never been shown has not
// been laid out; all sheets share one area, so the visible one tells it.
zeichnen::Zeichenflaeche& Tmain_stuhl::leinwand() {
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

std::vector<zeichnen::Zeichnungselement>& Tmain_stuhl::figuren() { return zeichnung; }

zeichnen::Zeichnungsstand& Tmain_stuhl::zeichnungsstand() { return zeichnung_stand; }

QString Tmain_stuhl::zeichnungsbasis() const { return projekt_basis(); }

zeichnen::Zug Tmain_stuhl::zug() const { return {figur_art, {start_x, start_y}, {end_x, end_y}}; }

void Tmain_stuhl::zug_setzen(const zeichnen::Zug& zug) {
  figur_art = zug.art;
  start_x = zug.start.x();
  start_y = zug.start.y();
  end_x = zug.ende.x();
  end_y = zug.ende.y();
}

// Wherever the window keeps its commands: the name is the row's.
QAction* Tmain_stuhl::aktion_namens(const char* name) {
  return findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace merovalquint
