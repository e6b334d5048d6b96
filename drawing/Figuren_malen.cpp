#include "Figuren_malen.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace merovalquint::zeichnen {

namespace {

// ---- geometry -----------------------------------------------------------------

// A figure whose corners lie no farther than this from the bitmap is
// painted by the painter as it is: whatever the editor's mouse can reach
// on a screen stays below it, and the painter's own cost for it stays
// that of a figure of the bitmap's size.
constexpr std::int64_t nahbereich = 8192;

std::int32_t wirksame_breite(std::int32_t breite) {
  return std::clamp(breite, 0, groesste_stiftbreite);
}

// How far the pen paints beyond a figure's outline, one pixel more for
// the pixels its edge only touches, and one more for the painter's
// rounding.
std::int64_t stiftrand(std::int32_t breite) { return std::max(wirksame_breite(breite), 1) / 2 + 2; }

struct Ecken {
  std::int64_t x1, y1, x2, y2;  // x1 <= x2, y1 <= y2
};

Ecken ecken(QPoint p1, QPoint p2) {
  return {std::min<std::int64_t>(p1.x(), p2.x()), std::min<std::int64_t>(p1.y(), p2.y()),
          std::max<std::int64_t>(p1.x(), p2.x()), std::max<std::int64_t>(p1.y(), p2.y())};
}

// The rectangle with the opposite corners p1 and p2, in whatever order
// they come.
QRectF aufgespannt(QPoint p1, QPoint p2) {
  const Ecken e = ecken(p1, p2);
  return {QPointF(static_cast<qreal>(e.x1), static_cast<qreal>(e.y1)),
          QPointF(static_cast<qreal>(e.x2), static_cast<qreal>(e.y2))};
}

// Beyond this frame around the bitmap nothing a figure paints with this
// pen can reach a pixel of the bitmap.
Bereich schnittrahmen(QSize bitmap, std::int32_t breite) {
  return Bereich::von(bitmap).erweitert(stiftrand(breite) + 2);
}

struct Rahmen {
  double links, oben, rechts, unten;
  static Rahmen aus(const Bereich& b) {
    return {static_cast<double>(b.links), static_cast<double>(b.oben),
            static_cast<double>(b.rechts), static_cast<double>(b.unten)};
  }
  bool schneidet(const Rahmen& r) const {
    return links <= r.rechts && r.links <= rechts && oben <= r.unten && r.oben <= unten;
  }
  bool enthaelt(const Rahmen& r) const {
    return links <= r.links && r.rechts <= rechts && oben <= r.oben && r.unten <= unten;
  }
};

// ---- a far line: the part of the segment inside the frame -----------------------

std::optional<std::pair<QPointF, QPointF>> strecke_im_rahmen(QPoint p1, QPoint p2,
                                                             const Rahmen& r) {
  const double x0 = p1.x(), y0 = p1.y();
  const double dx = static_cast<double>(p2.x()) - x0, dy = static_cast<double>(p2.y()) - y0;
  double von = 0.0, bis = 1.0;
  const std::array<std::pair<double, double>, 4> seiten = {
      {{-dx, x0 - r.links}, {dx, r.rechts - x0}, {-dy, y0 - r.oben}, {dy, r.unten - y0}}};
  for (const auto& [p, q] : seiten) {
    if (p == 0.0) {
      if (q < 0.0) return std::nullopt;
      continue;
    }
    const double t = q / p;
    if (p < 0.0) {
      von = std::max(von, t);
    } else {
      bis = std::min(bis, t);
    }
    if (von > bis) return std::nullopt;
  }
  // The ends that lie inside stay exactly as they are.
  const QPointF a = von == 0.0 ? QPointF(p1) : QPointF(x0 + von * dx, y0 + von * dy);
  const QPointF b = bis == 1.0 ? QPointF(p2) : QPointF(x0 + bis * dx, y0 + bis * dy);
  return std::pair{a, b};
}

// ---- a far rectangle: its corners brought into the frame -------------------------

// The frame lies wider than the pen reaches, so moving an edge that lies
// beyond it onto it changes no pixel of the bitmap; corners stay whole
// numbers, so the edges that stay keep their pixels.
QRectF rechteck_im_rahmen(QPoint p1, QPoint p2, const Bereich& rahmen) {
  const Ecken e = ecken(p1, p2);
  auto x = [&](std::int64_t v) {
    return static_cast<qreal>(std::clamp(v, rahmen.links, rahmen.rechts));
  };
  auto y = [&](std::int64_t v) {
    return static_cast<qreal>(std::clamp(v, rahmen.oben, rahmen.unten));
  };
  return {QPointF(x(e.x1), y(e.y1)), QPointF(x(e.x2), y(e.y2))};
}

// ---- a far ellipse: the pieces of its outline near the bitmap -------------------

struct Kubisch {
  QPointF p0, p1, p2, p3;

