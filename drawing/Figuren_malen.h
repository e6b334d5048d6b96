// How figures reach the pixels of the drawing's bitmap. A figure near the
// bitmap is painted with the painter's own line, rectangle or ellipse; one
// that reaches far beyond it is painted as its part near the bitmap, so
// that no number in a file can make painting it cost more than a figure of
// the bitmap's size. A whole drawing is painted with one painter and
// leaves out the figures of which nothing would remain to be seen: those
// beyond the bitmap and those that later figures cover. No widgets here.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Kacheln.h"
#include "Zeichnungselement.h"

namespace merovalquint::zeichnen {

// A figure kind as a tool of the editor: the command that chooses it.
struct Werkzeugknopf {
  const char* name;  // the command's object name
  const char* caption;
  const char* hinweis;  // "short|long"; without '|' both
  std::int32_t bild;    // index into the main window's image list
  const char* ribbon_text;
};
struct Werkzeug {
  std::int32_t art;
  Werkzeugknopf knopf;
};

// Every figure kind the editor offers, in the order the ribbon shows them.
std::span<const Werkzeug> werkzeuge();

// The widest pen the painter takes. A wider one is painted as this one.
inline constexpr std::int32_t groesste_stiftbreite = 32767;

// The surface's pen: solid, with round caps and joins.
QPen stift(const QColor& farbe, std::int32_t breite);

// The width the pen has after a figure of width `dick` set it, when it had
// `vorher`: a negative width leaves it as it was.
inline std::int32_t naechste_breite(std::int32_t vorher, std::int32_t dick) {
  return dick < 0 ? vorher : dick;
}

// The corners of a figure's record.
inline QPoint anfang(const Zeichnungselement& e) { return {e.startx, e.starty}; }
inline QPoint ende(const Zeichnungselement& e) { return {e.endx, e.endy}; }

// Every pixel a figure of kind `art` from p1 to p2, drawn with a pen of
// width `breite`, can touch.
Bereich reichweite(std::int32_t art, QPoint p1, QPoint p2, std::int32_t breite);

// Draws a figure of kind `art` from p1 to p2 with the painter's pen, whose
// width is `breite`, and brush, into a bitmap of size `bitmap`: a line, an
// ellipse, or for every other kind a rectangle.
void figur_malen(QPainter& maler, std::int32_t art, QPoint p1, QPoint p2, std::int32_t breite,
                 QSize bitmap);

// A figure to paint, the pen width it is painted with, and the tiles it
// is painted on: `Malplan::teile[teil]`.
struct Zu_malen {
  std::size_t index;
  std::int32_t breite;
  std::size_t teil;
};

// The figures, in list order, that leave pixels in the tiles `bereich` of
// a bitmap which the figures after them do not paint over, when each is
// painted with the pen width of the figure before it set (the first with
// `anfangsbreite`); each to be painted only on those of the tiles that
// no later figure paints over wholly. Painting only these so gives the
// pixels of painting them all.
struct Malplan {
  std::vector<Zu_malen> figuren;
  std::vector<Kacheln> teile;
};
Malplan sichtbare_figuren(std::span<const Zeichnungselement> figuren, std::int32_t anfangsbreite,
                          const Kacheln& bereich);

}  // namespace merovalquint::zeichnen
