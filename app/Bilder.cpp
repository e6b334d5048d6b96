#include "Bilder.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

// The pictures live in a static library, where nothing would pull their
// resource into the program; the macro must stand outside any namespace.
static void bilder_einbinden() { Q_INIT_RESOURCE(bilder); }

namespace merovalquint {

// Drawn by the build from resources/bilder/splash.svg (Splashbild_rendern.cpp):
// the splash picture's rows of Format_RGB888, each padded to whole words.
extern const unsigned char splash_pixel[];
extern const std::size_t splash_pixel_groesse;

namespace {

void bilder_bereitstellen() {
  [[maybe_unused]] static const bool eingebunden = [] {
    bilder_einbinden();
    return true;
  }();
}

QImage svg_lesen(const QString& datei, QSize groesse) {
  bilder_bereitstellen();
  QImageReader leser(datei);
  leser.setScaledSize(groesse);
  return leser.read();
}

// The emblem is drawn several times, each drawing for the smallest size it
// serves: small sizes get fewer parts on whole pixels instead of a shrunken
// large drawing. A size takes the drawing for the largest size not above it.
struct Emblem_zeichnung {
  int ab_groesse;
  const char* datei;
};

constexpr std::array<Emblem_zeichnung, 4> emblem_zeichnungen{{
    {16, ":/bilder/emblem_16.svg"},
    {24, ":/bilder/emblem_24.svg"},
    {32, ":/bilder/emblem_32.svg"},
    {48, ":/bilder/emblem_48.svg"},
}};

QString emblem_datei(int groesse) {
  const char* datei = emblem_zeichnungen.front().datei;
  for (const Emblem_zeichnung& zeichnung : emblem_zeichnungen) {
    if (groesse >= zeichnung.ab_groesse) datei = zeichnung.datei;
  }
  return QString::fromLatin1(datei);
}

// Up to twice the largest size shown (the about box shows 256, the menu 24
// and 32), so a screen at twice the scale gets pixels of its own.
constexpr std::array<int, 8> emblem_groessen{16, 24, 32, 48, 64, 128, 256, 512};
constexpr std::array<int, 5> menue_groessen{16, 24, 32, 48, 64};

const QImage& emblem_bild(int groesse) {
  static const std::array<QImage, emblem_groessen.size()> bilder = [] {
    std::array<QImage, emblem_groessen.size()> gelesen;
    for (std::size_t i = 0; i < emblem_groessen.size(); ++i) {
      const int g = emblem_groessen[i];
      gelesen[i] = svg_lesen(emblem_datei(g), {g, g});
    }
    return gelesen;
  }();
  const auto* stelle = std::find(emblem_groessen.begin(), emblem_groessen.end(), groesse);
  return bilder.at(static_cast<std::size_t>(stelle - emblem_groessen.begin()));
}

QIcon emblem_symbol(std::span<const int> groessen) {
  QIcon symbol;
  for (int groesse : groessen) symbol.addPixmap(QPixmap::fromImage(emblem_bild(groesse)));
  return symbol;
}

}  // namespace

QIcon stuhl_symbol(int index) {
  if (index < 0 || index >= anzahl_stuhl_symbole) return {};
  bilder_bereitstellen();
  return QIcon(QStringLiteral(":/bilder/symbole/%1.svg")
                   .arg(QLatin1String(stuhl_symbol_namen.at(static_cast<std::size_t>(index)))));
}

QIcon anwendungsmenue_symbol() { return emblem_symbol(menue_groessen); }

QImage splash_bild() {
  // Shares the pixels in the program; they are copied only if changed.
  static const QImage bild = [] {
    QImage pixel(splash_pixel, 475, 226, QImage::Format_RGB888);
    return static_cast<std::size_t>(pixel.sizeInBytes()) == splash_pixel_groesse ? pixel : QImage();
  }();
  return bild;
}

QIcon programm_symbol() { return emblem_symbol(emblem_groessen); }

}  // namespace merovalquint