  Rahmen kasten() const {
    return {std::min({p0.x(), p1.x(), p2.x(), p3.x()}), std::min({p0.y(), p1.y(), p2.y(), p3.y()}),
            std::max({p0.x(), p1.x(), p2.x(), p3.x()}), std::max({p0.y(), p1.y(), p2.y(), p3.y()})};
  }

  std::pair<Kubisch, Kubisch> halbiert() const {
    const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2;
    const QPointF mitte = (ab + bc) / 2;
    return {{p0, a, ab, mitte}, {mitte, bc, c, p3}};
  }
};

// The ellipse as the painter's own outline of it, four cubic pieces,
// where each piece that stays outside the frame is replaced by the
// straight line between its ends. A piece and that line both lie within
// the hull of the piece's control points, so they differ only outside the
// frame; inside it, and so on the bitmap, the outline, its fill and its
// pen are the ellipse's. The pieces kept are small enough for the painter
// to follow them as closely as those of a figure of the bitmap's size.
class Ellipsenschnitt {
 public:
  Ellipsenschnitt(QPoint p1, QPoint p2, const Bereich& rahmen)
      : rahmen_(Rahmen::aus(rahmen)),
        gross_(Rahmen::aus(
            rahmen.erweitert(std::max(rahmen.rechts - rahmen.links, rahmen.unten - rahmen.oben)))) {
    QPainterPath ellipse;
    ellipse.addEllipse(aufgespannt(p1, p2));
    QPointF stand = ellipse.elementAt(0);
    pfad_.moveTo(stand);
    ecken_.push_back(stand);
    for (int i = 1; i + 2 < ellipse.elementCount(); i += 3) {
      const Kubisch stueck{stand, ellipse.elementAt(i), ellipse.elementAt(i + 1),
                           ellipse.elementAt(i + 2)};
      teilen(stueck, 64);
      stand = stueck.p3;
    }
    pfad_.closeSubpath();
  }

