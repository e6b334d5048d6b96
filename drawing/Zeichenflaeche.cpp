#include "Zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace merovalquint::zeichnen {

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

// Copies the pixels of `bereich` between two bitmaps of one size and format.
void uebertragen(const QImage& von, QImage& nach, const zeichnen::Bereich& bereich) {
  const QRect r = bereich.als_rect();
  const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  const auto links = static_cast<std::ptrdiff_t>(r.left()) * std::ptrdiff_t{sizeof(QRgb)};
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(nach.scanLine(y) + links, von.constScanLine(y) + links, bytes);
  }
}
void nullen(QImage& bild, const zeichnen::Bereich& bereich) {
  const QRect r = bereich.als_rect();
  const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  const auto links = static_cast<std::ptrdiff_t>(r.left()) * std::ptrdiff_t{sizeof(QRgb)};
  for (int y = r.top(); y <= r.bottom(); ++y) std::memset(bild.scanLine(y) + links, 0, bytes);
}

// The areas, as `Kacheln::flaechen` gives them, are the bands a region is
// made of.
QRegion region(const std::vector<zeichnen::Bereich>& flaechen) {
  std::vector<QRect> rechtecke;
  rechtecke.reserve(flaechen.size());
  for (const zeichnen::Bereich& f : flaechen) rechtecke.push_back(f.als_rect());
  QRegion region;
  region.setRects(rechtecke.data(), static_cast<int>(rechtecke.size()));
  return region;
}

// Each figure only on its tiles. On tiles outside them the painter may
// still leave pixels of a flat ellipse with a thin pen: there later
// figures paint over them, or they are not taken back from the copy.
void figuren_malen(QPainter& maler, std::span<const Zeichnungselement> figuren,
                   const zeichnen::Malplan& plan, const QColor& farbe, QSize bitmap) {
  maler.setBrush(Qt::white);
  std::optional<std::int32_t> gesetzt;
  std::optional<std::size_t> teil;
  for (const zeichnen::Zu_malen& z : plan.figuren) {
    if (teil != z.teil) {
      const zeichnen::Kacheln& kacheln = plan.teile[z.teil];
      if (kacheln.alle()) {
        maler.setClipping(false);
      } else {
        maler.setClipRegion(region(kacheln.flaechen()));
      }
      teil = z.teil;
    }
    if (gesetzt != z.breite) maler.setPen(zeichnen::stift(farbe, z.breite));
    gesetzt = z.breite;
    const Zeichnungselement& e = figuren[z.index];
    zeichnen::figur_malen(maler, e.figur, zeichnen::anfang(e), zeichnen::ende(e), z.breite, bitmap);
  }
}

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
  gemalt_ = bitmap_.copy();
  abbild_vergessen();
  // Until now the sheet showed through; the figure about to be drawn only
  // asks for its own area, the rest must turn white as well.
  update();
}

void Zeichenflaeche::stift_farbe_setzen(const QColor& farbe) { farbe_ = farbe; }

void Zeichenflaeche::stift_breite_setzen(std::int32_t breite) {
  if (breite >= 0) breite_ = breite;
}

void Zeichenflaeche::figur_zeichnen(std::int32_t art, QPoint p1, QPoint p2) {
  if (bitmap_.isNull()) return;
  {
    QPainter maler(&bitmap_);
    maler.setPen(zeichnen::stift(farbe_, breite_));
    maler.setBrush(Qt::white);
    zeichnen::figur_malen(maler, art, p1, p2, breite_, bitmap_.size());
  }
  const zeichnen::Bereich beruehrt = zeichnen::reichweite(art, p1, p2, breite_)
                                         .geschnitten(zeichnen::Bereich::von(bitmap_.size()));
  unsauber_ = unsauber_.vereinigt(beruehrt);
  update(beruehrt.als_rect());
}

// The fingerprint of the figures as far as the last repaint reached is
// the start of the whole list's: each figure is taken in once.
void Zeichenflaeche::figuren_zeichnen(std::span<const Zeichnungselement> figuren) {
  const std::size_t vorn = std::min(figuren.size(), abbild_.anzahl);
  Fingerabdruck abdruck;
  for (const Zeichnungselement& e : figuren.first(vorn)) abdruck.dazu(e);
  if (!bitmap_.isNull()) kacheln_malen(figuren, neu_zu_malen(figuren, abdruck.wert()));
  for (const Zeichnungselement& e : figuren.subspan(vorn)) abdruck.dazu(e);
  abbild_ = {figuren.size(), abdruck.wert(), breite_, farbe_.rgb()};
  unsauber_ = {};
  for (const Zeichnungselement& e : figuren) breite_ = zeichnen::naechste_breite(breite_, e.dick);
}

