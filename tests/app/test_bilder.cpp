// The pictures as the program gets them: SVG files from the resource, read by
// Qt's SVG plugins. A missing plugin must fail here, not give blank icons.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <ostream>

#include "Bilder.h"

// Readable sizes in failure messages.
void PrintTo(const QSize& groesse, std::ostream* aus) {
  *aus << groesse.width() << " x " << groesse.height();
}

namespace merovalquint {
namespace {

int sichtbare_pixel(const QImage& bild) {
  const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
  int anzahl = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(argb.pixel(x, y)) > 0) ++anzahl;
    }
  }
  return anzahl;
}

TEST(Bilder, QtLiestSvg) {
  EXPECT_TRUE(QImageReader::supportedImageFormats().contains("svg"))
      << "Das SVG-Plugin von Qt fehlt (Paket libqt6svg6, tools/install-deps.sh).";
}

// Every symbol is drawn anew for the size and pixel ratio it is shown at:
// neither blank nor a 16-pixel picture blown up.
TEST(Bilder, SymboleInJederGroesseUndSkalierung) {
  struct Fall {
    int kante;
    qreal skalierung;
  };
  constexpr std::array<Fall, 5> faelle{{{16, 1}, {16, 2}, {24, 1}, {32, 1}, {32, 2}}};
  for (int index = 0; index < anzahl_stuhl_symbole; ++index) {
    const QIcon symbol = stuhl_symbol(index);
    ASSERT_FALSE(symbol.isNull()) << "Symbol " << index;
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(testing::Message() << "Symbol " << index << ", " << fall.kante
                                      << " Pixel, Faktor " << fall.skalierung);
      const QPixmap bild = symbol.pixmap(QSize(fall.kante, fall.kante), fall.skalierung);
      const int physisch = static_cast<int>(fall.kante * fall.skalierung);
      EXPECT_EQ(bild.size(), QSize(physisch, physisch));
      EXPECT_EQ(bild.devicePixelRatio(), fall.skalierung);
      // The sparest symbol (the line) covers about a fifth of its square.
      EXPECT_GT(sichtbare_pixel(bild.toImage()), physisch * physisch / 8);
    }
  }
}

// A name mixed up in the table would show one picture for two commands.
TEST(Bilder, SymboleSindVerschieden) {
  std::array<QImage, anzahl_stuhl_symbole> bilder;
  for (int i = 0; i < anzahl_stuhl_symbole; ++i) {
    bilder.at(static_cast<std::size_t>(i)) = stuhl_symbol(i).pixmap(QSize(16, 16), 1.0).toImage();
  }
  for (std::size_t a = 0; a < bilder.size(); ++a) {
    for (std::size_t b = a + 1; b < bilder.size(); ++b) {
      EXPECT_TRUE(bilder.at(a) != bilder.at(b)) << "Symbole " << a << " und " << b;
    }
  }
}

TEST(Bilder, AusserhalbDerListeKeinSymbol) {
  EXPECT_TRUE(stuhl_symbol(-1).isNull());
  EXPECT_TRUE(stuhl_symbol(anzahl_stuhl_symbole).isNull());
}

TEST(Bilder, SplashBildMitTitel) {
  const QImage bild = splash_bild();
  ASSERT_EQ(bild.size(), QSize(475, 226));
  EXPECT_EQ(bild.format(), QImage::Format_RGB888);
  // The title's letters are burgundy shapes on the cream ground.
  int burgund = 0;
  for (int y = 20; y < 80; ++y) {
    for (int x = 90; x < 385; ++x) {
      const QColor farbe = bild.pixelColor(x, y);
      if (farbe.red() > 2 * farbe.green() && farbe.red() < 200) ++burgund;
    }
  }
  EXPECT_GT(burgund, 2000);
  EXPECT_GT(bild.pixelColor(60, 50).lightness(), 200) << "Grund neben dem Titel";
}

// The emblem: a tile with rounded corners in every size asked for, with
// pixels of its own at twice the scale.
TEST(Bilder, EmblemInAllenGroessen) {
  struct Fall {
    const char* name;
    QIcon symbol;
    int kante;
    qreal skalierung;
  };
  const QIcon programm = programm_symbol();
  const QIcon menue = anwendungsmenue_symbol();
  const std::array<Fall, 8> faelle{{{"Programm", programm, 16, 1},
                                    {"Programm", programm, 48, 1},
                                    {"Programm", programm, 256, 1},
                                    {"Programm", programm, 256, 2},
                                    {"Menü", menue, 16, 1},
                                    {"Menü", menue, 24, 1},
                                    {"Menü", menue, 24, 2},
                                    {"Menü", menue, 32, 2}}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message()
                 << fall.name << ", " << fall.kante << " Pixel, Faktor " << fall.skalierung);
    const QImage bild = fall.symbol.pixmap(QSize(fall.kante, fall.kante), fall.skalierung)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    const int physisch = static_cast<int>(fall.kante * fall.skalierung);
    ASSERT_EQ(bild.size(), QSize(physisch, physisch));
    EXPECT_LT(qAlpha(bild.pixel(0, 0)), 32) << "Ecke";
    EXPECT_EQ(qAlpha(bild.pixel(physisch / 2, physisch / 2)), 255) << "Mitte";
  }
}

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Nothing is shown: the pictures are only rendered.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anwendung(argc, argv);
  return RUN_ALL_TESTS();
}
