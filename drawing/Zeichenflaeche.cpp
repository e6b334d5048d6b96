#include "Zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "Zeichnungselement.h"

namespace merovalquint {

namespace {

// The rectangle with the opposite corners p1 and p2, in whatever order
// they come.
QRectF aufgespannt(QPoint p1, QPoint p2) {
  const QPointF links_oben(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()));
  const QPointF rechts_unten(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y()));
  return {links_oben, rechts_unten};
}

// The widest pen the painter takes. Half of it reaches farther than any
// screen-sized bitmap extends, so wider pens look the same on it.
constexpr std::int32_t groesste_stiftbreite = 32767;

// Event positions are fractional on some platforms; the handlers work in
// whole pixels.
std::int32_t pixel(qreal wert) { return static_cast<std::int32_t>(std::floor(wert)); }

}  // namespace

Zeichenflaeche::Zeichenflaeche(QWidget* eltern)
    : QWidget(eltern), stift_(QColor(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) {
  // Moves without a held button count too: they carry the end point.
  setMouseTracking(true);
}

void Zeichenflaeche::bitmap_anlegen(QSize groesse) {
  if (angelegt_) return;
  angelegt_ = true;
  if (groesse.isEmpty()) return;  // a surface without pixels cuts everything off
  bitmap_ = QImage(groesse, QImage::Format_RGB32);
  bitmap_.fill(Qt::white);
}

void Zeichenflaeche::stift_farbe_setzen(const QColor& farbe) { stift_.setColor(farbe); }

void Zeichenflaeche::stift_breite_setzen(std::int32_t breite) {
  if (breite < 0) return;
  breite_ = breite;
  stift_.setWidth(std::min(breite, groesste_stiftbreite));
}

void Zeichenflaeche::figur_zeichnen(std::int32_t art, QPoint p1, QPoint p2) {
  if (bitmap_.isNull()) return;
  {
    QPainter maler(&bitmap_);
    maler.setPen(stift_);
    maler.setBrush(Qt::white);
    if (art == figur::linie) {
      maler.drawLine(QPointF(p1), QPointF(p2));
    } else if (art == figur::kreis) {
      maler.drawEllipse(aufgespannt(p1, p2));
    } else {
      maler.drawRect(aufgespannt(p1, p2));
    }
  }
  update();
}

void Zeichenflaeche::paintEvent(QPaintEvent*) {
  if (bitmap_.isNull()) return;
  QPainter maler(this);
  maler.drawImage(QPoint(0, 0), bitmap_);
}

void Zeichenflaeche::mousePressEvent(QMouseEvent* ereignis) {
  const QPointF p = ereignis->position();
  emit maus_gedrueckt(ereignis->button(), ereignis->buttons(), ereignis->modifiers(), pixel(p.x()),
                      pixel(p.y()));
}

void Zeichenflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
  const QPointF p = ereignis->position();
  emit maus_bewegt(ereignis->buttons(), ereignis->modifiers(), pixel(p.x()), pixel(p.y()));
}

void Zeichenflaeche::mouseReleaseEvent(QMouseEvent* ereignis) {
  const QPointF p = ereignis->position();
  emit maus_losgelassen(ereignis->button(), ereignis->buttons(), ereignis->modifiers(),
                        pixel(p.x()), pixel(p.y()));
}

}  // namespace merovalquint
