// A figure's record as the editor makes it, for the drawing's tests.
#pragma once

#include <cstdint>

#include "Zeichnungselement.h"

namespace merovalquint::test {

inline zeichnen::Zeichnungselement figur_aus(std::int32_t art, std::int32_t sx, std::int32_t sy,
                                             std::int32_t ex, std::int32_t ey, std::int32_t dick) {
  zeichnen::Zeichnungselement e;
  e.figur = art;
  e.startx = sx;
  e.starty = sy;
  e.endx = ex;
  e.endy = ey;
  e.ebene = 1;
  e.dick = dick;
  return e;
}

}  // namespace merovalquint::test
