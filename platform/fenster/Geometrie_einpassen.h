// Bringing a window's stored place and size onto a screen. The stored
// values come from outside (the registry) and may be anything a 32-bit
// integer holds; what comes out always lies on a screen.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace merovalquint::plattform {

// The outer rectangle as stored; a value not (yet) read is empty.
struct Gespeicherte_geometrie {
  std::optional<std::int32_t> top;
  std::optional<std::int32_t> left;
  std::optional<std::int32_t> height;
  std::optional<std::int32_t> width;
};

// The outer rectangle to take: the stored values, the ones of `aktuell`
// where nothing is stored, moved and shrunk into the usable area of one
// screen so that the whole window, its bottom edge included, is visible.
// The screen is the one holding the rectangle's centre, else the first of
// `schirme` (the primary one). No side is made smaller than `minimum`
// unless the screen itself is smaller. With no screen at all nothing
// stored can be checked, so `aktuell` is kept.
QRect einpassen(const Gespeicherte_geometrie& gespeichert, const QRect& aktuell,
                const QList<QRect>& schirme, const QSize& minimum);

}  // namespace merovalquint::plattform
