// The drawing editor on the "Graf" sheet: tools, the rubber-band drag and
// the repaint of every figure. No handler records a drag in progress;
// each works on the window's drawing members alone.
#include <QAction>
#include <QSpinBox>
#include <QTabWidget>

#include "Ribbon.h"
#include "Stuhl_main.h"
#include "Umwandlung.h"
#include "Zeichenflaeche.h"

namespace merovalquint {

namespace {

// The size the image has now. A sheet that has never been shown has not
// been laid out; all sheets share one area, so the visible one tells it.
QSize bildgroesse(const Tmain_stuhl& f) {
  if (f.img_graf->isVisible()) return f.img_graf->size();
  if (const QWidget* sichtbar = f.tab_merovalquint->currentWidget()) return sichtbar->size();
  return f.img_graf->size();
}

// The surface, with its bitmap made at the first drawing.
Zeichenflaeche& flaeche(Tmain_stuhl& f) {
  if (!f.img_graf->hat_bitmap()) f.img_graf->bitmap_anlegen(bildgroesse(f));
  return *f.img_graf;
}

// What the spin edit shows: text that is no whole number counts as its
// minimum. The spin edit puts a typed value back in range only when it
// loses the focus.
std::int32_t stift_dicke(const QSpinBox& dicke) {
  try {
    return plattform::str_to_int(dicke.cleanText().toStdString());
  } catch (const plattform::Umwandlungs_fehler&) {
    return dicke.minimum();
  }
}

void werkzeug_waehlen(Tmain_stuhl& f, std::int32_t art, QAction* gewaehlt) {
  f.figur_art = art;
  for (QAction* werkzeug : {f.act_rechteck, f.act_kreis, f.act_linie}) {
    werkzeug->setChecked(werkzeug == gewaehlt);
  }
}

}  // namespace

void Tmain_stuhl::act_rechteckExecute(QObject*) {
  werkzeug_waehlen(*this, figur::rechteck, act_rechteck);
}

void Tmain_stuhl::act_kreisExecute(QObject*) { werkzeug_waehlen(*this, figur::kreis, act_kreis); }

void Tmain_stuhl::act_linieExecute(QObject*) { werkzeug_waehlen(*this, figur::linie, act_linie); }

void Tmain_stuhl::act_breitExecute(QObject*) {}

void Tmain_stuhl::img_grafMouseDown(QObject*, Qt::MouseButton, Qt::MouseButtons,
                                    Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
  start_x = x;
  start_y = y;
}

void Tmain_stuhl::img_grafMouseMove(QObject*, Qt::MouseButtons gehalten, Qt::KeyboardModifiers,
                                    std::int32_t x, std::int32_t y) {
  if (gehalten.testFlag(Qt::LeftButton)) {
    Zeichenflaeche& f = flaeche(*this);
    // The last preview goes in white with the width it was drawn with.
    f.stift_farbe_setzen(Qt::white);
    f.figur_zeichnen(figur_art, {start_x, start_y}, {end_x, end_y});
    f.stift_farbe_setzen(Qt::black);
    f.stift_breite_setzen(stift_dicke(*ribs_dicke));
    f.figur_zeichnen(figur_art, {start_x, start_y}, {x, y});
  }
  end_x = x;
  end_y = y;
}

// Any button's release adds a figure, with or without a press before it.
// A line ends at the last stored move, the other kinds at the release
// point; the record keeps the stored move for all kinds.
void Tmain_stuhl::img_grafMouseUp(QObject*, Qt::MouseButton, Qt::MouseButtons,
                                  Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
  Zeichenflaeche& f = flaeche(*this);
  f.stift_farbe_setzen(Qt::black);
  const QPoint ende = figur_art == figur::linie ? QPoint(end_x, end_y) : QPoint(x, y);
  f.figur_zeichnen(figur_art, {start_x, start_y}, ende);
  Zeichnungselement neu;
  neu.startx = start_x;
  neu.starty = start_y;
  neu.endx = end_x;
  neu.endy = end_y;
  neu.ebene = 1;
  neu.dick = stift_dicke(*ribs_dicke);
  neu.figur = figur_art;
  neu.nummer = 0;
  zeichnung.push_back(neu);
  zeichnung_zeichnen();
}

// Paints over what is there, in the pen colour the surface holds; later
// figures cover earlier ones with their white fill.
void Tmain_stuhl::zeichnung_zeichnen() {
  for (const Zeichnungselement& e : zeichnung) {
    Zeichenflaeche& f = flaeche(*this);
    f.stift_breite_setzen(e.dick);
    f.figur_zeichnen(e.figur, {e.startx, e.starty}, {e.endx, e.endy});
  }
}

void Tmain_stuhl::tab_merovalquintChange(QObject*) {
  if (tab_merovalquint->currentIndex() == 1) rib_merovalquint->aktive_seite_setzen(rib_hilfe);
}

}  // namespace merovalquint
