// Renders every painted picture of the program into PNG contact sheets:
// the image list's symbols 1:1 and enlarged without smoothing, the emblem in
// all its sizes, and the splash picture 1:1 and stretched as the splash
// window shows it.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

#include "Bilder.h"

namespace {

using merovalquint::anzahl_stuhl_symbole;

const QStringList symbol_namen{"Neues Fest",
                               "Fest \u00f6ffnen",
                               "Fest speichern",
                               "\u00dcber",
                               "Optionen",
                               "Personenliste",
                               "Hilfe",
                               "(Drucker)",
                               "Beenden",
                               "(Stuhl)",
                               "(Runder Tisch)",
                               "(Tischkarte)",
                               "(Glas)",
                               "Startmatix",
                               "Setzen",
                               "Platzieren",
                               "Sch\u00fctteln",
                               "Kreis",
                               "Rechteck",
                               "Linie",
                               "Speichern Zeichn.",
                               "Laden Zeichn."};

bool speichern(const QImage& bild, const QString& datei) {
  if (!bild.save(datei)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(datei));
    return false;
  }
  std::printf("%s\n", qPrintable(datei));
  return true;
}

QImage vergroessert(const QImage& bild, int faktor) {
  return bild.scaled(bild.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage symbole_gross(int faktor) {
  constexpr int spalten = 6;
  const int zelle = 16 * faktor + 16;
  const int zeilen = (anzahl_stuhl_symbole + spalten - 1) / spalten;
  QImage blatt(spalten * zelle, zeilen * (zelle + 18), QImage::Format_ARGB32);
  blatt.fill(QColor(0xeeeeee));
  QPainter p(&blatt);
  p.setFont(QFont("DejaVu Sans", 9));
  for (int i = 0; i < anzahl_stuhl_symbole; ++i) {
    const QPoint ecke((i % spalten) * zelle + 8, (i / spalten) * (zelle + 18) + 8);
    p.fillRect(QRect(ecke, QSize(16 * faktor, 16 * faktor)), Qt::white);
    p.drawImage(ecke, vergroessert(merovalquint::stuhl_symbol(i).toImage(), faktor));
    p.setPen(Qt::black);
    p.drawText(ecke + QPoint(0, 16 * faktor + 14), QString("%1 %2").arg(i).arg(symbol_namen[i]));
  }
  return blatt;
}

// The symbols as the program shows them: 1:1 on white, on the ribbon's pale
// blue and on a dark background.
QImage symbole_klein() {
  const QList<QColor> hintergruende{Qt::white, QColor(0xdbe7f5), QColor(0x3c3c3c)};
  QImage blatt(anzahl_stuhl_symbole * 22 + 6, static_cast<int>(hintergruende.size()) * 24,
               QImage::Format_ARGB32);
  QPainter p(&blatt);
  const QList<QPixmap> symbole = merovalquint::stuhl_symbole();
  for (int zeile = 0; zeile < hintergruende.size(); ++zeile) {
    p.fillRect(0, zeile * 24, blatt.width(), 24, hintergruende[zeile]);
    for (int i = 0; i < symbole.size(); ++i) p.drawPixmap(6 + i * 22, zeile * 24 + 4, symbole[i]);
  }
  return blatt;
}

QImage emblem_blatt(const QIcon& symbol, const QList<int>& groessen) {
  int breite = 8;
  for (int g : groessen) breite += g + 8;
  QImage blatt(breite, 2 * (groessen.last() + 16), QImage::Format_ARGB32);
  QPainter p(&blatt);
  p.fillRect(0, 0, breite, blatt.height() / 2, Qt::white);
  p.fillRect(0, blatt.height() / 2, breite, blatt.height() / 2, QColor(0xdbe7f5));
  int x = 8;
  for (int g : groessen) {
    const QPixmap bild = symbol.pixmap(QSize(g, g));
    p.drawPixmap(x, 8, bild);
    p.drawPixmap(x, blatt.height() / 2 + 8, bild);
    x += g + 8;
  }
  return blatt;
}

// What the program relies on: 22 symbols of 16 x 16 with an alpha channel,
// null outside the range, and the emblem in every size asked for.
bool vertrag_gehalten(const QIcon& menue, const QIcon& programm) {
  bool gut = merovalquint::stuhl_symbol(-1).isNull() &&
             merovalquint::stuhl_symbol(anzahl_stuhl_symbole).isNull() &&
             merovalquint::stuhl_symbole().size() == anzahl_stuhl_symbole;
  for (const QPixmap& symbol : merovalquint::stuhl_symbole()) {
    gut = gut && symbol.size() == QSize(16, 16) && symbol.hasAlphaChannel();
  }
  gut = gut && menue.availableSizes().size() == 2 && programm.availableSizes().size() == 7;
  std::printf("Vertrag: %s\n", gut ? "gehalten" : "VERLETZT");
  return gut;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication anwendung(argc, argv);
  const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/bilder");
  QDir().mkpath(ziel);

  const QImage splash = merovalquint::splash_bild();
  std::printf("Splash: %dx%d, Format %d, Tiefe %d\n", splash.width(), splash.height(),
              static_cast<int>(splash.format()), splash.depth());
  const QIcon menue = merovalquint::anwendungsmenue_symbol();
  const QIcon programm = merovalquint::programm_symbol();

  bool gut = vertrag_gehalten(menue, programm);
  gut = speichern(symbole_gross(8), ziel + "/symbole_8x.png") && gut;
  gut = speichern(symbole_klein(), ziel + "/symbole_1x.png") && gut;
  gut = speichern(vergroessert(symbole_klein(), 4), ziel + "/symbole_1x_4x.png") && gut;
  gut = speichern(emblem_blatt(programm, {16, 24, 32, 48, 64, 128, 256}), ziel + "/emblem.png") &&
        gut;
  gut = speichern(vergroessert(emblem_blatt(menue, {16, 32}), 6), ziel + "/menue_6x.png") && gut;
  gut = speichern(splash, ziel + "/splash.png") && gut;
  gut = speichern(splash.scaled(785, 407, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                  ziel + "/splash_gestreckt.png") &&
        gut;
  return gut ? 0 : 1;
}
