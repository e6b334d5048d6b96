// One figure of the drawing, as the editor stores it, the drawing file
// holds it and the repaint draws it.
#pragma once

#include <cstdint>
#include <string>

namespace merovalquint::zeichnen {

// Figure kinds of `Zeichnungselement::figur` and of the current tool. A
// file may hold any other code; such a figure is drawn as a rectangle.
namespace figur {
inline constexpr std::int32_t linie = 0;
inline constexpr std::int32_t rechteck = 1;
inline constexpr std::int32_t kreis = 2;
}  // namespace figur

struct Zeichnungselement {
  // Pixels of the drawing surface, origin top left, y downwards; neither
  // clipped nor ordered.
  std::int32_t startx = 0;
  std::int32_t starty = 0;
  std::int32_t endx = 0;
  std::int32_t endy = 0;
  std::int32_t ebene = 0;
  // Pen width in pixels.
  std::int32_t dick = 0;
  std::int32_t figur = 0;
  std::int32_t nummer = 0;
  // Narrow text as plattform::in_ansi makes it: the ANSI code page on
  // Windows, UTF-8 on Linux.
  std::string name;

  friend bool operator==(const Zeichnungselement&, const Zeichnungselement&) = default;
};

}  // namespace merovalquint::zeichnen
