// The drawing surface of the "Graf" sheet: a white bitmap shown unscaled
// at the top left, a pen and a white brush to draw figures into it, and
// the mouse events as signals. What to draw and when is the main window's
// business; this widget only paints and reports.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "Figuren_malen.h"
#include "Kacheln.h"
#include "Zeichnungselement.h"

namespace merovalquint::zeichnen {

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
  QColor stift_farbe() const { return farbe_; }
  std::int32_t stift_breite() const { return breite_; }

  // Draws a figure of kind `art` from p1 to p2 with the current pen, a
  // rectangle or an ellipse filled white. Needs the bitmap.
  void figur_zeichnen(std::int32_t art, QPoint p1, QPoint p2);

  // Paints every figure over what is there, in list order, each after
  // setting the pen width to its `dick`, in the current colour; the pen
  // keeps the width the last one set. The pixels are those of drawing
  // them one by one; only what that would change is painted: figures
  // hidden by later ones are left out, and where the bitmap already shows
  // what the figures of the last repaint leave, only the tiles painted
  // over since and those where figures appended since lie are painted
  // again.
  void figuren_zeichnen(std::span<const Zeichnungselement> figuren);

  // Paints the bitmap white again, if there is one.
  void leeren();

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
  // The figures of the last repaint, as far as painting them again could
  // come out differently.
  struct Abbild {
    std::size_t anzahl = 0;
    std::uint64_t fingerabdruck = 0;
    std::int32_t anfangsbreite = 0;
    QRgb farbe = 0;
  };

  zeichnen::Kacheln neu_zu_malen(std::span<const Zeichnungselement> figuren,
                                 std::uint64_t abdruck_vorn);
  std::optional<std::int32_t> breite_nach_abbild(std::span<const Zeichnungselement> figuren,
                                                 std::uint64_t abdruck_vorn) const;
  void neue_nehmen(std::span<const Zeichnungselement> neue, std::int32_t breite,
                   zeichnen::Kacheln& kacheln);
  void kacheln_malen(std::span<const Zeichnungselement> figuren, const zeichnen::Kacheln& kacheln);
  void abbild_vergessen();

  QImage bitmap_;
  // What the bitmap showed after the last repaint.
  QImage gemalt_;
  // Where a repaint of part of the bitmap is painted first.
  QImage puffer_;
  // Transparent but where figures appended since the last repaint are
  // painted alone, to see where they lie.
  QImage probe_;
  bool angelegt_ = false;
  QColor farbe_ = Qt::black;
  std::int32_t breite_ = 1;
  // `gemalt_` shows what painting the figures of `abbild_` leaves, and
  // painting them again would change nothing there. Outside `unsauber_`
  // the bitmap still shows the same.
  Abbild abbild_;
  zeichnen::Bereich unsauber_;
};

}  // namespace merovalquint::zeichnen
