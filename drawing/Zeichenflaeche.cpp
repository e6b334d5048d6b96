#include "Zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <optional>

namespace merovalquint {

namespace {

// Event positions are fractional on some platforms; the handlers work in
// whole pixels.
std::int32_t pixel(qreal wert) { return static_cast<std::int32_t>(std::floor(wert)); }

// Tells whether a list of figures is the one painted before, without
// keeping a copy of it.
class Fingerabdruck {
 public:
  std::uint64_t wert() const { return wert_; }

  void dazu(const Zeichnungselement& e) {
    for (std::int32_t zahl :
         {e.startx, e.starty, e.endx, e.endy, e.ebene, e.dick, e.figur, e.nummer}) {
      mischen(static_cast<std::uint32_t>(zahl));
    }
    mischen(e.name.size());
    for (char zeichen : e.name) mischen(static_cast<unsigned char>(zeichen));
  }

 private:
  void mischen(std::uint64_t wert) {
    wert_ = (wert_ ^ wert) * 0x9E3779B97F4A7C15u;
    wert_ ^= wert_ >> 31;
  }

  std::uint64_t wert_ = 0xCBF29CE484222325u;
};

QPoint anfang(const Zeichnungselement& e) { return {e.startx, e.starty}; }

// Copies the pixels of `bereich` between two bitmaps of one size and format.
void uebertragen(const QImage& von, QImage& nach, const malen::Bereich& bereich) {
  const QRect r = bereich.als_rect();
  const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  const auto links = static_cast<std::ptrdiff_t>(r.left()) * std::ptrdiff_t{sizeof(QRgb)};
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(nach.scanLine(y) + links, von.constScanLine(y) + links, bytes);
  }
}
QPoint ende(const Zeichnungselement& e) { return {e.endx, e.endy}; }

}  // namespace

Zeichenflaeche::Zeichenflaeche(QWidget* eltern) : QWidget(eltern) {
  // Moves without a held button count too: they carry the end point.
  setMouseTracking(true);
  abbild_vergessen();
}

void Zeichenflaeche::bitmap_anlegen(QSize groesse) {
  if (angelegt_) return;
  angelegt_ = true;
  if (groesse.isEmpty()) return;  // a surface without pixels cuts everything off
  bitmap_ = QImage(groesse, QImage::Format_RGB32);
  bitmap_.fill(Qt::white);
  abbild_vergessen();
}

void Zeichenflaeche::stift_farbe_setzen(const QColor& farbe) { farbe_ = farbe; }

void Zeichenflaeche::stift_breite_setzen(std::int32_t breite) {
  if (breite >= 0) breite_ = breite;
}

void Zeichenflaeche::figur_zeichnen(std::int32_t art, QPoint p1, QPoint p2) {
  if (bitmap_.isNull()) return;
  {
    QPainter maler(&bitmap_);
    maler.setPen(malen::stift(farbe_, breite_));
    maler.setBrush(Qt::white);
    malen::figur_malen(maler, art, p1, p2, breite_, bitmap_.size());
  }
  const malen::Bereich beruehrt =
      malen::reichweite(art, p1, p2, breite_).geschnitten(malen::Bereich::von(bitmap_.size()));
  unsauber_ = unsauber_.vereinigt(beruehrt);
  update(beruehrt.als_rect());
}

void Zeichenflaeche::figuren_zeichnen(std::span<const Zeichnungselement> figuren) {
  const malen::Bereich bereich = neu_zu_malen(figuren);
  if (!bitmap_.isNull()) bereich_malen(figuren, bereich);
  Fingerabdruck abdruck;
  for (const Zeichnungselement& e : figuren) abdruck.dazu(e);
  abbild_ = {figuren.size(), abdruck.wert(), breite_, farbe_.rgb()};
  unsauber_ = {};
  for (const Zeichnungselement& e : figuren) breite_ = malen::naechste_breite(breite_, e.dick);
}

// Where the bitmap already shows the figures of the last repaint, and
// the list begins with them, painting again changes only what was drawn
// since and what the figures after them touch. Anything else is painted
// whole.
malen::Bereich Zeichenflaeche::neu_zu_malen(std::span<const Zeichnungselement> figuren) const {
  const malen::Bereich alles = malen::Bereich::von(bitmap_.size());
  if (figuren.size() < abbild_.anzahl) return alles;
  if (abbild_.anzahl > 0) {
    const bool breite_zaehlt = figuren.front().dick < 0;
    if (farbe_.rgb() != abbild_.farbe || (breite_zaehlt && breite_ != abbild_.anfangsbreite))
      return alles;
  }
  Fingerabdruck abdruck;
  std::int32_t breite = breite_;
  malen::Bereich bereich = unsauber_;
  for (std::size_t i = 0; i < figuren.size(); ++i) {
    const Zeichnungselement& e = figuren[i];
    breite = malen::naechste_breite(breite, e.dick);
    if (i < abbild_.anzahl) {
      abdruck.dazu(e);
    } else {
      bereich = bereich.vereinigt(malen::reichweite(e.figur, anfang(e), ende(e), breite));
    }
  }
  return abdruck.wert() == abbild_.fingerabdruck ? bereich : alles;
}

// A repaint of part of the bitmap paints the figures whole on a copy and
// takes back only that part: the painter's own clipping lets a flat
// ellipse drawn with a thin pen reach beyond it.
void Zeichenflaeche::bereich_malen(std::span<const Zeichnungselement> figuren,
                                   const malen::Bereich& bereich) {
  const malen::Bereich alles = malen::Bereich::von(bitmap_.size());
  const malen::Bereich ziel = bereich.geschnitten(alles);
  if (ziel.leer()) return;
  const auto sichtbar = malen::sichtbare_figuren(figuren, breite_, ziel, bitmap_.size());
  if (sichtbar.empty()) return;
  const bool ganz = ziel == alles;
  if (!ganz) {
    if (puffer_.size() != bitmap_.size()) puffer_ = QImage(bitmap_.size(), bitmap_.format());
    uebertragen(bitmap_, puffer_, ziel);
  }
  {
    QPainter maler(ganz ? &bitmap_ : &puffer_);
    maler.setBrush(Qt::white);
    std::optional<std::int32_t> gesetzt;
    for (const malen::Zu_malen& z : sichtbar) {
      if (gesetzt != z.breite) maler.setPen(malen::stift(farbe_, z.breite));
      gesetzt = z.breite;
      const Zeichnungselement& e = figuren[z.index];
      malen::figur_malen(maler, e.figur, anfang(e), ende(e), z.breite, bitmap_.size());
    }
  }
  if (!ganz) uebertragen(puffer_, bitmap_, ziel);
  update(ziel.als_rect());
}

void Zeichenflaeche::leeren() {
  if (bitmap_.isNull()) return;
  bitmap_.fill(Qt::white);
  abbild_vergessen();
  update();
}

// A bitmap that shows no figure: painting none changes nothing anywhere.
void Zeichenflaeche::abbild_vergessen() {
  abbild_ = {0, Fingerabdruck().wert(), 0, 0};
  unsauber_ = {};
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