  const QPainterPath& pfad() const { return pfad_; }
  // Whether any part of the outline comes near the bitmap.
  bool hat_bogen() const { return hat_bogen_; }
  // Without a piece near it, the frame lies wholly inside or outside.
  bool umschliesst(QPointF punkt) const {
    bool innen = false;
    for (std::size_t i = 0, j = ecken_.size() - 1; i < ecken_.size(); j = i++) {
      const QPointF& a = ecken_[i];
      const QPointF& b = ecken_[j];
      if ((a.y() > punkt.y()) == (b.y() > punkt.y())) continue;
      const double x = a.x() + (punkt.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
      if (punkt.x() < x) innen = !innen;
    }
    return innen;
  }

 private:
  void teilen(const Kubisch& stueck, int tiefe) {
    const Rahmen kasten = stueck.kasten();
    if (!kasten.schneidet(rahmen_)) {
      pfad_.lineTo(stueck.p3);
      ecken_.push_back(stueck.p3);
    } else if (gross_.enthaelt(kasten) || tiefe == 0) {
      pfad_.cubicTo(stueck.p1, stueck.p2, stueck.p3);
      hat_bogen_ = true;
    } else {
      const auto [vorn, hinten] = stueck.halbiert();
      teilen(vorn, tiefe - 1);
      teilen(hinten, tiefe - 1);
    }
  }

  Rahmen rahmen_;
  Rahmen gross_;
  QPainterPath pfad_;
  std::vector<QPointF> ecken_;
  bool hat_bogen_ = false;
};

QPointF mitte_von(QSize bitmap) { return {bitmap.width() / 2.0, bitmap.height() / 2.0}; }

// ---- what a figure surely paints --------------------------------------------------

// A rectangle whose corners lie on the ellipse has half sides this much
// of the half axes.
constexpr double halbe_wurzel_zwei = std::numbers::sqrt2 / 2;

// The pen's half width less a margin for the painter's rounding: every
// point that near to the outline is painted.
double sicherer_stiftrand(std::int32_t breite) {
  return std::max(0.0, wirksame_breite(breite) / 2.0 - 2.0);
}

struct Punkt {
  double x, y;
};

std::array<Punkt, 4> eckpunkte(const Bereich& b) {
  const auto l = static_cast<double>(b.links), o = static_cast<double>(b.oben);
  const auto r = static_cast<double>(b.rechts), u = static_cast<double>(b.unten);
  return {{{l, o}, {r, o}, {l, u}, {r, u}}};
}

// What a figure paints is convex: so it paints all of `ziel` when it
// paints its four corners.
template <class Innen>
bool deckt_ecken(const Bereich& ziel, Innen innen) {
  const auto punkte = eckpunkte(ziel);
  return std::all_of(punkte.begin(), punkte.end(), innen);
}

// The points (x, y) with ((x - cx) / a)^2 + ((y - cy) / b)^2 <= 1.
struct Oval {
  double cx, cy, a, b;
};

struct Deckung {
  bool ganz = false;         // all of the area asked about
  Bereich teil;              // else this part of it, maybe none,
  std::optional<Oval> oval;  // and of it what lies in this
};

// A rectangle paints its inside with the brush and a band along its edges
// with the pen; with a margin of one pixel inside, whatever the painter's
// rounding.
Deckung rechteck_deckt(const Ecken& e, std::int32_t breite, const Bereich& ziel) {
  if (e.x2 - e.x1 < 2 || e.y2 - e.y1 < 2) return {};
  const double rand = sicherer_stiftrand(breite);
  const auto l = static_cast<double>(e.x1 + 1), o = static_cast<double>(e.y1 + 1);
  const auto r = static_cast<double>(e.x2 - 1), u = static_cast<double>(e.y2 - 1);
  const bool ganz = deckt_ecken(ziel, [&](Punkt p) {
    const double dx = std::max({l - p.x, 0.0, p.x - r});
    const double dy = std::max({o - p.y, 0.0, p.y - u});
    return dx * dx + dy * dy <= rand * rand;
  });
  if (ganz) return {true, {}, {}};
  const auto innen = static_cast<std::int64_t>(std::floor(rand * halbe_wurzel_zwei));
  return {
      false,
      Bereich{e.x1 + 1 - innen, e.y1 + 1 - innen, e.x2 - 1 + innen, e.y2 - 1 + innen}.geschnitten(
          ziel),
      {}};
}

// An ellipse with its pen paints at least the ellipse whose half axes are
// longer by the pen's reach: each point of that one's outline lies that
// far from a point of the figure's. The painter's pen follows an outline
// only where it bends less than the pen is wide; elsewhere only the fill
// counts. Two pixels less for how closely the painter follows the curve.
Deckung ellipse_deckt(const Ecken& e, std::int32_t breite, const Bereich& ziel) {
  if (e.x2 - e.x1 < 4 || e.y2 - e.y1 < 4) return {};
  const double cx = (static_cast<double>(e.x1) + static_cast<double>(e.x2)) / 2;
  const double cy = (static_cast<double>(e.y1) + static_cast<double>(e.y2)) / 2;
  const double halb_a = static_cast<double>(e.x2 - e.x1) / 2;
  const double halb_b = static_cast<double>(e.y2 - e.y1) / 2;
  const double kleinster_kruemmungsradius =
      std::min(halb_a, halb_b) * std::min(halb_a, halb_b) / std::max(halb_a, halb_b);
  const double stiftrand = sicherer_stiftrand(breite);
  const double zuschlag = (stiftrand <= kleinster_kruemmungsradius ? stiftrand : 0.0) - 2.0;
  const double a = halb_a + zuschlag;
  const double b = halb_b + zuschlag;
  if (a < 1.0 || b < 1.0) return {};
  const bool ganz = deckt_ecken(ziel, [&](Punkt p) {
    const double u = (p.x - cx) / a, v = (p.y - cy) / b;
    return u * u + v * v <= 1.0;
  });
  if (ganz) return {true, {}, {}};
  const auto halb_x = static_cast<std::int64_t>(std::floor(a * halbe_wurzel_zwei));
  const auto halb_y = static_cast<std::int64_t>(std::floor(b * halbe_wurzel_zwei));
  const auto mx = static_cast<std::int64_t>(std::ceil(cx));
  const auto my = static_cast<std::int64_t>(std::ceil(cy));
  return {
      false,
      Bereich{mx - halb_x + 1, my - halb_y + 1, mx + halb_x - 1, my + halb_y - 1}.geschnitten(ziel),
      Oval{cx, cy, a, b}};
}

// A line paints every point near enough to its segment.
Deckung linie_deckt(QPoint p1, QPoint p2, std::int32_t breite, const Bereich& ziel) {
  const double rand = sicherer_stiftrand(breite);
  const double ax = p1.x(), ay = p1.y();
  const double dx = static_cast<double>(p2.x()) - ax, dy = static_cast<double>(p2.y()) - ay;
  const double laenge2 = dx * dx + dy * dy;
  if (laenge2 < 4.0 || rand < 2.0) return {};
  const bool ganz = deckt_ecken(ziel, [&](Punkt p) {
    const double t = std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / laenge2, 0.0, 1.0);
    const double ex = p.x - (ax + t * dx), ey = p.y - (ay + t * dy);
    return ex * ex + ey * ey <= rand * rand;
  });
  return {ganz, {}, {}};
}

// What later figures surely paint, kept twice: the largest such areas
// whole, and all of them as the tiles they fill, together with the tiles
// that need no painting; an earlier figure that lies wholly inside one
// area, or only on such tiles, cannot be seen.
class Verdeckt {
 public:
  explicit Verdeckt(const Kacheln& zu_malen) : kacheln_(zu_malen) { kacheln_.umkehren(); }

