// How the surface paints a drawing: with one painter, leaving out what is
// hidden or beyond the bitmap, repainting only what changed since, and
// cutting far figures down to their part near the bitmap. The pixels
// must be exactly those of painting figure after figure with a painter of
// its own: as the surface always did for ordinary figures, and for far
// ones as each painted cut down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Bisheriges_malen.h"
#include "Figuren_malen.h"
#include "Testfigur.h"
#include "Zeichenflaeche.h"

namespace merovalquint {
namespace {

using test::figur_aus;

constexpr std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t groesste = std::numeric_limits<std::int32_t>::max();
constexpr QRgb schwarz = 0xFF000000;
constexpr QRgb weiss = 0xFFFFFFFF;
const QSize bitmap_groesse(400, 300);

QImage weisses_bild() {
  QImage bild(bitmap_groesse, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

// Where two pictures differ, for the message of a failed comparison.
std::string unterschied(const QImage& ist, const QImage& soll) {
  int anzahl = 0;
  std::string erstes;
  for (int y = 0; y < soll.height(); ++y) {
    for (int x = 0; x < soll.width(); ++x) {
      if (ist.pixel(x, y) == soll.pixel(x, y)) continue;
      if (anzahl++ == 0) erstes = " ab (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return std::to_string(anzahl) + " Pixel verschieden" + erstes;
}

// A surface with its bitmap, as the editor has it once it drew.
struct Flaeche {
  zeichnen::Zeichenflaeche flaeche;
  Flaeche() { flaeche.bitmap_anlegen(bitmap_groesse); }
  const QImage& bild() const { return flaeche.bitmap(); }
};

// Figures as the editor and an ordinary file make them: every kind, widths
// from none to wider than the bitmap, negative ones, corners in and around
// the bitmap, the same point twice, and flat ellipses with a thin pen,
// which the painter draws beyond their rectangle.
std::vector<zeichnen::Zeichnungselement> gewoehnliche_figuren(std::uint32_t saat,
                                                              std::size_t anzahl) {
  std::mt19937 zufall(saat);
  std::uniform_int_distribution<std::int32_t> x(-150, 550), y(-150, 450), art(0, 4), dick(-2, 12),
      selten(0, 19);
  std::vector<zeichnen::Zeichnungselement> figuren;
  for (std::size_t i = 0; i < anzahl; ++i) {
    zeichnen::Zeichnungselement e =
        figur_aus(art(zufall), x(zufall), y(zufall), x(zufall), y(zufall), dick(zufall));
    const std::int32_t s = selten(zufall);
    if (s == 0) e.dick = 600;
    if (s == 1) {
      e.endx = e.startx;
      e.endy = e.starty;
    }
    if (s == 2 || s == 3) {
      e.figur = zeichnen::figur::kreis;
      e.dick = s - 2;
      e.endx = e.startx + 150 * (selten(zufall) - 10);
      e.endy = e.starty + selten(zufall) % 12;
    }
    figuren.push_back(e);
  }
  return figuren;
}

// Figures from a file someone else wrote: any number the reader takes.
std::vector<zeichnen::Zeichnungselement> ferne_figuren(std::uint32_t saat, std::size_t anzahl) {
  std::mt19937 zufall(saat);
  std::uniform_int_distribution<std::int32_t> alles(kleinste, groesste), nahe(-3000, 3000),
      weit(-400000, 400000), art(0, 2), wahl(0, 3), dick(0, 40);
  auto zahl = [&] {
    switch (wahl(zufall)) {
      case 0:
        return alles(zufall);
      case 1:
        return weit(zufall);
      default:
        return nahe(zufall);
    }
  };
  std::vector<zeichnen::Zeichnungselement> figuren;
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::int32_t breite = wahl(zufall) == 0 ? groesste : dick(zufall);
    figuren.push_back(figur_aus(art(zufall), zahl(), zahl(), zahl(), zahl(), breite));
  }
  return figuren;
}

// The reference for far figures: each cut down as the surface does, but
// painted alone with a painter of its own, nothing left out.
QImage einzeln_zugeschnitten(const std::vector<zeichnen::Zeichnungselement>& figuren) {
  QImage bild = weisses_bild();
  std::int32_t breite = 1;
  for (const zeichnen::Zeichnungselement& e : figuren) {
    breite = zeichnen::naechste_breite(breite, e.dick);
    QPainter maler(&bild);
    maler.setPen(zeichnen::stift(Qt::black, breite));
    maler.setBrush(Qt::white);
    zeichnen::figur_malen(maler, e.figur, {e.startx, e.starty}, {e.endx, e.endy}, breite,
                          bild.size());
  }
  return bild;
}

QImage einzeln_gemalt(const zeichnen::Zeichnungselement& e) {
  QImage bild = weisses_bild();
  test::Bisheriges_malen maler(bild);
  maler.breite_setzen(e.dick);
  maler.figur_zeichnen(e.figur, {e.startx, e.starty}, {e.endx, e.endy});
  return bild;
}

QImage zugeschnitten_gemalt(const zeichnen::Zeichnungselement& e) {
  return einzeln_zugeschnitten({e});
}

// ---- the pixels of a whole repaint -------------------------------------------------

TEST(FigurenMalen, GewoehnlicheFigurenGebenDiePixelVonFigurNachFigur) {
  for (std::uint32_t saat = 1; saat <= 40; ++saat) {
    const auto figuren = gewoehnliche_figuren(saat, std::size_t{25} * saat);
    QImage soll = weisses_bild();
    test::Bisheriges_malen bisher(soll);
    bisher.zeichnung_zeichnen(figuren);
    Flaeche f;
    f.flaeche.figuren_zeichnen(figuren);
    ASSERT_EQ(f.bild(), soll) << "Saat " << saat << ": " << unterschied(f.bild(), soll);
    EXPECT_EQ(f.flaeche.stift_breite(), bisher.breite());
  }
}

TEST(FigurenMalen, FerneFigurenGebenDiePixelDerEinzelnZugeschnittenen) {
  for (std::uint32_t saat = 1; saat <= 200; ++saat) {
    const auto figuren = ferne_figuren(saat, 10 + saat);
    const QImage soll = einzeln_zugeschnitten(figuren);
    Flaeche f;
    f.flaeche.figuren_zeichnen(figuren);
    ASSERT_EQ(f.bild(), soll) << "Saat " << saat << ": " << unterschied(f.bild(), soll);
  }
}

// Figures the painter draws as they are although they lie far: an ellipse
// of a single point, whose pen alone may reach the bitmap.
TEST(FigurenMalen, EllipseAusEinemPunktWieGewohnt) {
  const std::vector<zeichnen::Zeichnungselement> figuren = {
      figur_aus(zeichnen::figur::kreis, 10000, 100, 10000, 100, 32767),
      figur_aus(zeichnen::figur::kreis, groesste, kleinste, groesste, kleinste, groesste),
      figur_aus(zeichnen::figur::kreis, -9000, 150, -9000, 150, 20000)};
  QImage soll = weisses_bild();
  test::Bisheriges_malen(soll).zeichnung_zeichnen(figuren);
  Flaeche f;
  f.flaeche.figuren_zeichnen(figuren);
  EXPECT_EQ(f.bild(), soll) << unterschied(f.bild(), soll);
}

// ---- the repaint after a drag ----------------------------------------------------------

// The editor's way between repaints: previews painted over in white and
// drawn anew, a figure appended, the whole drawing repainted; sometimes the
// drawing replaced or cleared. After each repaint the surface must show
// what repainting every figure one by one shows.
TEST(FigurenMalen, NachZuegenGleichtDasNachzeichnenDemGanzenZeichnen) {
  for (std::uint32_t saat = 1; saat <= 40; ++saat) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> wahl(0, 9), art(0, 3), dick(-1, 9);
    std::uniform_int_distribution<std::int32_t> x(-60, 460), y(-60, 360);
    std::vector<zeichnen::Zeichnungselement> zeichnung = gewoehnliche_figuren(saat, 40);
    QImage soll = weisses_bild();
    test::Bisheriges_malen bisher(soll);
    Flaeche f;
    for (int schritt = 0; schritt < 60; ++schritt) {
      const int w = wahl(zufall);
      if (w < 6) {  // a preview or its erasure
        const QColor farbe = w % 2 == 0 ? QColor(Qt::white) : QColor(Qt::black);
        const std::int32_t d = dick(zufall);
        const std::int32_t a = art(zufall);
        const QPoint p1(x(zufall), y(zufall)), p2(x(zufall), y(zufall));
        f.flaeche.stift_farbe_setzen(farbe);
        f.flaeche.stift_breite_setzen(d);
        f.flaeche.figur_zeichnen(a, p1, p2);
        bisher.farbe_setzen(farbe);
        bisher.breite_setzen(d);
        bisher.figur_zeichnen(a, p1, p2);
        continue;
      }
      f.flaeche.stift_farbe_setzen(Qt::black);
      bisher.farbe_setzen(Qt::black);
      if (w == 6) {
        zeichnung = gewoehnliche_figuren(saat * 100 + static_cast<std::uint32_t>(schritt), 30);
      } else if (w == 7) {
        zeichnung.clear();
        f.flaeche.leeren();
        soll.fill(Qt::white);
      } else {
        zeichnung.push_back(
            figur_aus(art(zufall), x(zufall), y(zufall), x(zufall), y(zufall), dick(zufall)));
      }
      f.flaeche.figuren_zeichnen(zeichnung);
      bisher.zeichnung_zeichnen(zeichnung);
      ASSERT_EQ(f.bild(), soll) << "Saat " << saat << ", Schritt " << schritt << ": "
                                << unterschied(f.bild(), soll);
      ASSERT_EQ(f.flaeche.stift_breite(), bisher.breite());
    }
  }
}

// A drag as a hand makes it: many moves from outside one corner across the
// whole bitmap to beyond the other, swaying, or flat along a row, with the
// pen width changed now and then; each preview painted over in white and
// drawn anew, then the final figure, appended, and the drawing repainted.
// Two drags in a row, so the second starts from a partial repaint.
struct Zugweg {
  const char* name;
  QPoint von, nach;
  double schwanken;
};

void ziehen(zeichnen::Zeichenflaeche& flaeche, test::Bisheriges_malen& bisher,
            std::vector<zeichnen::Zeichnungselement>& zeichnung, std::int32_t art,
            const Zugweg& weg, std::mt19937& zufall) {
  std::uniform_int_distribution<int> zittern(-3, 3), dick(0, 9), wechsel(0, 14);
  const auto zeichnen = [&](const QColor& farbe, std::int32_t b, QPoint p1, QPoint p2) {
    flaeche.stift_farbe_setzen(farbe);
    flaeche.stift_breite_setzen(b);
    flaeche.figur_zeichnen(art, p1, p2);
    bisher.farbe_setzen(farbe);
    bisher.breite_setzen(b);
    bisher.figur_zeichnen(art, p1, p2);
  };
  std::int32_t breite = dick(zufall);
  QPoint ende = weg.von;
  const int anzahl = 70;
  for (int i = 1; i <= anzahl; ++i) {
    const double t = static_cast<double>(i) / anzahl;
    const QPointF gerade = QPointF(weg.von) + t * QPointF(weg.nach - weg.von);
    const QPoint p =
        (gerade + QPointF(0.6, -0.8) * weg.schwanken * std::sin(3 * 3.14159 * t)).toPoint() +
        QPoint(zittern(zufall), zittern(zufall));
    const std::int32_t vorher = breite;
    if (wechsel(zufall) == 0) breite = dick(zufall);
    zeichnen(Qt::white, vorher, weg.von, ende);
    zeichnen(Qt::black, breite, weg.von, p);
    ende = p;
  }
  const QPoint los = ende + QPoint(2, 1);
  zeichnen(Qt::black, breite, weg.von, art == zeichnen::figur::linie ? ende : los);
  zeichnung.push_back(figur_aus(art, weg.von.x(), weg.von.y(), ende.x(), ende.y(), breite));
  flaeche.figuren_zeichnen(zeichnung);
  bisher.zeichnung_zeichnen(zeichnung);
}

TEST(FigurenMalen, ZugUeberDieGanzeFlaecheGleichtDemGanzenZeichnen) {
  const std::vector<Zugweg> wege = {
      {"diagonal", {-20, -15}, {425, 320}, 30},
      {"zurück", {390, 290}, {5, 8}, 12},
      {"flach", {-40, 150}, {440, 153}, 0},
  };
  for (std::int32_t art :
       {zeichnen::figur::linie, zeichnen::figur::rechteck, zeichnen::figur::kreis}) {
    for (std::uint32_t saat = 1; saat <= 6; ++saat) {
      std::mt19937 zufall(saat);
      std::vector<zeichnen::Zeichnungselement> zeichnung = gewoehnliche_figuren(saat + 500, 300);
      QImage soll = weisses_bild();
      test::Bisheriges_malen bisher(soll);
      Flaeche f;
      f.flaeche.figuren_zeichnen(zeichnung);
      bisher.zeichnung_zeichnen(zeichnung);
      for (std::size_t zug = 0; zug < 2; ++zug) {
        const Zugweg& weg = wege[(saat + zug) % wege.size()];
        ziehen(f.flaeche, bisher, zeichnung, art, weg, zufall);
        ASSERT_EQ(f.bild(), soll) << "Art " << art << ", Saat " << saat << ", " << weg.name << ": "
                                  << unterschied(f.bild(), soll);
      }
    }
  }
}

// The painter lets a flat ellipse with a thin pen reach beyond its clip
// when its rectangle lies inside it; the repaint of a part must not spill
// that over what later figures painted beside it.
TEST(FigurenMalen, FlacheEllipseReichtBeimNachzeichnenNichtUeberDenTeil) {
  const std::vector<zeichnen::Zeichnungselement> zeichnung = {
      figur_aus(zeichnen::figur::kreis, 62, 163, 362, 168, 1),
      figur_aus(zeichnen::figur::rechteck, 368, 150, 398, 180, 1)};
  QImage soll = weisses_bild();
  test::Bisheriges_malen bisher(soll);
  Flaeche f;
  f.flaeche.figuren_zeichnen(zeichnung);
  bisher.zeichnung_zeichnen(zeichnung);
  f.flaeche.figur_zeichnen(zeichnen::figur::rechteck, {50, 150}, {365, 180});
  bisher.figur_zeichnen(zeichnen::figur::rechteck, {50, 150}, {365, 180});
  f.flaeche.figuren_zeichnen(zeichnung);
  bisher.zeichnung_zeichnen(zeichnung);
  EXPECT_EQ(f.bild(), soll) << unterschied(f.bild(), soll);
  EXPECT_EQ(f.bild().pixel(380, 165), weiss);
}

// ---- figures left out --------------------------------------------------------------------

struct Sichtfall {
  const char* fall;
  std::vector<zeichnen::Zeichnungselement> figuren;
  std::vector<std::size_t> gemalt;
};

TEST(FigurenMalen, GemaltWirdNurWasZuSehenBleibt) {
  const zeichnen::Zeichnungselement klein = figur_aus(zeichnen::figur::rechteck, 10, 10, 30, 30, 1);
  const std::vector<Sichtfall> faelle = {
      {"jenseits der Bitmap",
       {figur_aus(zeichnen::figur::linie, -500, -500, -100, -400, 8), klein,
        figur_aus(zeichnen::figur::kreis, 900, 10, 1500, 200, 3)},
       {1}},
      {"unter einem späteren Rechteck",
       {klein, figur_aus(zeichnen::figur::kreis, 12, 12, 28, 28, 2),
        figur_aus(zeichnen::figur::rechteck, 0, 0, 100, 100, 1)},
       {2}},
      {"unter einer späteren Ellipse",
       {klein, figur_aus(zeichnen::figur::kreis, -40, -40, 80, 80, 1)},
       {1}},
      {"unter zwei späteren Rechtecken, keinem allein",
       {figur_aus(zeichnen::figur::rechteck, 40, 40, 60, 60, 1),
        figur_aus(zeichnen::figur::rechteck, 0, 0, 52, 120, 1),
        figur_aus(zeichnen::figur::rechteck, 44, 0, 140, 120, 1)},
       {1, 2}},
      {"eine Ellipse, die die Bitmap umschließt, verdeckt alles davor",
       {klein, klein,
        figur_aus(zeichnen::figur::kreis, kleinste, kleinste, groesste, groesste, groesste), klein},
       {2, 3}},
      {"ein breiter Stift über die ganze Bitmap",
       {klein, figur_aus(zeichnen::figur::linie, -5, 150, groesste, 150, groesste), klein},
       {1, 2}},
      {"eine Ellipse, in deren Rechteck, aber nicht in der die Bitmap liegt",
       {klein, figur_aus(zeichnen::figur::kreis, -2000000000, -2000000000, 200000, 200000, 1)},
       {0}},
      {"ein Rechteck, das die Figur nur zum Teil deckt",
       {klein, figur_aus(zeichnen::figur::rechteck, -50, -50, 450, 20, 1)},
       {0, 1}},
  };
  zeichnen::Kacheln alle(bitmap_groesse);
  alle.alle_nehmen();
  for (const Sichtfall& fall : faelle) {
    std::vector<std::size_t> gemalt;
    for (const zeichnen::Zu_malen& z : zeichnen::sichtbare_figuren(fall.figuren, 1, alle).figuren)
      gemalt.push_back(z.index);
    EXPECT_EQ(gemalt, fall.gemalt) << fall.fall;
  }
}

// ---- tiles -----------------------------------------------------------------------------

// A bitmap of 40 x 36 pixels has tiles of 16 x 16, the last column 8 and
// the last row 4 pixels wide.
TEST(Kacheln, FlaechenEndenAmRandUndVerbindenGleicheZeilen) {
  struct Fall {
    const char* fall;
    std::vector<zeichnen::Bereich> genommen;
    std::vector<zeichnen::Bereich> flaechen;
  };
  const std::vector<Fall> faelle = {
      {"nichts", {}, {}},
      {"ein Pixel am Rand", {{39, 35, 40, 36}}, {{32, 32, 40, 36}}},
      {"über die Kachelgrenze", {{15, 0, 17, 1}}, {{0, 0, 32, 16}}},
      {"gleiche Zeilen verbunden",
       {{0, 0, 5, 40}, {33, 0, 34, 40}},
       {{0, 0, 16, 36}, {32, 0, 40, 36}}},
      {"ungleiche Zeilen getrennt",
       {{0, 0, 1, 1}, {0, 20, 20, 21}},
       {{0, 0, 16, 16}, {0, 16, 32, 32}}},
      {"jenseits der Bitmap", {{-50, -50, -1, 10}, {40, 0, 90, 90}}, {}},
  };
  for (const Fall& fall : faelle) {
    zeichnen::Kacheln kacheln(QSize(40, 36));
    for (const zeichnen::Bereich& b : fall.genommen) kacheln.nehmen(b);
    EXPECT_EQ(kacheln.flaechen(), fall.flaechen) << fall.fall;
    EXPECT_EQ(kacheln.leer(), fall.flaechen.empty()) << fall.fall;
  }
}

TEST(Kacheln, InnereUndGehalteneKacheln) {
  zeichnen::Kacheln kacheln(QSize(40, 36));
  // Not one tile lies wholly inside; the cut tiles at the edge count when
  // the area reaches the edge.
  EXPECT_EQ(kacheln.innere_nehmen({1, 0, 40, 15}), 0);
  EXPECT_EQ(kacheln.innere_nehmen({16, 16, 40, 36}), 4);
  EXPECT_EQ(kacheln.innere_nehmen({0, 16, 40, 36}), 2);
  EXPECT_EQ(kacheln.anzahl(), 6);
  EXPECT_EQ(kacheln.flaechen(), (std::vector<zeichnen::Bereich>{{0, 16, 40, 36}}));
  EXPECT_TRUE(kacheln.haelt({3, 20, 39, 35}));
  EXPECT_FALSE(kacheln.haelt({3, 15, 39, 35}));
  // Where a tile is missing, the test decides for the part of the area in it.
  const zeichnen::Bereich gedeckt{0, 10, 40, 16};
  const auto in_gedeckt = [&](const zeichnen::Bereich& teil) { return gedeckt.enthaelt(teil); };
  EXPECT_TRUE(kacheln.haelt({3, 11, 39, 35}, in_gedeckt));
  EXPECT_FALSE(kacheln.haelt({3, 9, 39, 35}, in_gedeckt));
  kacheln.umkehren();
  EXPECT_EQ(kacheln.flaechen(), (std::vector<zeichnen::Bereich>{{0, 0, 40, 16}}));
  kacheln.alle_nehmen();
  EXPECT_TRUE(kacheln.alle());
  EXPECT_EQ(kacheln.umriss(), (zeichnen::Bereich{0, 0, 40, 36}));
}

// The tiles where two bitmaps differ, or a transparent one was painted,
// as far as the area asked about reaches.
TEST(Kacheln, UnterschiedeUndBemaltesFindenIhreKacheln) {
  QImage eins(40, 36, QImage::Format_RGB32);
  eins.fill(Qt::white);
  QImage zwei = eins.copy();
  zwei.setPixel(39, 35, qRgb(0, 0, 0));
  zwei.setPixel(17, 3, qRgb(255, 255, 254));
  zeichnen::Kacheln alles(eins.size());
  alles.unterschiede_nehmen(eins, zwei, {0, 0, 40, 36});
  EXPECT_EQ(alles.flaechen(), (std::vector<zeichnen::Bereich>{{16, 0, 32, 16}, {32, 32, 40, 36}}));
  zeichnen::Kacheln teil(eins.size());
  teil.unterschiede_nehmen(eins, zwei, {0, 0, 20, 20});
  EXPECT_EQ(teil.flaechen(), (std::vector<zeichnen::Bereich>{{16, 0, 32, 16}}));

  QImage probe(40, 36, QImage::Format_ARGB32_Premultiplied);
  probe.fill(0);
  probe.setPixel(0, 20, qRgba(0, 0, 0, 255));
  zeichnen::Kacheln bemalt(probe.size());
  bemalt.bemalte_nehmen(probe, {0, 0, 40, 36});
  EXPECT_EQ(bemalt.flaechen(), (std::vector<zeichnen::Bereich>{{0, 16, 16, 32}}));
}

// ---- far figures cut down -------------------------------------------------------------

// Moving a far edge of a rectangle onto the frame around the bitmap keeps
// every pixel: compared where the painter still draws the whole exactly.
TEST(FigurenMalen, FernesRechteckHatDiePixelDesGanzen) {
  const std::vector<zeichnen::Zeichnungselement> faelle = {
      figur_aus(zeichnen::figur::rechteck, -60000, 100, 200, 50000, 1),
      figur_aus(zeichnen::figur::rechteck, -60000, -60000, 60000, 60000, 3),
      figur_aus(zeichnen::figur::rechteck, 150, -90000, 90000, 120, 7),
      figur_aus(zeichnen::figur::rechteck, -20000, 30, 20000, 31, 0),
      figur_aus(zeichnen::figur::rechteck, -40000, -40000, 400, 300, 20000),
      figur_aus(7, 100, 100, 70000, 250, 12),
  };
  for (const zeichnen::Zeichnungselement& e : faelle) {
    const QImage ganz = einzeln_gemalt(e);
    EXPECT_EQ(zugeschnitten_gemalt(e), ganz)
        << e.startx << ", " << e.starty << ": " << unterschied(zugeschnitten_gemalt(e), ganz);
  }
}

// A far line painted whole drifts by a pixel along its length; cut down
// it lies where its points lie: the pixels whose centres are within half
// the pen's width of the segment.
TEST(FigurenMalen, FerneLinieLiegtAufIhrerStrecke) {
  const std::vector<zeichnen::Zeichnungselement> faelle = {
      figur_aus(zeichnen::figur::linie, 2, -45741, 285, 514, 11),
      figur_aus(zeichnen::figur::linie, 80, -50434, 245, 23670, 10),
      figur_aus(zeichnen::figur::linie, -300000, 100, 300000, 200, 6),
  };
  for (const zeichnen::Zeichnungselement& e : faelle) {
    const QImage bild = zugeschnitten_gemalt(e);
    const double dx = static_cast<double>(e.endx) - e.startx;
    const double dy = static_cast<double>(e.endy) - e.starty;
    int daneben = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) {
        const double px = x + 0.5 - e.startx, py = y + 0.5 - e.starty;
        const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double ax = px - t * dx, ay = py - t * dy;
        const bool auf_der_strecke = ax * ax + ay * ay <= e.dick * e.dick / 4.0;
        daneben += auf_der_strecke != (bild.pixel(x, y) == schwarz) ? 1 : 0;
      }
    }
    EXPECT_LE(daneben, 4) << e.starty << " bis " << e.endy;
  }
}

// A huge flat ellipse across the bitmap: its rim where it lies, its fill
// between, nothing outside.
TEST(FigurenMalen, FerneEllipseZeigtIhrenRandUndIhrInneres) {
  QImage bild(bitmap_groesse, QImage::Format_RGB32);
  bild.fill(Qt::red);
  {
    QPainter maler(&bild);
    maler.setPen(zeichnen::stift(Qt::black, 1));
    maler.setBrush(Qt::white);
    zeichnen::figur_malen(maler, zeichnen::figur::kreis, {-100000, 100}, {100400, 200}, 1,
                          bild.size());
  }
  const auto zeilen = [&](int x, int von, int bis, QRgb farbe) {
    for (int y = von; y <= bis; ++y) {
      if (bild.pixel(x, y) != farbe) return false;
    }
    return true;
  };
  for (int x : {0, 150, 399}) {
    EXPECT_TRUE(zeilen(x, 0, 99, qRgb(255, 0, 0))) << x;
    EXPECT_EQ(bild.pixel(x, 100), schwarz) << x;
    EXPECT_TRUE(zeilen(x, 101, 198, weiss)) << x;
    EXPECT_EQ(bild.pixel(x, 199), schwarz) << x;
    EXPECT_TRUE(zeilen(x, 200, 299, qRgb(255, 0, 0))) << x;
  }
}

}  // namespace
}  // namespace merovalquint

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
