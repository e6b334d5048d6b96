/*
 * Keeps a set of square tiles over a bitmap as one bit per tile, each row of tiles in its own run
 * of 64-bit words, along with the half-open rectangle arithmetic of Bereich that the set works in.
 * A pixel rectangle is first turned into a range of tile columns and rows by kachelbereich or
 * innere_nehmen. Each row's range then goes through je_wort, which hands out word indices and
 * masks so that setzen, voll and umkehren work a word at a time. Tiles are taken from rectangles
 * or from image pixels, and read back as counts or as merged rectangles.
 */
#include "Kacheln.h"

#include <QRgb>
#include <algorithm>
#include <bit>
#include <cstring>

namespace merovalquint::zeichnen {

// ---- Bereich ----------------------------------------------------------------------

Bereich Bereich::aus(const QRect& rechteck) {
  // The right and bottom edges are exclusive: left plus width, widened to 64 bits so a rectangle
  // at the int limit does not overflow.
  return {rechteck.left(), rechteck.top(), std::int64_t{rechteck.left()} + rechteck.width(),
          std::int64_t{rechteck.top()} + rechteck.height()};
}

// May come out empty, with rechts <= links or unten <= oben; callers test leer() rather than
// expecting a normalized result.
Bereich Bereich::geschnitten(const Bereich& anderer) const {
  return {std::max(links, anderer.links), std::max(oben, anderer.oben),
          std::min(rechts, anderer.rechts), std::min(unten, anderer.unten)};
}

// The bounding box rather than the exact union; an empty operand is skipped so its coordinates do
// not stretch the box.
Bereich Bereich::vereinigt(const Bereich& anderer) const {
  if (leer()) return anderer;
  if (anderer.leer()) return *this;
  return {std::min(links, anderer.links), std::min(oben, anderer.oben),
          std::max(rechts, anderer.rechts), std::max(unten, anderer.unten)};
}

bool Bereich::enthaelt(const Bereich& anderer) const {
  // An empty area lies in every area, even an empty one.
  if (anderer.leer()) return true;
  return links <= anderer.links && oben <= anderer.oben && anderer.rechts <= rechts &&
         anderer.unten <= unten;
}

// A negative rand shrinks the area and can leave it empty.
Bereich Bereich::erweitert(std::int64_t rand) const {
  return {links - rand, oben - rand, rechts + rand, unten + rand};
}

QRect Bereich::als_rect() const {
  // An empty area becomes a null QRect, not a rectangle with a negative size.
  if (leer()) return {};
  return {static_cast<int>(links), static_cast<int>(oben), static_cast<int>(rechts - links),
          static_cast<int>(unten - oben)};
}

// ---- Kacheln ----------------------------------------------------------------------

namespace {

constexpr std::int64_t wortbreite = 64;

// Rounds up for non-negative numbers only, which is all it is given: sizes and clipped
// coordinates.
std::int64_t aufgerundet(std::int64_t zahl) { return (zahl + Kacheln::kante - 1) / Kacheln::kante; }

// The bits [von, bis) of a word, 0 <= von < bis <= 64.
std::uint64_t bits(std::int64_t von, std::int64_t bis) {
  // Shifting a 64-bit one by 64 is undefined, so the full word is spelled out. For example,
  // bits(3, 64) keeps bits 3 to 63.
  const std::uint64_t bis_maske =
      bis == wortbreite ? ~std::uint64_t{0} : (std::uint64_t{1} << bis) - 1;
  return bis_maske & ~((std::uint64_t{1} << von) - 1);
}

// Calls `tun` with the word of each tile column [von, bis) of a row and
// the bits of those columns in it, as long as it returns true.
template <class Tun>
bool je_wort(std::int64_t von, std::int64_t bis, Tun tun) {
  // Starts at the word holding column von, and stops once the word's first column reaches bis, so
  // an empty range calls tun no times.
  for (std::int64_t wort = von / wortbreite; wort * wortbreite < bis; ++wort) {
    const std::int64_t anfang = wort * wortbreite;
    const std::uint64_t maske =
        bits(std::max(von, anfang) - anfang, std::min(bis, anfang + wortbreite) - anfang);
    if (!tun(static_cast<std::size_t>(wort), maske)) return false;
  }
  return true;
}

const uchar* pixel_von(const QImage& bild, std::int64_t x, std::int64_t y) {
  return bild.constScanLine(static_cast<int>(y)) + x * static_cast<std::int64_t>(sizeof(QRgb));
}

}  // namespace

// A negative size counts as zero, which leaves no tiles and no words; all queries then see an
// empty set.
Kacheln::Kacheln(QSize bitmap)
    : breite_(std::max(bitmap.width(), 0)),
      hoehe_(std::max(bitmap.height(), 0)),
      spalten_(aufgerundet(breite_)),
      zeilen_(aufgerundet(hoehe_)),
      worte_((spalten_ + wortbreite - 1) / wortbreite),
      bits_(static_cast<std::size_t>(zeilen_ * worte_), 0) {}

bool Kacheln::leer() const {
  return std::all_of(bits_.begin(), bits_.end(), [](std::uint64_t w) { return w == 0; });
}

bool Kacheln::alle() const {
  for (std::int64_t zeile = 0; zeile < zeilen_; ++zeile) {
    // Checks only the spalten_ real columns, never the unused high bits of a row's last word.
    if (!voll(zeile, 0, spalten_)) return false;
  }
  return true;
}

std::int64_t Kacheln::anzahl() const {
  std::int64_t anzahl = 0;
  for (std::uint64_t wort : bits_) anzahl += std::popcount(wort);
  return anzahl;
}

Bereich Kacheln::umriss() const {
  Bereich umriss;
  for (const Bereich& f : flaechen()) umriss = umriss.vereinigt(f);
  return umriss;
}

std::vector<Bereich> Kacheln::flaechen() const {
  std::vector<Bereich> ergebnis;
  // Index in ergebnis of the first run of the previous row. A row that merges into it keeps this
  // index, so a taller strip can keep growing.
  std::size_t zeilenanfang = 0;  // the runs of the row before
  for (std::int64_t zeile = 0; zeile < zeilen_; ++zeile) {
    std::vector<Bereich> laeufe;
    for (std::int64_t spalte = 0; spalte < spalten_;) {
      if (!hat(spalte, zeile)) {
        ++spalte;
        continue;
      }
      const std::int64_t von = spalte;
      while (spalte < spalten_ && hat(spalte, zeile)) ++spalte;
      laeufe.push_back(kachel(von, zeile).vereinigt(kachel(spalte - 1, zeile)));
    }
    // A row merges only when it has exactly the previous row's runs, edge to edge below them. For
    // example, tiles 2..4 set in rows 0 and 1 give one Bereich two tile rows high. A row without
    // runs starts an empty group, so the next row never merges across it.
    const bool wie_davor =
        !laeufe.empty() && ergebnis.size() - zeilenanfang == laeufe.size() &&
        std::equal(laeufe.begin(), laeufe.end(), ergebnis.begin() + static_cast<long>(zeilenanfang),
                   [&](const Bereich& neu, const Bereich& alt) {
                     return alt.unten == neu.oben && alt.links == neu.links &&
                            alt.rechts == neu.rechts;
                   });
    if (wie_davor) {
      for (std::size_t i = zeilenanfang; i < ergebnis.size(); ++i)
        ergebnis[i].unten = laeufe[0].unten;
      continue;
    }
    zeilenanfang = ergebnis.size();
    ergebnis.insert(ergebnis.end(), laeufe.begin(), laeufe.end());
  }
  return ergebnis;
}

void Kacheln::alle_nehmen() { nehmen(bitmap()); }

void Kacheln::nehmen(const Bereich& b) {
  const Bereich k = kachelbereich(b);
  // Takes every tile that b touches, even in part.
  for (std::int64_t zeile = k.oben; zeile < k.unten; ++zeile) setzen(zeile, k.links, k.rechts);
}

std::int64_t Kacheln::innere_nehmen(const Bereich& b) {
  const Bereich innen = b.geschnitten(bitmap());
  if (innen.leer()) return 0;
  // A tile cut by the bitmap's edge lies inside when `b` reaches that edge.
  const auto bis = [](std::int64_t kante_b, std::int64_t ende) {
    return kante_b == ende ? aufgerundet(ende) : kante_b / kante;
  };
  const std::int64_t x0 = aufgerundet(innen.links), y0 = aufgerundet(innen.oben);
  const std::int64_t x1 = bis(innen.rechts, breite_), y1 = bis(innen.unten, hoehe_);
  std::int64_t neu = 0;
  for (std::int64_t zeile = y0; zeile < y1; ++zeile) {
    // Returns only the newly set tiles, so repeated calls over the same area count each tile once.
    if (x0 < x1) neu += setzen(zeile, x0, x1);
  }
  return neu;
}

void Kacheln::umkehren() {
  for (std::int64_t zeile = 0; zeile < zeilen_; ++zeile) {
    je_wort(0, spalten_, [&](std::size_t wort, std::uint64_t maske) {
      // The mask covers only real columns, so the padding bits stay zero after a flip and leer and
      // anzahl keep ignoring them.
      bits_[static_cast<std::size_t>(zeile * worte_) + wort] ^= maske;
      return true;
    });
  }
}

bool Kacheln::haelt(const Bereich& b) const {
  // An empty or off-bitmap b gives an empty tile range, and it is then held.
  const Bereich k = kachelbereich(b);
  for (std::int64_t zeile = k.oben; zeile < k.unten; ++zeile) {
    if (!voll(zeile, k.links, k.rechts)) return false;
  }
  return true;
}

void Kacheln::unterschiede_nehmen(const QImage& eins, const QImage& zwei, const Bereich& b) {
  nehmen_wo(b, [&](std::int64_t x, std::int64_t y, std::int64_t breite) {
    // Compares whole pixel rows of both images at once, one tile's width in QRgb units.
    return std::memcmp(pixel_von(eins, x, y), pixel_von(zwei, x, y),
                       static_cast<std::size_t>(breite) * sizeof(QRgb)) != 0;
  });
}

void Kacheln::bemalte_nehmen(const QImage& bild, const Bereich& b) {
  nehmen_wo(b, [&](std::int64_t x, std::int64_t y, std::int64_t breite) {
    const auto* anfang = reinterpret_cast<const QRgb*>(pixel_von(bild, x, y));
    // OR-ing the row's pixels is non-zero exactly when some pixel has some bit set.
    QRgb oder = 0;
    for (std::int64_t i = 0; i < breite; ++i) oder |= anfang[i];
    return oder != 0;
  });
}

// Looks at each tile not yet in the set row by row of pixels; `getroffen`
// tells whether the row of `breite` pixels from (x, y) takes the tile.
template <class Zeilentest>
void Kacheln::nehmen_wo(const Bereich& b, Zeilentest getroffen) {
  const Bereich k = kachelbereich(b);
  for (std::int64_t zeile = k.oben; zeile < k.unten; ++zeile) {
    for (std::int64_t spalte = k.links; spalte < k.rechts; ++spalte) {
      // Tiles already in the set are not read again. For each other tile, the first row found that
      // hits takes it and ends the scan of that tile.
      if (hat(spalte, zeile)) continue;
      const Bereich p = kachel(spalte, zeile);
      for (std::int64_t y = p.oben; y < p.unten; ++y) {
        if (!getroffen(p.links, y, p.rechts - p.links)) continue;
        setzen(zeile, spalte, spalte + 1);
        break;
      }
    }
  }
}

Bereich Kacheln::kachelbereich(const Bereich& b) const {
  const Bereich innen = b.geschnitten(bitmap());
  if (innen.leer()) return {};
  // Rounds the start down and the end up, so every tile that is partly touched is included.
  return {innen.links / kante, innen.oben / kante, aufgerundet(innen.rechts),
          aufgerundet(innen.unten)};
}

Bereich Kacheln::kachel(std::int64_t spalte, std::int64_t zeile) const {
  // Tiles in the last column or row are cut to the bitmap and may be narrower than kante.
  return Bereich{spalte * kante, zeile * kante, (spalte + 1) * kante, (zeile + 1) * kante}
      .geschnitten(bitmap());
}

bool Kacheln::hat(std::int64_t spalte, std::int64_t zeile) const {
  const std::uint64_t wort = bits_[static_cast<std::size_t>(zeile * worte_ + spalte / wortbreite)];
  return ((wort >> (spalte % wortbreite)) & 1U) != 0;
}

std::int64_t Kacheln::setzen(std::int64_t zeile, std::int64_t von, std::int64_t bis) {
  std::int64_t neu = 0;
  je_wort(von, bis, [&](std::size_t wort, std::uint64_t maske) {
    std::uint64_t& bits_des_worts = bits_[static_cast<std::size_t>(zeile * worte_) + wort];
    // Counts before setting, so the result is the number of tiles that were not yet in the set.
    neu += std::popcount(maske & ~bits_des_worts);
    bits_des_worts |= maske;
    return true;
  });
  return neu;
}

bool Kacheln::voll(std::int64_t zeile, std::int64_t von, std::int64_t bis) const {
  // je_wort stops at the first word that lacks a bit, so a false answer can come early.
  return je_wort(von, bis, [&](std::size_t wort, std::uint64_t maske) {
    return (bits_[static_cast<std::size_t>(zeile * worte_) + wort] & maske) == maske;
  });
}

}  // namespace merovalquint::zeichnen
