// The drawing surface of the "Graf" sheet: a white bitmap shown unscaled
// at the top left, a pen and a white brush to draw figures into it, and
// the mouse events as signals. What to draw and when is the main window's
// business; this widget only paints and reports.
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QWidget>
#include <cstdint>

namespace merovalquint {

class Zeichenflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Zeichenflaeche(QWidget* eltern = nullptr);

  // The bitmap comes into being once, white, at the given size, and keeps
  // that size; what is drawn outside it is cut off. Later calls do nothing.
  void bitmap_anlegen(QSize groesse);
  bool hat_bitmap() const { return angelegt_; }
  const QImage& bitmap() const { return bitmap_; }

  // The pen starts solid black, width 1. A negative width leaves the
  // width as it is; width 0 draws one pixel wide.
  void stift_farbe_setzen(const QColor& farbe);
  void stift_breite_setzen(std::int32_t breite);
  QColor stift_farbe() const { return stift_.color(); }
  std::int32_t stift_breite() const { return breite_; }

  // Draws a figure of kind `art` from p1 to p2 with the current pen, a
  // rectangle or an ellipse filled white. Needs the bitmap.
  void figur_zeichnen(std::int32_t art, QPoint p1, QPoint p2);

 signals:
  // Pixel coordinates of the surface; while a button pressed over it is
  // held, also points outside it.
  void maus_gedrueckt(Qt::MouseButton taste, Qt::MouseButtons gehalten,
                      Qt::KeyboardModifiers umschalt, std::int32_t x, std::int32_t y);
  void maus_bewegt(Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt, std::int32_t x,
                   std::int32_t y);
  void maus_losgelassen(Qt::MouseButton taste, Qt::MouseButtons gehalten,
                        Qt::KeyboardModifiers umschalt, std::int32_t x, std::int32_t y);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  QImage bitmap_;
  bool angelegt_ = false;
  QPen stift_;
  // The width as set; the pen itself holds it capped at what it takes.
  std::int32_t breite_ = 1;
};

}  // namespace merovalquint