// Where the bitmap already shows the figures of the last repaint, and
// the list begins with them, painting again changes only the tiles
// painted over since and those the figures after them touch. Anything
// else is painted whole.
zeichnen::Kacheln Zeichenflaeche::neu_zu_malen(std::span<const Zeichnungselement> figuren,
                                               std::uint64_t abdruck_vorn) {
  zeichnen::Kacheln kacheln(bitmap_.size());
  const std::optional<std::int32_t> breite = breite_nach_abbild(figuren, abdruck_vorn);
  if (!breite) {
    kacheln.alle_nehmen();
    return kacheln;
  }
  kacheln.unterschiede_nehmen(bitmap_, gemalt_, unsauber_);
  neue_nehmen(figuren.subspan(abbild_.anzahl), *breite, kacheln);
  return kacheln;
}

// The pen width after the figures of the last repaint, when the list
// begins with them and painting them again would come out the same.
// `abdruck_vorn` is the fingerprint of the list's first figures, as many
// as the last repaint had.
std::optional<std::int32_t> Zeichenflaeche::breite_nach_abbild(
    std::span<const Zeichnungselement> figuren, std::uint64_t abdruck_vorn) const {
  if (figuren.size() < abbild_.anzahl) return std::nullopt;
  if (abbild_.anzahl > 0) {
    const bool breite_zaehlt = figuren.front().dick < 0;
    if (farbe_.rgb() != abbild_.farbe || (breite_zaehlt && breite_ != abbild_.anfangsbreite))
      return std::nullopt;
  }
  if (abdruck_vorn != abbild_.fingerabdruck) return std::nullopt;
  std::int32_t breite = breite_;
  for (const Zeichnungselement& e : figuren.first(abbild_.anzahl))
    breite = zeichnen::naechste_breite(breite, e.dick);
  return breite;
}

// A few new figures, as a drag appends, are painted alone on the probe to
// find the tiles they touch; many, as a load brings, would cost as much as
// the repaint and take the tiles of their whole rectangles.
void Zeichenflaeche::neue_nehmen(std::span<const Zeichnungselement> neue, std::int32_t breite,
                                 zeichnen::Kacheln& kacheln) {
  constexpr std::size_t wenige = 8;
  const zeichnen::Bereich alles = zeichnen::Bereich::von(bitmap_.size());
  if (neue.size() > wenige) {
    for (const Zeichnungselement& e : neue) {
      breite = zeichnen::naechste_breite(breite, e.dick);
      kacheln.nehmen(zeichnen::reichweite(e.figur, zeichnen::anfang(e), zeichnen::ende(e), breite));
    }
    return;
  }
  if (probe_.size() != bitmap_.size()) {
    probe_ = QImage(bitmap_.size(), QImage::Format_ARGB32_Premultiplied);
    probe_.fill(0);
  }
  zeichnen::Bereich beruehrt;
  {
    QPainter maler(&probe_);
    maler.setBrush(Qt::white);
    for (const Zeichnungselement& e : neue) {
      breite = zeichnen::naechste_breite(breite, e.dick);
      maler.setPen(zeichnen::stift(Qt::black, breite));
      zeichnen::figur_malen(maler, e.figur, zeichnen::anfang(e), zeichnen::ende(e), breite,
                            bitmap_.size());
      beruehrt = beruehrt.vereinigt(
          zeichnen::reichweite(e.figur, zeichnen::anfang(e), zeichnen::ende(e), breite));
    }
  }
  beruehrt = beruehrt.geschnitten(alles);
  kacheln.bemalte_nehmen(probe_, beruehrt);
  nullen(probe_, beruehrt);
}

// A repaint of part of the bitmap paints on a copy and takes back only
// the tiles: the painter's own clipping lets a flat ellipse drawn with a
// thin pen reach beyond it.
void Zeichenflaeche::kacheln_malen(std::span<const Zeichnungselement> figuren,
                                   const zeichnen::Kacheln& kacheln) {
  if (kacheln.leer()) return;
  const zeichnen::Malplan plan = zeichnen::sichtbare_figuren(figuren, breite_, kacheln);
  const bool ganz = kacheln.alle();
  const std::vector<zeichnen::Bereich> flaechen = kacheln.flaechen();
  if (!plan.figuren.empty()) {
    if (!ganz) {
      if (puffer_.size() != bitmap_.size()) puffer_ = QImage(bitmap_.size(), bitmap_.format());
      for (const zeichnen::Bereich& f : flaechen) uebertragen(bitmap_, puffer_, f);
    }
    {
      QPainter maler(ganz ? &bitmap_ : &puffer_);
      figuren_malen(maler, figuren, plan, farbe_, bitmap_.size());
    }
    if (!ganz) {
      for (const zeichnen::Bereich& f : flaechen) uebertragen(puffer_, bitmap_, f);
    }
  }
  for (const zeichnen::Bereich& f : flaechen) uebertragen(bitmap_, gemalt_, f);
  update(kacheln.umriss().als_rect());
}

void Zeichenflaeche::leeren() {
  if (bitmap_.isNull()) return;
  bitmap_.fill(Qt::white);
  gemalt_.fill(Qt::white);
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

}  // namespace merovalquint::zeichnen
