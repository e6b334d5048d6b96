// A stored window geometry is brought onto a screen, whatever 32-bit values
// the registry holds; one that fits is taken unchanged.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

#include "Geometrie_einpassen.h"

namespace merovalquint::plattform {
namespace {

const QRect schirm(0, 0, 1280, 1024);
const QRect zweiter(1280, 0, 1024, 768);
const QRect vorher(10, 20, 892, 828);  // the window before anything is read
const QSize minimum(300, 200);

Gespeicherte_geometrie alle(std::int32_t top, std::int32_t left, std::int32_t height,
                            std::int32_t width) {
  return {top, left, height, width};
}

struct Fall {
  const char* name;
  Gespeicherte_geometrie gespeichert;
  QList<QRect> schirme;
  QRect erwartet;
};

class Einpassen : public ::testing::TestWithParam<Fall> {};

TEST_P(Einpassen, LiegtGanzAufDemSchirm) {
  const Fall& fall = GetParam();
  const QRect ergebnis = einpassen(fall.gespeichert, vorher, fall.schirme, minimum);
  EXPECT_EQ(ergebnis, fall.erwartet);
  EXPECT_TRUE(fall.schirme.isEmpty() || fall.schirme.front().contains(ergebnis) ||
              fall.schirme.back().contains(ergebnis));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Einpassen,
    ::testing::Values(
        Fall{"passt", alle(60, 50, 700, 800), {schirm}, QRect(50, 60, 800, 700)},
        Fall{"fuellt den Schirm", alle(0, 0, 1024, 1280), {schirm}, schirm},
        Fall{"zu gross", alle(0, 0, 30000, 30000), {schirm}, schirm},
        Fall{"Statusleiste unter dem Schirm",
             alle(900, 10, 828, 892),
             {schirm},
             QRect(10, 196, 892, 828)},
        Fall{"rechts unten draussen",
             alle(5000, 7000, 700, 800),
             {schirm},
             QRect(480, 324, 800, 700)},
        Fall{"links oben draussen", alle(-900, -1000, 700, 800), {schirm}, QRect(0, 0, 800, 700)},
        Fall{"maximiert mit Rand", alle(-8, -8, 1040, 1296), {schirm}, schirm},
        Fall{"groesste Zahlen", alle(INT_MAX, INT_MAX, INT_MAX, INT_MAX), {schirm}, schirm},
        Fall{"kleinste Zahlen",
             alle(INT_MIN, INT_MIN, INT_MIN, INT_MIN),
             {schirm},
             QRect(0, 0, 300, 200)},
        Fall{"Breite null", alle(10, 10, 0, 0), {schirm}, QRect(10, 10, 300, 200)},
        Fall{"Minimum groesser als der Schirm",
             alle(0, 0, 10, 10),
             {QRect(0, 0, 200, 100)},
             QRect(0, 0, 200, 100)},
        Fall{"auf dem zweiten Schirm",
             alle(100, 1500, 500, 600),
             {schirm, zweiter},
             QRect(1500, 100, 600, 500)},
        Fall{"zu gross fuer den zweiten",
             alle(100, 1500, 900, 600),
             {schirm, zweiter},
             QRect(1500, 0, 600, 768)},
        Fall{"zwischen den Schirmen: der erste",
             alle(0, 3000, 500, 600),
             {schirm, zweiter},
             QRect(680, 0, 600, 500)},
        Fall{"nur top gelesen", {500, {}, {}, {}}, {schirm}, QRect(10, 196, 892, 828)},
        Fall{"nur top und left", {21, 31, {}, {}}, {schirm}, QRect(31, 21, 892, 828)},
        Fall{"kein Schirm", alle(INT_MAX, INT_MAX, INT_MAX, INT_MAX), {}, vorher}),
    [](const ::testing::TestParamInfo<Fall>& fall) {
      std::string name = fall.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace merovalquint::plattform
