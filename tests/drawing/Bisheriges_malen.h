// Painting as the drawing surface did it before a repaint kept one painter:
// a painter of its own for each figure, every figure of the list, each as
// the painter draws it whatever its numbers. The tests compare pixels with
// it, the benchmarks costs.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Zeichnungselement.h"

namespace merovalquint::test {

class Bisheriges_malen {
 public:
  explicit Bisheriges_malen(QImage& bitmap) : bitmap_(bitmap) {}

  void farbe_setzen(const QColor& farbe) { farbe_ = farbe; }
  // A negative width leaves the width as it is.
  void breite_setzen(std::int32_t breite) {
    if (breite >= 0) breite_ = breite;
  }
  std::int32_t breite() const { return breite_; }

  void figur_zeichnen(std::int32_t art, QPoint p1, QPoint p2) {
    QPainter maler(&bitmap_);
    maler.setPen(
        QPen(farbe_, std::min(breite_, 32767), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.setBrush(Qt::white);
    const QRectF rechteck(QPointF(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())),
                          QPointF(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())));
    if (art == zeichnen::figur::linie) {
      maler.drawLine(QPointF(p1), QPointF(p2));
    } else if (art == zeichnen::figur::kreis) {
      maler.drawEllipse(rechteck);
    } else {
      maler.drawRect(rechteck);
    }
  }

  void zeichnung_zeichnen(const std::vector<zeichnen::Zeichnungselement>& zeichnung) {
    for (const zeichnen::Zeichnungselement& e : zeichnung) {
      breite_setzen(e.dick);
      figur_zeichnen(e.figur, {e.startx, e.starty}, {e.endx, e.endy});
    }
  }

 private:
  QImage& bitmap_;
  QColor farbe_ = Qt::black;
  std::int32_t breite_ = 1;
};

}  // namespace merovalquint::test
