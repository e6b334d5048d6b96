#include "Geometrie_einpassen.h"

#include <algorithm>

namespace merovalquint::plattform {

namespace {

// 64 bits hold every sum and difference of two 32-bit values.
struct Rechteck {
  std::int64_t links, oben, breite, hoehe;
};

Rechteck gewuenscht(const Gespeicherte_geometrie& g, const QRect& aktuell) {
  return {g.left.value_or(aktuell.left()), g.top.value_or(aktuell.top()),
          g.width.value_or(aktuell.width()), g.height.value_or(aktuell.height())};
}

bool enthaelt(const QRect& schirm, std::int64_t x, std::int64_t y) {
  return x >= schirm.left() && x <= schirm.right() && y >= schirm.top() && y <= schirm.bottom();
}

const QRect& schirm_waehlen(const Rechteck& r, const QList<QRect>& schirme) {
  const std::int64_t mitte_x = r.links + std::max<std::int64_t>(r.breite, 0) / 2;
  const std::int64_t mitte_y = r.oben + std::max<std::int64_t>(r.hoehe, 0) / 2;
  for (const QRect& schirm : schirme) {
    if (enthaelt(schirm, mitte_x, mitte_y)) return schirm;
  }
  return schirme.front();
}

// The length clamped to [minimum, verfuegbar], where the minimum never
// exceeds what is available.
std::int64_t laenge_einpassen(std::int64_t laenge, std::int64_t minimum, std::int64_t verfuegbar) {
  return std::clamp(laenge, std::min(std::max<std::int64_t>(minimum, 1), verfuegbar), verfuegbar);
}

// The start clamped so that [start, start + laenge) lies in the screen.
std::int64_t anfang_einpassen(std::int64_t anfang, std::int64_t laenge, std::int64_t schirm_anfang,
                              std::int64_t schirm_laenge) {
  return std::clamp(anfang, schirm_anfang, schirm_anfang + schirm_laenge - laenge);
}

}  // namespace

QRect einpassen(const Gespeicherte_geometrie& gespeichert, const QRect& aktuell,
                const QList<QRect>& schirme, const QSize& minimum) {
  if (schirme.isEmpty()) return aktuell;
  Rechteck r = gewuenscht(gespeichert, aktuell);
  const QRect& schirm = schirm_waehlen(r, schirme);
  r.breite = laenge_einpassen(r.breite, minimum.width(), schirm.width());
  r.hoehe = laenge_einpassen(r.hoehe, minimum.height(), schirm.height());
  r.links = anfang_einpassen(r.links, r.breite, schirm.left(), schirm.width());
  r.oben = anfang_einpassen(r.oben, r.hoehe, schirm.top(), schirm.height());
  return QRect(static_cast<int>(r.links), static_cast<int>(r.oben), static_cast<int>(r.breite),
               static_cast<int>(r.hoehe));
}

}  // namespace merovalquint::plattform