  // A tile not wholly covered may still be covered where `b` meets it.
  bool verdeckt(const Bereich& b) const {
    const auto in_einer_flaeche = [&](const Bereich& teil) {
      return std::any_of(flaechen_.begin(), flaechen_.begin() + anzahl_,
                         [&](const Bereich& f) { return f.enthaelt(teil); });
    };
    return in_einer_flaeche(b) || kacheln_.haelt(b, in_einer_flaeche);
  }

  // The tiles still to be painted.
  Kacheln offen() const {
    Kacheln offen = kacheln_;
    offen.umkehren();
    return offen;
  }

  // Returns how many tiles are newly covered.
  std::int64_t merken(const Deckung& d) {
    const std::int64_t neu = (d.oval ? oval_merken(*d.oval) : 0) + flaeche_merken(d.teil);
    return neu;
  }

 private:
  // Each row of tiles as far as its corners lie in the oval.
  std::int64_t oval_merken(const Oval& o) {
    const Bereich bitmap = kacheln_.bitmap();
    const auto von =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(o.cy - o.b) / Kacheln::kante);
    std::int64_t neu = 0;
    for (std::int64_t y0 = von * Kacheln::kante; y0 < bitmap.unten; y0 += Kacheln::kante) {
      const std::int64_t y1 = std::min(y0 + Kacheln::kante, bitmap.unten);
      const double abstand = std::max(std::abs(static_cast<double>(y0) - o.cy),
                                      std::abs(static_cast<double>(y1) - o.cy));
      if (abstand > o.b) {
        if (static_cast<double>(y0) > o.cy) break;
        continue;
      }
      const double halb = o.a * std::sqrt(1.0 - (abstand / o.b) * (abstand / o.b));
      const auto links = static_cast<std::int64_t>(std::ceil(std::max(o.cx - halb, -1.0)));
      const auto rechts = static_cast<std::int64_t>(
          std::floor(std::min(o.cx + halb, static_cast<double>(bitmap.rechts) + 1)));
      neu += kacheln_.innere_nehmen({links, y0, rechts, y1});
    }
    return neu;
  }

  std::int64_t flaeche_merken(const Bereich& b) {
    if (b.leer()) return 0;
    const std::int64_t neu = kacheln_.innere_nehmen(b);
    if (anzahl_ < flaechen_.size()) {
      flaechen_[anzahl_++] = b;
      return neu;
    }
    auto kleinste = std::min_element(
        flaechen_.begin(), flaechen_.end(),
        [](const Bereich& x, const Bereich& y) { return x.flaeche() < y.flaeche(); });
    if (kleinste->flaeche() < b.flaeche()) *kleinste = b;
    return neu;
  }

  Kacheln kacheln_;
  std::array<Bereich, 32> flaechen_{};
  std::size_t anzahl_ = 0;
};

std::vector<std::int32_t> breiten(std::span<const Zeichnungselement> figuren,
                                  std::int32_t anfangsbreite) {
  std::vector<std::int32_t> ergebnis;
  ergebnis.reserve(figuren.size());
  std::int32_t breite = anfangsbreite;
  for (const Zeichnungselement& e : figuren) {
    breite = naechste_breite(breite, e.dick);
    ergebnis.push_back(breite);
  }
  return ergebnis;
}

enum class Sicht { keine, teils, ganz };

