#include "Bilder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string_view>

namespace merovalquint {
namespace {

// ---------------------------------------------------------------------------
// Shared tools of all pictures

// Light top, darker foot and outline of one material. All symbols take their
// colours from these few, which keeps the set looking like one family.
struct Ton {
  QColor oben;
  QColor unten;
  QColor rand;
};

const Ton ton_blau{QColor(0xd6e9fcu), QColor(0x3b7dd0u), QColor(0x1d4f91u)};
const Ton ton_gelb{QColor(0xfff4c8u), QColor(0xf0bf4cu), QColor(0xa8781cu)};
const Ton ton_gelb_hinten{QColor(0xf8da84u), QColor(0xd9a33au), QColor(0xa8781cu)};
const Ton ton_bordeaux{QColor(0xe07a8fu), QColor(0x8e1f36u), QColor(0x5a0f1fu)};
const Ton ton_gold{QColor(0xfff3b8u), QColor(0xe2a623u), QColor(0x8f650eu)};
const Ton ton_gruen{QColor(0xc8eea8u), QColor(0x47a12au), QColor(0x2a6616u)};
const Ton ton_rot{QColor(0xffb6aau), QColor(0xd2372bu), QColor(0x8a1b13u)};
const Ton ton_silber{QColor(0xfcfdfeu), QColor(0xbac4d0u), QColor(0x5f6b7au)};
const Ton ton_stahl{QColor(0xf2f5f8u), QColor(0x97a3b2u), QColor(0x475361u)};
const Ton ton_papier{QColor(0xffffffu), QColor(0xe6edf5u), QColor(0x76838fu)};
const Ton ton_holz{QColor(0xdfae76u), QColor(0x9a5d2au), QColor(0x603715u)};
const Ton ton_haut{QColor(0xffe8ceu), QColor(0xe8b587u), QColor(0x9a6942u)};
const Ton ton_zeichnung{QColor(0xffffffu), QColor(0xcfe1f6u), QColor(0x1d4f91u)};

QImage leinwand(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  return bild;
}

// The rectangle whose 1-px outline covers exactly the pixels x .. x+b-1 and
// y .. y+h-1: an antialiased pen centred on pixel centres stays crisp.
QRectF zellen(qreal x, qreal y, qreal b, qreal h) { return {x + 0.5, y + 0.5, b - 1, h - 1}; }

QPainterPath vieleck(std::initializer_list<QPointF> punkte) {
  QPainterPath pfad;
  for (const QPointF& punkt : punkte) {
    if (pfad.elementCount() == 0) {
      pfad.moveTo(punkt);
    } else {
      pfad.lineTo(punkt);
    }
  }
  pfad.closeSubpath();
  return pfad;
}

QPainterPath rechteck_pfad(const QRectF& r, qreal radius = 0) {
  QPainterPath pfad;
  if (radius > 0) {
    pfad.addRoundedRect(r, radius, radius);
  } else {
    pfad.addRect(r);
  }
  return pfad;
}

QPainterPath ellipsen_pfad(const QRectF& r) {
  QPainterPath pfad;
  pfad.addEllipse(r);
  return pfad;
}

QLinearGradient senkrecht(const QRectF& r, const QColor& oben, const QColor& unten) {
  QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
  verlauf.setColorAt(0, oben);
  verlauf.setColorAt(1, unten);
  return verlauf;
}

QPen rand_stift(const QColor& farbe, qreal breite = 1.0) {
  return QPen(farbe, breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The basic stroke of every symbol: a gentle top-down gradient inside a
// crisp 1-px outline.
void fuellen(QPainter& p, const QPainterPath& form, const Ton& ton) {
  p.setPen(rand_stift(ton.rand));
  p.setBrush(senkrecht(form.boundingRect(), ton.oben, ton.unten));
  p.drawPath(form);
}

// A faint light edge just inside an outline gives the raised look.
void innenlicht(QPainter& p, const QRectF& aussen, qreal radius = 0, int deckung = 150) {
  p.setPen(rand_stift(QColor(255, 255, 255, deckung)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(rechteck_pfad(aussen.adjusted(1, 1, -1, -1), std::max<qreal>(0, radius - 1)));
}

void kasten(QPainter& p, const QRectF& r, const Ton& ton, qreal radius = 0) {
  fuellen(p, rechteck_pfad(r, radius), ton);
  innenlicht(p, r, radius);
}

void punkt(QPainter& p, int x, int y, const QColor& farbe) { p.fillRect(x, y, 1, 1, farbe); }

// Small glyphs are set pixel by pixel: at 16 x 16 a font would blur them.
void muster(QPainter& p, int x, int y, std::initializer_list<std::string_view> zeilen,
            const QColor& farbe) {
  int zeile = 0;
  for (std::string_view text : zeilen) {
    for (int spalte = 0; spalte < static_cast<int>(text.size()); ++spalte) {
      if (text[static_cast<std::size_t>(spalte)] == '#') punkt(p, x + spalte, y + zeile, farbe);
    }
    ++zeile;
  }
}

// An arrow along the x axis from the tail to the tip; a tip left of the tail
// points left.
QPainterPath pfeil_form(qreal x_schwanz, qreal x_kopf, qreal x_spitze, qreal y_mitte,
                        qreal schaft_halb, qreal kopf_halb) {
  return vieleck({{x_schwanz, y_mitte - schaft_halb},
                  {x_kopf, y_mitte - schaft_halb},
                  {x_kopf, y_mitte - kopf_halb},
                  {x_spitze, y_mitte},
                  {x_kopf, y_mitte + kopf_halb},
                  {x_kopf, y_mitte + schaft_halb},
                  {x_schwanz, y_mitte + schaft_halb}});
}

// One of the two crossing arrows of a shuffle: an S-curve from the left at
// height `von` to the right at height `nach`, with its head pointing right.
void mischpfeil(QPainter& p, qreal von, qreal nach) {
  QPainterPath bahn(QPointF(0.5, von));
  bahn.cubicTo(5.5, von, 7, nach, 11, nach);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ton_gruen.rand, 2.6, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(bahn);
  p.setPen(QPen(QColor(0x7cc95au), 0.9, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(bahn);
  fuellen(p, vieleck({{11, nach - 2.5}, {15.5, nach}, {11, nach + 2.5}}), ton_gruen);
}

// ---------------------------------------------------------------------------
// Parts that several symbols share

// A top view of a chair: backrest above, cushion below.
void sitz_von_oben(QPainter& p, int x, int y, const Ton& polster) {
  kasten(p, zellen(x, y, 4, 2), ton_holz);
  fuellen(p, rechteck_pfad(zellen(x, y + 2, 4, 4), 0.8), polster);
}

void reihe_von_sitzen(QPainter& p, int y, const Ton& mitte) {
  sitz_von_oben(p, 1, y, ton_bordeaux);
  sitz_von_oben(p, 6, y, mitte);
  sitz_von_oben(p, 11, y, ton_bordeaux);
}

void runder_knopf(QPainter& p, const Ton& ton) {
  fuellen(p, ellipsen_pfad(QRectF(0.5, 0.5, 15, 15)), ton);
  QLinearGradient glanz(QPointF(0, 1), QPointF(0, 8));
  glanz.setColorAt(0, QColor(255, 255, 255, 190));
  glanz.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glanz);
  p.drawEllipse(QRectF(2.5, 1.5, 11, 8));
}

void ordner_hinten(QPainter& p) {
  fuellen(p, vieleck({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {13.5, 4.5}, {13.5, 14.5}, {0.5, 14.5}}),
          ton_gelb_hinten);
}

void ordner_vorne(QPainter& p, qreal oben) {
  fuellen(p, vieleck({{3.5, oben}, {15.5, oben}, {12.5, 14.5}, {0.5, 14.5}}), ton_gelb);
  p.setPen(rand_stift(QColor(255, 255, 255, 170)));
  p.drawLine(QPointF(4.5, oben + 1), QPointF(14, oben + 1));
}

void diskette(QPainter& p) {
  fuellen(p, vieleck({{0.5, 0.5}, {13.5, 0.5}, {15.5, 2.5}, {15.5, 15.5}, {0.5, 15.5}}), ton_blau);
  kasten(p, zellen(3, 1, 10, 6), ton_papier);
  p.fillRect(5, 3, 6, 1, QColor(0x9fb6cfu));
  p.fillRect(5, 5, 6, 1, QColor(0x9fb6cfu));
  kasten(p, zellen(4, 10, 8, 6), ton_silber);
  p.fillRect(9, 11, 2, 4, QColor(0x2f3b4au));
}

// A pencil lying diagonally, its point at `spitze`, rising to the right.
void bleistift(QPainter& p, QPointF spitze) {
  p.save();
  // Unsmoothed, a turned pencil this small keeps hard pixel edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.translate(spitze);
  p.rotate(-45);
  fuellen(p, vieleck({{0, 0}, {3.2, -1.9}, {3.2, 1.9}}),
          {QColor(0xffe2b5u), QColor(0xd9a66au), QColor(0x6b4420u)});
  p.fillRect(QRectF(0, -0.6, 1.2, 1.2), QColor(0x303030u));
  fuellen(p, rechteck_pfad(QRectF(3.2, -1.9, 6.3, 3.8)), ton_gold);
  fuellen(p, rechteck_pfad(QRectF(9.5, -1.9, 1.4, 3.8)), ton_silber);
  fuellen(p, rechteck_pfad(QRectF(10.9, -1.9, 1.8, 3.8), 0.6),
          {QColor(0xffc4ccu), QColor(0xe0707eu), QColor(0x8a2a36u)});
  p.restore();
}

// A small landscape picture: sky, sun and a green hill in a white frame.
void landschaft(QPainter& p, const QRect& rahmen) {
  kasten(p, zellen(rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height()), ton_papier);
  const QRectF innen = QRectF(rahmen).adjusted(2, 2, -2, -2);
  p.fillRect(innen, senkrecht(innen, QColor(0x8cc4f5u), QColor(0xd8ecfdu)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xffc928u));
  p.drawEllipse(QRectF(innen.right() - 3.2, innen.top() + 0.6, 2.6, 2.6));
  QPainterPath huegel(QPointF(innen.left(), innen.bottom()));
  huegel.lineTo(innen.left(), innen.bottom() - 2);
  huegel.quadTo(innen.center().x(), innen.top() + 1.5, innen.right(), innen.bottom() - 1);
  huegel.lineTo(innen.bottomRight());
  huegel.closeSubpath();
  p.setBrush(senkrecht(innen, QColor(0x8fd46au), QColor(0x3f8f25u)));
  p.drawPath(huegel);
}

QPainterPath zahnrad(QPointF mitte, qreal aussen, qreal innen, int zaehne, qreal loch) {
  QPainterPath pfad;
  const qreal schritt = 2 * std::numbers::pi / zaehne;
  auto ort = [&](qreal winkel, qreal radius) {
    return mitte + QPointF(std::cos(winkel), std::sin(winkel)) * radius;
  };
  for (int i = 0; i < zaehne; ++i) {
    const qreal w = i * schritt;
    const QPointF fuss = ort(w - schritt * 0.30, innen);
    if (i == 0) {
      pfad.moveTo(fuss);
    } else {
      pfad.lineTo(fuss);
    }
    pfad.lineTo(ort(w - schritt * 0.17, aussen));
    pfad.lineTo(ort(w + schritt * 0.17, aussen));
    pfad.lineTo(ort(w + schritt * 0.30, innen));
    pfad.lineTo(ort(w + schritt * 0.70, innen));
  }
  pfad.closeSubpath();
  pfad.addEllipse(mitte, loch, loch);
  pfad.setFillRule(Qt::OddEvenFill);
  return pfad;
}

QPainterPath vierstern(QPointF m, qreal lang, qreal kurz) {
  return vieleck({{m.x(), m.y() - lang},
                  {m.x() + kurz, m.y() - kurz},
                  {m.x() + lang, m.y()},
                  {m.x() + kurz, m.y() + kurz},
                  {m.x(), m.y() + lang},
                  {m.x() - kurz, m.y() + kurz},
                  {m.x() - lang, m.y()},
                  {m.x() - kurz, m.y() - kurz}});
}

// ---------------------------------------------------------------------------
// The symbols of the image list, one painter each

void symbol_neues_fest(QPainter& p) {
  fuellen(p, vieleck({{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 15.5}, {2.5, 15.5}}), ton_papier);
  fuellen(p, vieleck({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}), ton_silber);
  for (int y = 7; y <= 13; y += 2) p.fillRect(5, y, 6, 1, QColor(0xd2dbe5u));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(QPointF(4.5, 4.5), 3.2, 3.2);
  fuellen(p, vierstern({4.5, 4.5}, 4.2, 1.3), ton_gold);
}

void symbol_fest_oeffnen(QPainter& p) {
  ordner_hinten(p);
  kasten(p, zellen(3, 5, 9, 6), ton_papier);
  ordner_vorne(p, 7.5);
}

void symbol_fest_speichern(QPainter& p) { diskette(p); }

void symbol_info(QPainter& p) {
  runder_knopf(p, ton_blau);
  muster(p, 6, 3, {" ##", " ##", "", "###", " ##", " ##", " ##", " ##", "####"}, Qt::white);
}

void symbol_optionen(QPainter& p) {
  fuellen(p, zahnrad({8, 8}, 7.4, 5.3, 8, 2.2), ton_stahl);
  p.setPen(rand_stift(QColor(255, 255, 255, 140)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(8, 8), 4.2, 4.2);
}

// Shoulders: rounded above, cut straight at the foot like a bust.
QPainterPath schultern(const QRectF& r, qreal radius) {
  QPainterPath pfad(r.bottomLeft());
  pfad.lineTo(r.left(), r.top() + radius);
  pfad.quadTo(r.topLeft(), {r.left() + radius, r.top()});
  pfad.lineTo(r.right() - radius, r.top());
  pfad.quadTo(r.topRight(), {r.right(), r.top() + radius});
  pfad.lineTo(r.bottomRight());
  pfad.closeSubpath();
  return pfad;
}

void person(QPainter& p, QPointF kopf, qreal kopf_radius, const QRectF& rumpf, const Ton& hemd) {
  fuellen(p, schultern(rumpf, 3.5), hemd);
  fuellen(p,
          ellipsen_pfad(QRectF(kopf.x() - kopf_radius, kopf.y() - kopf_radius, 2 * kopf_radius,
                               2 * kopf_radius)),
          ton_haut);
}

void symbol_personenliste(QPainter& p) {
  person(p, {10.5, 4}, 3, QRectF(6.5, 7.5, 9, 8), ton_gruen);
  person(p, {5.5, 6.5}, 3, QRectF(0.5, 10.5, 10, 5), ton_blau);
}

void symbol_hilfe(QPainter& p) {
  runder_knopf(p, ton_blau);
  muster(p, 5, 3,
         {" #### ", "##  ##", "    ##", "   ## ", "  ##  ", "  ##  ", "", "  ##  ", "  ##  "},
         Qt::white);
}

void symbol_drucker(QPainter& p) {
  kasten(p, zellen(3, 0, 10, 7), ton_papier);
  kasten(p, zellen(0, 5, 16, 8), ton_silber, 1.5);
  p.fillRect(2, 7, 2, 1, QColor(0x3cb034u));
  kasten(p, zellen(3, 10, 10, 6), ton_papier);
  p.fillRect(5, 12, 6, 1, QColor(0xa9b6c4u));
  p.fillRect(5, 14, 4, 1, QColor(0xa9b6c4u));
}

void symbol_beenden(QPainter& p) {
  kasten(p, zellen(1, 0, 10, 16), ton_silber);
  fuellen(p, vieleck({{2.5, 1.5}, {7.5, 3.5}, {7.5, 15.5}, {2.5, 14.5}}), ton_holz);
  punkt(p, 6, 9, QColor(0xffe070u));
  fuellen(p, pfeil_form(8.5, 11.5, 15.5, 8, 1.5, 4), ton_rot);
}

void symbol_stuhl(QPainter& p) {
  fuellen(p, rechteck_pfad(zellen(3, 10, 2, 6)), ton_holz);
  fuellen(p, rechteck_pfad(zellen(11, 10, 2, 6)), ton_holz);
  kasten(p, zellen(3, 0, 10, 8), ton_holz, 2);
  kasten(p, zellen(5, 2, 6, 4), ton_bordeaux, 1);
  kasten(p, zellen(2, 8, 12, 3), ton_bordeaux, 1);
}

void symbol_runder_tisch(QPainter& p) {
  // Quarter turns about the centre keep every edge on the pixel grid.
  for (int viertel = 0; viertel < 4; ++viertel) {
    p.save();
    p.translate(8, 8);
    p.rotate(90 * viertel);
    p.translate(-8, -8);
    fuellen(p, rechteck_pfad(zellen(5, 1, 6, 4), 1), ton_bordeaux);
    kasten(p, zellen(4, 0, 8, 2), ton_holz);
    p.restore();
  }
  fuellen(p, ellipsen_pfad(zellen(3, 3, 10, 10)),
          {QColor(0xfffdf6u), QColor(0xeadcbcu), QColor(0x8a7142u)});
  fuellen(p, ellipsen_pfad(zellen(6, 6, 4, 4)), ton_gold);
}

void symbol_tischkarte(QPainter& p) {
  fuellen(p, vieleck({{3.5, 1.5}, {12.5, 1.5}, {13.5, 4.5}, {2.5, 4.5}}),
          {QColor(0xe6d6b0u), QColor(0xcdb47eu), QColor(0x8a7142u)});
  fuellen(p, vieleck({{2.5, 4.5}, {13.5, 4.5}, {15.5, 14.5}, {0.5, 14.5}}),
          {QColor(0xfffdf6u), QColor(0xf0e4c6u), QColor(0x8a7142u)});
  // The guest's name, as a line of handwriting.
  muster(p, 3, 8, {" ##  #  ##  ", "#  ## ##  ##"}, QColor(0x4a2f24u));
  p.fillRect(4, 11, 8, 1, QColor(0xc9a54au));
}

void symbol_glas(QPainter& p) {
  QPainterPath kelch(QPointF(3.5, 0.5));
  kelch.lineTo(12.5, 0.5);
  kelch.cubicTo(12.5, 6, 11, 9.5, 8, 9.5);
  kelch.cubicTo(5, 9.5, 3.5, 6, 3.5, 0.5);
  QPainterPath wein(QPointF(3.8, 4.5));
  wein.lineTo(12.2, 4.5);
  wein.cubicTo(12, 7.5, 10.5, 9, 8, 9);
  wein.cubicTo(5.5, 9, 4, 7.5, 3.8, 4.5);
  p.setPen(Qt::NoPen);
  p.setBrush(senkrecht(wein.boundingRect(), QColor(0xd0405au), QColor(0x6e0f22u)));
  p.drawPath(wein);
  p.setPen(rand_stift(QColor(0x5f7f9fu)));
  p.setBrush(QColor(200, 225, 250, 70));
  p.drawPath(kelch);
  p.fillRect(7, 10, 2, 4, QColor(0x9fb8d0u));
  fuellen(p, ellipsen_pfad(QRectF(3.5, 13.5, 9, 2)),
          {QColor(0xe8f2fcu), QColor(0xa9c1d8u), QColor(0x5f7f9fu)});
}

void symbol_startmatix(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(0, 0, 16, 16, Qt::white);
  p.fillRect(QRect(1, 1, 14, 2), senkrecht(QRectF(0, 1, 16, 2), ton_blau.oben, ton_blau.unten));
  p.fillRect(QRect(1, 1, 2, 14), senkrecht(QRectF(0, 1, 16, 14), ton_blau.oben, ton_blau.unten));
  for (int i = 0; i < 4; ++i) {
    const int ecke = 3 + 3 * i + 1;
    p.fillRect(ecke, ecke, 2, 2, QColor(0xdde3eau));
  }
  for (int spalte = 0; spalte < 4; ++spalte) {
    for (int zeile = 0; zeile < 4; ++zeile) {
      if (spalte != zeile) p.fillRect(4 + 3 * spalte, 5 + 3 * zeile, 2, 1, QColor(0x4d6074u));
    }
  }
  p.setPen(QColor(0x76838fu));
  for (int k = 0; k <= 15; k += 3) {
    p.drawLine(k, 0, k, 15);
    p.drawLine(0, k, 15, k);
  }
  // Clipped corners soften the sheet like the rounded shapes of the others.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  for (const QPoint ecke : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
    p.fillRect(QRect(ecke, QSize(1, 1)), Qt::transparent);
  }
}

void symbol_setzen(QPainter& p) {
  reihe_von_sitzen(p, 1, ton_bordeaux);
  fuellen(p, pfeil_form(0.5, 10.5, 15.5, 12, 1.5, 3.5), ton_gruen);
}

void symbol_platzieren(QPainter& p) {
  reihe_von_sitzen(p, 1, ton_gold);
  fuellen(p,
          vieleck({{0.5, 12},
                   {4.5, 8.5},
                   {4.5, 10.5},
                   {11.5, 10.5},
                   {11.5, 8.5},
                   {15.5, 12},
                   {11.5, 15.5},
                   {11.5, 13.5},
                   {4.5, 13.5},
                   {4.5, 15.5}}),
          ton_gruen);
  p.fillRect(7, 11, 2, 2, ton_gold.unten);
}

void symbol_schuetteln(QPainter& p) {
  reihe_von_sitzen(p, 0, ton_gold);
  mischpfeil(p, 9, 13.5);
  mischpfeil(p, 13.5, 9);
}

void symbol_kreis(QPainter& p) {
  fuellen(p, ellipsen_pfad(QRectF(0.5, 2.5, 15, 11)), ton_zeichnung);
}

void symbol_rechteck(QPainter& p) { kasten(p, zellen(1, 3, 14, 11), ton_zeichnung); }

void symbol_linie(QPainter& p) {
  p.setPen(QPen(ton_zeichnung.rand, 1.6, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(3, 13), QPointF(13, 3));
  kasten(p, zellen(1, 12, 3, 3), ton_zeichnung);
  kasten(p, zellen(12, 1, 3, 3), ton_zeichnung);
}

void symbol_zeichnung_speichern(QPainter& p) {
  diskette(p);
  bleistift(p, {6.5, 15});
}

void symbol_zeichnung_laden(QPainter& p) {
  ordner_hinten(p);
  landschaft(p, QRect(3, 1, 10, 9));
  ordner_vorne(p, 8.5);
}

using Symbolmaler = void (*)(QPainter&);

// In the order of the image list: the position is the image index.
constexpr std::array<Symbolmaler, anzahl_stuhl_symbole> symbolmaler{
    symbol_neues_fest,           // 0
    symbol_fest_oeffnen,         // 1
    symbol_fest_speichern,       // 2
    symbol_info,                 // 3
    symbol_optionen,             // 4
    symbol_personenliste,        // 5
    symbol_hilfe,                // 6
    symbol_drucker,              // 7
    symbol_beenden,              // 8
    symbol_stuhl,                // 9
    symbol_runder_tisch,         // 10
    symbol_tischkarte,           // 11
    symbol_glas,                 // 12
    symbol_startmatix,           // 13
    symbol_setzen,               // 14
    symbol_platzieren,           // 15
    symbol_schuetteln,           // 16
    symbol_kreis,                // 17
    symbol_rechteck,             // 18
    symbol_linie,                // 19
    symbol_zeichnung_speichern,  // 20
    symbol_zeichnung_laden,      // 21
};

QImage male_symbol(Symbolmaler maler) {
  QImage bild = leinwand(16, 16);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  maler(p);
  return bild;
}

const QList<QImage>& symbolbilder() {
  static const QList<QImage> bilder = [] {
    QList<QImage> liste;
    for (Symbolmaler maler : symbolmaler) liste.append(male_symbol(maler));
    return liste;
  }();
  return bilder;
}

// ---------------------------------------------------------------------------
// The emblem: a long table seen from above with its chairs, on a burgundy
// tile. Its coordinates are in sixteenths of the edge and rounded to whole
// pixels for every size, so each size gets crisp edges.

class Emblem {
 public:
  explicit Emblem(int groesse)
      : groesse_(groesse), rand_(std::max(1, static_cast<int>(std::lround(groesse / 48.0)))) {}

  QImage malen() const {
    QImage bild = leinwand(groesse_, groesse_);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    kachel(p);
    stuehle(p);
    tisch(p);
    return bild;
  }

 private:
  qreal px(qreal einheiten) const { return std::round(einheiten * groesse_ / 16.0); }

  QRectF feld(qreal x, qreal y, qreal b, qreal h) const {
    return QRectF(QPointF(px(x), px(y)), QPointF(px(x + b), px(y + h)));
  }

  // Outline as the outer shape, fill as the inner one: stays crisp at every
  // scale, where a stroked pen would straddle pixel edges.
  void form(QPainter& p, const QRectF& r, qreal radius, const Ton& ton) const {
    p.setPen(Qt::NoPen);
    p.setBrush(ton.rand);
    p.drawRoundedRect(r, radius, radius);
    const QRectF innen = r.adjusted(rand_, rand_, -rand_, -rand_);
    p.setBrush(senkrecht(innen, ton.oben, ton.unten));
    p.drawRoundedRect(innen, std::max<qreal>(0, radius - rand_),
                      std::max<qreal>(0, radius - rand_));
  }

  void kachel(QPainter& p) const {
    const QRectF r(0, 0, groesse_, groesse_);
    form(p, r, px(3), {QColor(0xc2485eu), QColor(0x6a1222u), QColor(0x470a16u)});
    QLinearGradient glanz(r.topLeft(), QPointF(0, px(8)));
    glanz.setColorAt(0, QColor(255, 255, 255, 80));
    glanz.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glanz);
    const QRectF oben = r.adjusted(rand_, rand_, -rand_, -px(8));
    p.drawRoundedRect(oben, px(3) - rand_, px(3) - rand_);
  }

  int stuhlzahl() const { return groesse_ < 24 ? 2 : 3; }

  // Centre of chair `i` along the table, which spans 2 .. 14.
  qreal stuhl_mitte(int i) const { return 2 + 12.0 / stuhlzahl() * (i + 0.5); }

  // The cushions reach under the cloth, so the table covers their inner edge.
  void stuehle(QPainter& p) const {
    const qreal breite = stuhlzahl() == 2 ? 4 : 2.5;
    for (int i = 0; i < stuhlzahl(); ++i) {
      const qreal x = stuhl_mitte(i) - breite / 2;
      form(p, feld(x, 3.5, breite, 3), px(0.5), ton_gold);
      form(p, feld(x - 0.5, 2.5, breite + 1, 1), px(0.4), ton_holz);
      form(p, feld(x, 9.5, breite, 3), px(0.5), ton_gold);
      form(p, feld(x - 0.5, 12.5, breite + 1, 1), px(0.4), ton_holz);
    }
  }

  void tisch(QPainter& p) const {
    form(p, feld(2, 5.5, 12, 5), px(0.75),
         {QColor(0xfffdf7u), QColor(0xeee0c2u), QColor(0x7a5a22u)});
    if (groesse_ >= 32) {
      p.setBrush(QColor(0xb0283fu));
      p.drawRect(feld(3, 7.5, 10, 1));
    }
    if (groesse_ >= 48) teller(p);
  }

  void teller(QPainter& p) const {
    p.setPen(QPen(QColor(0xcdb98au), std::max(1, rand_ / 2)));
    p.setBrush(Qt::white);
    for (int i = 0; i < stuhlzahl(); ++i) {
      const qreal x = px(stuhl_mitte(i));
      p.drawEllipse(QPointF(x, px(6.6)), px(0.7), px(0.7));
      p.drawEllipse(QPointF(x, px(9.4)), px(0.7), px(0.7));
    }
  }

  int groesse_;
  int rand_;
};

constexpr std::array<int, 7> emblem_groessen{16, 24, 32, 48, 64, 128, 256};

const QImage& emblem_bild(int groesse) {
  static const std::array<QImage, emblem_groessen.size()> bilder = [] {
    std::array<QImage, emblem_groessen.size()> gemalt;
    for (std::size_t i = 0; i < emblem_groessen.size(); ++i) {
      gemalt[i] = Emblem(emblem_groessen[i]).malen();
    }
    return gemalt;
  }();
  const auto stelle = std::find(emblem_groessen.begin(), emblem_groessen.end(), groesse);
  return bilder.at(static_cast<std::size_t>(stelle - emblem_groessen.begin()));
}

QIcon emblem_symbol(std::span<const int> groessen) {
  QIcon symbol;
  for (int groesse : groessen) symbol.addPixmap(QPixmap::fromImage(emblem_bild(groesse)));
  return symbol;
}

// ---------------------------------------------------------------------------
// The splash picture: a festive long table seen from above, under the title.

constexpr int splash_breite = 475;
constexpr int splash_hoehe = 226;

const QColor farbe_creme(0xfbf3e1u);
const QColor farbe_bordeaux(0x7a1a2eu);
const QColor farbe_gold(0xc29a3eu);
const QColor farbe_gold_hell(0xe9cf86u);

// Seats per long side, and where the cloth lies.
constexpr int plaetze_je_seite = 8;
const QRectF tafel_tuch(46, 118, 383, 66);

qreal platz_x(int platz) {
  return tafel_tuch.left() + (platz + 0.5) * tafel_tuch.width() / plaetze_je_seite;
}

// Shadows without a blur filter: a few widening, nearly clear layers.
void weicher_schatten(QPainter& p, const QRectF& r, qreal radius, int schichten) {
  p.setPen(Qt::NoPen);
  for (int i = schichten; i >= 1; --i) {
    p.setBrush(QColor(60, 30, 10, 12));
    const QRectF schicht = r.adjusted(-i, -i, i, i).translated(2, 3);
    p.drawRoundedRect(schicht, radius + i, radius + i);
  }
}

// The finest serif face at hand; DejaVu Serif is always installed.
QFont serifenschrift(int pixel, bool kursiv) {
  QFont font;
  font.setFamilies({QStringLiteral("EB Garamond"), QStringLiteral("DejaVu Serif")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixel);
  font.setItalic(kursiv);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void splash_hintergrund(QPainter& p) {
  const QRectF ganz(0, 0, splash_breite, splash_hoehe);
  QRadialGradient licht(ganz.center() - QPointF(0, 30), splash_breite * 0.62);
  licht.setColorAt(0, QColor(0xfffaf0u));
  licht.setColorAt(0.6, farbe_creme);
  licht.setColorAt(1, QColor(0xe8d3a8u));
  p.fillRect(ganz, licht);
}

void raute(QPainter& p, QPointF mitte, qreal halb) {
  p.drawPath(vieleck({{mitte.x(), mitte.y() - halb},
                      {mitte.x() + halb, mitte.y()},
                      {mitte.x(), mitte.y() + halb},
                      {mitte.x() - halb, mitte.y()}}));
}

void splash_rahmen(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(farbe_gold, 1.5));
  p.drawRect(QRectF(6.5, 6.5, splash_breite - 13, splash_hoehe - 13));
  p.setPen(QPen(farbe_gold_hell, 1));
  p.drawRect(QRectF(10.5, 10.5, splash_breite - 21, splash_hoehe - 21));
  p.setPen(QPen(farbe_gold, 1));
  p.setBrush(farbe_gold_hell);
  for (const QPointF ecke :
       {QPointF(8.5, 8.5), QPointF(splash_breite - 8.5, 8.5), QPointF(8.5, splash_hoehe - 8.5),
        QPointF(splash_breite - 8.5, splash_hoehe - 8.5)}) {
    raute(p, ecke, 5);
  }
}

void splash_titel(QPainter& p) {
  QPainterPath titel;
  titel.addText(0, 0, serifenschrift(54, false), QStringLiteral("Merovalquint"));
  // Whatever serif face the system offers, the title keeps inside the frame.
  constexpr qreal hoechstbreite = 420;
  const qreal verkleinerung = std::min<qreal>(1, hoechstbreite / titel.boundingRect().width());
  titel = QTransform::fromScale(verkleinerung, verkleinerung).map(titel);
  titel.translate(splash_breite / 2.0 - titel.boundingRect().center().x(), 60);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(194, 154, 62, 110));
  p.drawPath(titel.translated(1.2, 1.4));
  p.setBrush(senkrecht(titel.boundingRect(), QColor(0x9c2a40u), QColor(0x5c0f1eu)));
  p.drawPath(titel);
}

void splash_untertitel(QPainter& p) {
  const QFont font = serifenschrift(17, true);
  const QString untertitel = QStringLiteral("Tischordnung für Feste");
  const qreal breite = QFontMetricsF(font).horizontalAdvance(untertitel);
  const qreal x = (splash_breite - breite) / 2;
  p.setFont(font);
  p.setPen(QColor(0x5a4126u));
  p.drawText(QPointF(x, 87), untertitel);

  p.setPen(QPen(farbe_gold, 1));
  p.setBrush(farbe_gold);
  const qreal y = 81.5;
  p.drawLine(QPointF(x - 90, y), QPointF(x - 16, y));
  p.drawLine(QPointF(x + breite + 16, y), QPointF(x + breite + 90, y));
  raute(p, {x - 10, y}, 3);
  raute(p, {x + breite + 10, y}, 3);
}

// A chair at the long side, drawn as if it stood at the top side; the
// painter is turned for every other side.
void splash_stuhl(QPainter& p) {
  p.setPen(QPen(QColor(0x4a2a10u), 1));
  const QRectF lehne(-15, -18, 30, 5);
  p.setBrush(senkrecht(lehne, QColor(0xb27440u), QColor(0x6e3d17u)));
  p.drawRoundedRect(lehne, 2.5, 2.5);
  p.setPen(QPen(QColor(0x4a0d1bu), 1));
  const QRectF polster(-12, -14, 24, 16);
  p.setBrush(senkrecht(polster, QColor(0xc04a62u), farbe_bordeaux));
  p.drawRoundedRect(polster, 4, 4);
}

void stuhl_an(QPainter& p, QPointF ort, qreal drehung) {
  p.save();
  p.translate(ort);
  p.rotate(drehung);
  splash_stuhl(p);
  p.restore();
}

void splash_stuehle(QPainter& p) {
  for (int platz = 0; platz < plaetze_je_seite; ++platz) {
    stuhl_an(p, {platz_x(platz), tafel_tuch.top()}, 0);
    stuhl_an(p, {platz_x(platz), tafel_tuch.bottom()}, 180);
  }
  stuhl_an(p, {tafel_tuch.left(), tafel_tuch.center().y()}, -90);
  stuhl_an(p, {tafel_tuch.right(), tafel_tuch.center().y()}, 90);
}

void splash_tuch(QPainter& p) {
  weicher_schatten(p, tafel_tuch, 4, 5);
  p.setPen(QPen(QColor(0xc8b48cu), 1));
  p.setBrush(senkrecht(tafel_tuch, QColor(0xfffefau), QColor(0xf3ead6u)));
  p.drawRoundedRect(tafel_tuch, 4, 4);
  p.setPen(QPen(QColor(0xe9dcc0u), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(tafel_tuch.adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
  const QRectF laeufer(tafel_tuch.left() + 12, tafel_tuch.center().y() - 5.5,
                       tafel_tuch.width() - 24, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(senkrecht(laeufer, QColor(0x9a2b42u), QColor(0x6e1526u)));
  p.drawRect(laeufer);
  p.setPen(QPen(farbe_gold_hell, 1));
  p.drawLine(laeufer.topLeft() + QPointF(0, 2), laeufer.topRight() + QPointF(0, 2));
  p.drawLine(laeufer.bottomLeft() - QPointF(0, 2), laeufer.bottomRight() - QPointF(0, 2));
}

// One place setting as seen by a guest at the top side; the painter is
// turned for the bottom side.
void splash_gedeck(QPainter& p) {
  p.setPen(QPen(QColor(0xcfc5b2u), 1));
  p.setBrush(QColor(0xffffffu));
  p.drawEllipse(QPointF(0, 14), 9.5, 9.5);
  p.setPen(QPen(farbe_gold_hell, 1));
  p.setBrush(senkrecht(QRectF(-6.5, 7.5, 13, 13), QColor(0xffffffu), QColor(0xf1ede6u)));
  p.drawEllipse(QPointF(0, 14), 6.5, 6.5);
  p.setPen(QPen(QColor(0x9aa2abu), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-13.5, 7), QPointF(-13.5, 21));
  p.drawLine(QPointF(13.5, 7), QPointF(13.5, 21));
  p.setPen(QPen(QColor(0xa7b6c4u), 1));
  p.setBrush(QColor(225, 238, 250, 200));
  p.drawEllipse(QPointF(12.5, 24), 3.2, 3.2);
}

void splash_gedecke(QPainter& p) {
  for (int platz = 0; platz < plaetze_je_seite; ++platz) {
    p.save();
    p.translate(platz_x(platz), tafel_tuch.top());
    splash_gedeck(p);
    p.restore();
    p.save();
    p.translate(platz_x(platz), tafel_tuch.bottom());
    p.rotate(180);
    splash_gedeck(p);
    p.restore();
  }
}

// Candle light brightens what lies below it instead of covering it.
void splash_kerzenschein(QPainter& p, QPointF ort) {
  QRadialGradient schein(ort, 26);
  schein.setColorAt(0, QColor(255, 210, 120, 200));
  schein.setColorAt(0.45, QColor(160, 110, 40, 70));
  schein.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  p.setPen(Qt::NoPen);
  p.setBrush(schein);
  p.drawEllipse(ort, 26, 26);
  p.restore();
}

void splash_kerze(QPainter& p, QPointF ort) {
  splash_kerzenschein(p, ort);
  p.setPen(QPen(QColor(0x8f650eu), 1));
  QRadialGradient messing(ort - QPointF(2.5, 2.5), 10);
  messing.setColorAt(0, QColor(0xfff3c0u));
  messing.setColorAt(1, QColor(0xc08818u));
  p.setBrush(messing);
  p.drawEllipse(ort, 7.5, 7.5);
  p.setPen(QPen(QColor(0xd8ccb0u), 1));
  p.setBrush(QColor(0xfffbefu));
  p.drawEllipse(ort, 4.2, 4.2);
  QRadialGradient flamme(ort, 2.8);
  flamme.setColorAt(0, QColor(0xffffffu));
  flamme.setColorAt(0.5, QColor(0xffd84au));
  flamme.setColorAt(1, QColor(0xff8a1cu));
  p.setPen(Qt::NoPen);
  p.setBrush(flamme);
  p.drawEllipse(ort, 2.8, 2.8);
}

void splash_blumen(QPainter& p, QPointF ort) {
  p.setPen(QPen(QColor(0x2f5e1eu), 0.8));
  p.setBrush(QColor(0x4f8f34u));
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.translate(ort);
    p.rotate(i * 60 + 30);
    p.drawEllipse(QPointF(10, 0), 6, 2.6);
    p.restore();
  }
  const std::array<QPointF, 5> bluete{{{0, 0}, {-5.5, -3}, {5.5, -3}, {-5, 3.5}, {5, 3.5}}};
  for (std::size_t i = 0; i < bluete.size(); ++i) {
    const QPointF m = ort + bluete[i];
    QRadialGradient rose(m - QPointF(1, 1), 5);
    rose.setColorAt(0, i == 0 ? QColor(0xffe3eau) : QColor(0xf3889cu));
    rose.setColorAt(1, i == 0 ? QColor(0xe4a0b0u) : QColor(0xa8203cu));
    p.setPen(QPen(QColor(0x6e1526u), 0.7));
    p.setBrush(rose);
    p.drawEllipse(m, 4, 4);
  }
}

void splash_tischschmuck(QPainter& p) {
  const qreal y = tafel_tuch.center().y();
  const qreal schritt = tafel_tuch.width() / plaetze_je_seite;
  for (int k = 1; k < plaetze_je_seite; ++k) {
    const QPointF ort(tafel_tuch.left() + k * schritt, y);
    if (k % 2 == 0) {
      splash_blumen(p, ort);
    } else {
      splash_kerze(p, ort);
    }
  }
}

QImage male_splash() {
  QImage bild(splash_breite, splash_hoehe, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  splash_hintergrund(p);
  splash_rahmen(p);
  splash_titel(p);
  splash_untertitel(p);
  splash_stuehle(p);
  splash_tuch(p);
  splash_gedecke(p);
  splash_tischschmuck(p);
  p.end();
  return bild.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QPixmap stuhl_symbol(int index) {
  if (index < 0 || index >= anzahl_stuhl_symbole) return {};
  return QPixmap::fromImage(symbolbilder().at(index));
}

QList<QPixmap> stuhl_symbole() {
  QList<QPixmap> liste;
  for (const QImage& bild : symbolbilder()) liste.append(QPixmap::fromImage(bild));
  return liste;
}

QIcon anwendungsmenue_symbol() {
  constexpr std::array<int, 2> menue_groessen{16, 32};
  return emblem_symbol(menue_groessen);
}

QImage splash_bild() {
  static const QImage bild = male_splash();
  return bild;
}

QIcon programm_symbol() { return emblem_symbol(emblem_groessen); }

}  // namespace merovalquint
