// The "Luna" painters shared by the ribbon's parts.
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>

#include "Ribbon.h"
#include "Ribbon_intern.h"

namespace merovalquint::plattform {

namespace luna {

namespace {

struct Knopf_farben {
  QColor rand;
  QColor oben_1, oben_2, unten_1, unten_2;
};

Knopf_farben farben(Zustand zustand) {
  switch (zustand) {
    case Zustand::gedrueckt:
      return {QColor(0x8E, 0x81, 0x65), QColor(0xF8, 0xD3, 0xA6), QColor(0xFB, 0xBE, 0x7D),
              QColor(0xF9, 0x9B, 0x38), QColor(0xFD, 0xD0, 0x8E)};
    case Zustand::markiert:
      return {QColor(0xC2, 0xA2, 0x6A), QColor(0xFE, 0xE8, 0xBC), QColor(0xFC, 0xD8, 0x9C),
              QColor(0xFA, 0xBE, 0x62), QColor(0xFD, 0xDC, 0x95)};
    case Zustand::markiert_schwebend:
      return {QColor(0xB0, 0x95, 0x60), QColor(0xFD, 0xDC, 0xAA), QColor(0xFA, 0xC6, 0x82),
              QColor(0xF8, 0xAA, 0x4B), QColor(0xFB, 0xCF, 0x86)};
    case Zustand::schwebend:
    case Zustand::normal:
      break;
  }
  return {QColor(0xDB, 0xCE, 0x99), QColor(0xFF, 0xFD, 0xEB), QColor(0xFF, 0xEF, 0xB6),
          QColor(0xFF, 0xDA, 0x6A), QColor(0xFF, 0xEB, 0xA6)};
}

}  // namespace

void knopf_hintergrund(QPainter& p, const QRectF& r, Zustand zustand, qreal radius) {
  if (zustand == Zustand::normal) return;
  const Knopf_farben f = farben(zustand);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF aussen = r.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient verlauf(aussen.topLeft(), aussen.bottomLeft());
  verlauf.setColorAt(0.0, f.oben_1);
  verlauf.setColorAt(0.38, f.oben_2);
  verlauf.setColorAt(0.39, f.unten_1);
  verlauf.setColorAt(1.0, f.unten_2);
  p.setPen(QPen(f.rand, 1.0));
  p.setBrush(verlauf);
  p.drawRoundedRect(aussen, radius, radius);
  // The thin light line inside the border that makes it look glossy.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
  p.drawRoundedRect(aussen.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  p.restore();
}

Zustand zustand_von(const QToolButton& knopf) {
  if (!knopf.isEnabled()) return Zustand::normal;
  const bool schwebend = knopf.underMouse();
  if (knopf.isDown()) return Zustand::gedrueckt;
  if (knopf.isChecked()) return schwebend ? Zustand::markiert_schwebend : Zustand::markiert;
  return schwebend ? Zustand::schwebend : Zustand::normal;
}

QString ohne_mnemonic(const QString& text) {
  QString aus;
  aus.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&')) {
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
        aus.append(QLatin1Char('&'));
        ++i;
      }
      continue;
    }
    aus.append(text.at(i));
  }
  return aus;
}

QStringList zeilen(const QString& caption, const QFontMetrics& fm) {
  const QStringList woerter = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (woerter.size() <= 1) return {caption.trimmed()};
  QStringList beste;
  int beste_breite = -1;
  for (qsizetype teil = 1; teil < woerter.size(); ++teil) {
    const QString eins = woerter.mid(0, teil).join(QLatin1Char(' '));
    const QString zwei = woerter.mid(teil).join(QLatin1Char(' '));
    const int breite = std::max(fm.size(Qt::TextShowMnemonic, eins).width(),
                                fm.size(Qt::TextShowMnemonic, zwei).width());
    if (beste_breite < 0 || breite < beste_breite) {
      beste_breite = breite;
      beste = {eins, zwei};
    }
  }
  return beste;
}

QPixmap symbol_pixmap(const QIcon& icon, int kante, qreal dpr, QIcon::Mode modus, QIcon::State st) {
  if (icon.isNull()) return {};
  QPixmap pm = icon.pixmap(QSize(kante, kante), dpr, modus, st);
  if (pm.isNull()) return pm;
  const QSizeF logisch = pm.deviceIndependentSize();
  const qreal groesste = std::max(logisch.width(), logisch.height());
  if (groesste >= kante || groesste <= 0) return pm;
  // A small image in a larger area: scale it up. Whole-number factors keep
  // the pixels sharp; other factors are smoothed.
  const qreal faktor = kante / groesste;
  const bool ganz = qFuzzyCompare(faktor, std::round(faktor));
  const QSize ziel = (logisch * faktor * dpr).toSize();
  QPixmap gross = pm.scaled(ziel, Qt::KeepAspectRatio,
                            ganz ? Qt::FastTransformation : Qt::SmoothTransformation);
  gross.setDevicePixelRatio(dpr);
  return gross;
}

}  // namespace luna

Ribbon* ribbon_von(const QWidget* widget) {
  for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (auto* r = qobject_cast<Ribbon*>(w)) return r;
  }
  return nullptr;
}

}  // namespace merovalquint::plattform