// A far ellipse whose outline stays away from the bitmap covers it wholly
// with its fill or leaves it alone.
Sicht ferne_ellipse(QPoint p1, QPoint p2, std::int32_t breite, QSize bitmap) {
  const Ellipsenschnitt schnitt(p1, p2, schnittrahmen(bitmap, breite));
  if (schnitt.hat_bogen()) return Sicht::teils;
  return schnitt.umschliesst(mitte_von(bitmap)) ? Sicht::ganz : Sicht::keine;
}

// ---- the figure kinds -------------------------------------------------------------

// All that sets one kind of figure apart from the others.
struct Art {
  std::int32_t code;  // `Zeichnungselement::figur`, the number a file holds
  Werkzeugknopf knopf;
  // An ellipse of a single point has no outline to cut; the painter's cost
  // for it is that of its pen alone.
  bool punkt_wie_gewohnt;
  // With the painter's own figure, for one whose corners lie near the bitmap.
  void (*nah_malen)(QPainter& maler, QPoint p1, QPoint p2);
  // Its part inside the frame, for one that reaches far beyond the bitmap.
  void (*fern_malen)(QPainter& maler, QPoint p1, QPoint p2, const Bereich& rahmen, QSize bitmap);
  // How far the painter may paint beyond the pen's reach around the corners.
  std::int64_t (*mehr_rand)(const Ecken& e, std::int32_t breite);
  Deckung (*deckt)(QPoint p1, QPoint p2, std::int32_t breite, const Bereich& ziel);
  // What of a far figure is left on the bitmap.
  Sicht (*fern_sichtbar)(QPoint p1, QPoint p2, std::int32_t breite, QSize bitmap);
};

std::int64_t kein_rand(const Ecken&, std::int32_t) { return 0; }
Sicht teils_sichtbar(QPoint, QPoint, std::int32_t, QSize) { return Sicht::teils; }

constexpr Art als_linie{
    figur::linie,
    {"act_linie", "Linie", "", 19, "&Linie"},
    false,
    [](QPainter& maler, QPoint p1, QPoint p2) { maler.drawLine(QPointF(p1), QPointF(p2)); },
    [](QPainter& maler, QPoint p1, QPoint p2, const Bereich& rahmen, QSize) {
      if (const auto teil = strecke_im_rahmen(p1, p2, Rahmen::aus(rahmen)))
        maler.drawLine(teil->first, teil->second);
    },
    kein_rand,
    linie_deckt,
    teils_sichtbar};

constexpr Art als_rechteck{
    figur::rechteck,
    {"act_rechteck", "Rechteck", "Rechteck|Rechteck zeichnen", 18, "&Rechteck"},
    false,
    [](QPainter& maler, QPoint p1, QPoint p2) { maler.drawRect(aufgespannt(p1, p2)); },
    [](QPainter& maler, QPoint p1, QPoint p2, const Bereich& rahmen, QSize) {
      maler.drawRect(rechteck_im_rahmen(p1, p2, rahmen));
    },
    kein_rand,
    [](QPoint p1, QPoint p2, std::int32_t breite, const Bereich& ziel) {
      return rechteck_deckt(ecken(p1, p2), breite, ziel);
    },
    teils_sichtbar};

// The painter draws a flat ellipse with a pen of one pixel or less beyond
// its rectangle, along its long axis by up to a tenth of its length; a
// quarter is allowed for.
constexpr Art als_ellipse{
    figur::kreis,
    {"act_kreis", "Kreis", "Kreis|Kreis zeichnen", 17, "&Kreis"},
    true,
    [](QPainter& maler, QPoint p1, QPoint p2) { maler.drawEllipse(aufgespannt(p1, p2)); },
    [](QPainter& maler, QPoint p1, QPoint p2, const Bereich& rahmen, QSize bitmap) {
      const Ellipsenschnitt schnitt(p1, p2, rahmen);
      if (schnitt.hat_bogen() || schnitt.umschliesst(mitte_von(bitmap)))
        maler.drawPath(schnitt.pfad());
    },
    [](const Ecken& e, std::int32_t breite) -> std::int64_t {
      return wirksame_breite(breite) <= 1 ? std::max(e.x2 - e.x1, e.y2 - e.y1) / 4 : 0;
    },
    [](QPoint p1, QPoint p2, std::int32_t breite, const Bereich& ziel) {
      return ellipse_deckt(ecken(p1, p2), breite, ziel);
    },
    ferne_ellipse};

// Every kind, in the order the editor offers them as tools.
constexpr std::array arten{&als_rechteck, &als_ellipse, &als_linie};

