// Parts of the drawing's bitmap: a rectangle of pixels, and a set of the
// bitmap's tiles. A repaint that only has to mend part of the bitmap works
// on tiles: where the bitmap was painted over since the last repaint, and
// where a new figure lies, found by looking at the pixels themselves.
// No widgets here.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace merovalquint::zeichnen {

// Pixels [links, rechts) x [oben, unten); wide enough for the extent of
// any figure, so that no sum of coordinates and pen overflows.
struct Bereich {
  std::int64_t links = 0;
  std::int64_t oben = 0;
  std::int64_t rechts = 0;
  std::int64_t unten = 0;

  static Bereich aus(const QRect& rechteck);
  static Bereich von(QSize groesse) { return {0, 0, groesse.width(), groesse.height()}; }
  bool leer() const { return links >= rechts || oben >= unten; }
  std::int64_t flaeche() const { return leer() ? 0 : (rechts - links) * (unten - oben); }
  Bereich geschnitten(const Bereich& anderer) const;
  // The smallest area that holds both.
  Bereich vereinigt(const Bereich& anderer) const;
  bool enthaelt(const Bereich& anderer) const;
  Bereich erweitert(std::int64_t rand) const;
  // Only for an area inside a bitmap.
  QRect als_rect() const;

  friend bool operator==(const Bereich&, const Bereich&) = default;
};

// A set of the tiles of a bitmap, squares of `kante` pixels from its top
// left; the tiles of the last row and column end at the bitmap's edge.
class Kacheln {
 public:
  static constexpr std::int64_t kante = 16;

  explicit Kacheln(QSize bitmap);

  Bereich bitmap() const { return {0, 0, breite_, hoehe_}; }
  bool leer() const;
  bool alle() const;
  std::int64_t anzahl() const;
  // The smallest area that holds every tile of the set.
  Bereich umriss() const;
  // The tiles of the set as areas: the runs of each row of tiles, rows
  // with the same runs joined; sorted from the top, then from the left.
  std::vector<Bereich> flaechen() const;

  void alle_nehmen();
  // The tiles that share a pixel with `b`.
  void nehmen(const Bereich& b);
  // The tiles whose pixels all lie in `b`; returns how many were not in
  // the set before.
  std::int64_t innere_nehmen(const Bereich& b);
  // Every tile not in the set, and none of those in it.
  void umkehren();
  // Whether every tile that shares a pixel with `b` is in the set.
  bool haelt(const Bereich& b) const;
  // Whether every tile that shares a pixel with `b` is in the set or
  // `sonst` holds for that tile's part of `b`.
  template <class Test>
  bool haelt(const Bereich& b, Test sonst) const;

  // Takes the tiles inside `b` in which two bitmaps of this one's size
  // and of 32 bits a pixel differ.
  void unterschiede_nehmen(const QImage& eins, const QImage& zwei, const Bereich& b);
  // Takes the tiles inside `b` in which a bitmap of this one's size and
  // of 32 bits a pixel has a pixel other than 0.
  void bemalte_nehmen(const QImage& bild, const Bereich& b);

 private:
  // The tiles sharing a pixel with `b`, as columns and rows of tiles.
  Bereich kachelbereich(const Bereich& b) const;
  Bereich kachel(std::int64_t spalte, std::int64_t zeile) const;
  bool hat(std::int64_t spalte, std::int64_t zeile) const;
  // Returns how many were not in the set before.
  std::int64_t setzen(std::int64_t zeile, std::int64_t von, std::int64_t bis);
  bool voll(std::int64_t zeile, std::int64_t von, std::int64_t bis) const;
  template <class Zeilentest>
  void nehmen_wo(const Bereich& b, Zeilentest getroffen);

  std::int64_t breite_;
  std::int64_t hoehe_;
  std::int64_t spalten_;
  std::int64_t zeilen_;
  std::int64_t worte_;  // of 64 tiles a row
  std::vector<std::uint64_t> bits_;
};

template <class Test>
bool Kacheln::haelt(const Bereich& b, Test sonst) const {
  const Bereich k = kachelbereich(b);
  for (std::int64_t zeile = k.oben; zeile < k.unten; ++zeile) {
    if (voll(zeile, k.links, k.rechts)) continue;
    for (std::int64_t spalte = k.links; spalte < k.rechts; ++spalte) {
      if (!hat(spalte, zeile) && !sonst(kachel(spalte, zeile).geschnitten(b))) return false;
    }
  }
  return true;
}

}  // namespace merovalquint::zeichnen
