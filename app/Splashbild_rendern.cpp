// Build step: draws the splash picture from its SVG drawing once and writes
// its pixels as a C++ source, so the program shows the picture without
// looking for Qt's image plugins and without drawing it while it starts.
// Usage: splashbild_rendern SPLASH.svg AUSGABE.cpp
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>
#include <cstdio>

namespace {

// As the splash window asks for it (Bilder.h).
constexpr int breite = 475;
constexpr int hoehe = 226;

QByteArray als_quelltext(const QImage& bild) {
  QByteArray text =
      "// Made by splashbild_rendern from resources/bilder/splash.svg; not to be edited.\n"
      "#include <cstddef>\n\n"
      "namespace merovalquint {\n"
      "extern const unsigned char splash_pixel[];\n"
      "extern const std::size_t splash_pixel_groesse;\n"
      "alignas(4) const unsigned char splash_pixel[] = {";
  const auto* daten = bild.constBits();
  for (qsizetype i = 0; i < bild.sizeInBytes(); ++i) {
    if (i % 32 == 0) text += "\n";
    text += QByteArray::number(daten[i]) + ',';
  }
  text +=
      "\n};\nconst std::size_t splash_pixel_groesse = sizeof(splash_pixel);\n"
      "}  // namespace merovalquint\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Aufruf: splashbild_rendern SPLASH.svg AUSGABE.cpp\n", stderr);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication anwendung(argc, argv);
  QImageReader leser(QString::fromLocal8Bit(argv[1]));
  leser.setScaledSize({breite, hoehe});
  const QImage bild = leser.read().convertToFormat(QImage::Format_RGB888);
  if (bild.size() != QSize(breite, hoehe)) {
    std::fprintf(stderr, "Das Splash-Bild %s kann nicht gezeichnet werden: %s\n", argv[1],
                 qPrintable(leser.errorString()));
    return 1;
  }
  QSaveFile ausgabe(QString::fromLocal8Bit(argv[2]));
  if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(als_quelltext(bild)) < 0 ||
      !ausgabe.commit()) {
    std::fprintf(stderr, "%s kann nicht geschrieben werden\n", argv[2]);
    return 1;
  }
  return 0;
}