constexpr auto werkzeugliste = [] {
  std::array<Werkzeug, arten.size()> liste{};
  for (std::size_t i = 0; i < arten.size(); ++i)
    liste.at(i) = {arten.at(i)->code, arten.at(i)->knopf};
  return liste;
}();

// A file may hold any other code; such a figure is a rectangle.
const Art& art_von(std::int32_t code) {
  for (const Art* art : arten) {
    if (art->code == code) return *art;
  }
  return als_rechteck;
}

bool wie_gewohnt(const Art& art, QPoint p1, QPoint p2, QSize bitmap) {
  if (art.punkt_wie_gewohnt && p1 == p2) return true;
  const Ecken e = ecken(p1, p2);
  return Bereich::von(bitmap).erweitert(nahbereich).enthaelt({e.x1, e.y1, e.x2 + 1, e.y2 + 1});
}

}  // namespace

// ---- painting ---------------------------------------------------------------------

std::span<const Werkzeug> werkzeuge() { return werkzeugliste; }

QPen stift(const QColor& farbe, std::int32_t breite) {
  return QPen(farbe, wirksame_breite(breite), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

Bereich reichweite(std::int32_t art, QPoint p1, QPoint p2, std::int32_t breite) {
  const Ecken e = ecken(p1, p2);
  const std::int64_t rand = stiftrand(breite) + art_von(art).mehr_rand(e, breite);
  return {e.x1 - rand, e.y1 - rand, e.x2 + rand + 1, e.y2 + rand + 1};
}

void figur_malen(QPainter& maler, std::int32_t art, QPoint p1, QPoint p2, std::int32_t breite,
                 QSize bitmap) {
  const Art& figurart = art_von(art);
  if (wie_gewohnt(figurart, p1, p2, bitmap)) {
    figurart.nah_malen(maler, p1, p2);
    return;
  }
  if (reichweite(art, p1, p2, breite).geschnitten(Bereich::von(bitmap)).leer()) return;
  figurart.fern_malen(maler, p1, p2, schnittrahmen(bitmap, breite), bitmap);
}

// From the last figure back: each is kept when some pixel it can touch in
// the area lies outside what the figures after it surely paint; a figure
// that surely paints the whole area hides all before it. The tiles left
// to paint shrink as later figures cover them; a new part of the plan
// begins whenever a few more are covered, so that a figure is painted on
// hardly more than it shows while there are only a few parts to set.
Malplan sichtbare_figuren(std::span<const Zeichnungselement> figuren, std::int32_t anfangsbreite,
                          const Kacheln& bereich) {
  constexpr std::int64_t hoechstens_teile = 32;
  Malplan plan;
  const Bereich ziel = bereich.umriss();
  if (ziel.leer()) return plan;
  const QSize bitmap = bereich.bitmap().als_rect().size();
  const std::vector<std::int32_t> breite = breiten(figuren, anfangsbreite);
  const std::int64_t schwelle = std::max<std::int64_t>(1, bereich.anzahl() / hoechstens_teile);
  std::int64_t seit_teil = 0;
  Verdeckt verdeckt(bereich);
  plan.teile.push_back(bereich);
  const auto aufnehmen = [&](std::size_t i) {
    if (seit_teil >= schwelle) {
      plan.teile.push_back(verdeckt.offen());
      seit_teil = 0;
    }
    plan.figuren.push_back({i, breite[i], plan.teile.size() - 1});
  };
  for (std::size_t i = figuren.size(); i-- > 0;) {
    const Zeichnungselement& e = figuren[i];
    const Bereich beruehrt = reichweite(e.figur, anfang(e), ende(e), breite[i]).geschnitten(ziel);
    if (beruehrt.leer() || verdeckt.verdeckt(beruehrt)) continue;
    const Art& art = art_von(e.figur);
    const Sicht sicht = wie_gewohnt(art, anfang(e), ende(e), bitmap)
                            ? Sicht::teils
                            : art.fern_sichtbar(anfang(e), ende(e), breite[i], bitmap);
    if (sicht == Sicht::keine) continue;
    aufnehmen(i);
    if (sicht == Sicht::ganz) break;
    const Deckung d = art.deckt(anfang(e), ende(e), breite[i], ziel);
    if (d.ganz) break;
    seit_teil += verdeckt.merken(d);
  }
  std::reverse(plan.figuren.begin(), plan.figuren.end());
  return plan;
}

}  // namespace merovalquint::zeichnen
