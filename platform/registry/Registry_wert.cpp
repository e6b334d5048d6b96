#include "Registry_wert.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <array>
#include <charconv>
#include <optional>

namespace merovalquint::plattform::registry_wert {

namespace {

constexpr char kopf_ganzzahl[] = "REG_DWORD";
constexpr char kopf_text[] = "REG_SZ";
constexpr char kopf_binaer[] = "REG_BINARY";

QByteArray kopfzeile(Werttyp typ) {
  switch (typ) {
    case Werttyp::ganzzahl:
      return kopf_ganzzahl;
    case Werttyp::text:
      return kopf_text;
    case Werttyp::binaer:
      return kopf_binaer;
    case Werttyp::unbekannt:
      break;
  }
  return {};
}

QByteArray nutzdaten(const Wert& wert) {
  switch (wert.typ) {
    case Werttyp::ganzzahl:
      return QByteArray::number(als_ganzzahl(wert.daten)) + '\n';
    case Werttyp::text: {
      // The closing NUL stays out of the file.
      QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
      return QString(utf16.decode(wert.daten.chopped(2))).toUtf8();
    }
    case Werttyp::binaer:
    case Werttyp::unbekannt:
      break;
  }
  return wert.daten;
}

// Decimal digits with an optional minus and one optional closing newline,
// inside the 32-bit range; nothing else passes.
std::optional<std::int32_t> dezimal_lesen(QByteArray text) {
  if (text.endsWith('\n')) text.chop(1);
  std::int32_t zahl = 0;
  const char* ende = text.constData() + text.size();
  const auto [stelle, fehler] = std::from_chars(text.constData(), ende, zahl);
  if (text.isEmpty() || fehler != std::errc() || stelle != ende) return std::nullopt;
  return zahl;
}

std::optional<QString> utf8_lesen(const QByteArray& daten) {
  QStringDecoder dekodierer(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  QString text = dekodierer.decode(daten);
  if (dekodierer.hasError()) return std::nullopt;
  return text;
}

Wert unbekannt(const QByteArray& daten) { return {Werttyp::unbekannt, daten}; }

}  // namespace

Wert ganzzahl(std::int32_t zahl) {
  std::array<char, 4> bytes{};
  qToLittleEndian(zahl, bytes.data());
  return {Werttyp::ganzzahl, QByteArray(bytes.data(), bytes.size())};
}

Wert text(const QString& inhalt) {
  QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::ConvertInitialBom);
  QByteArray daten = utf16.encode(inhalt);
  daten.append(2, '\0');
  return {Werttyp::text, daten};
}

Wert binaer(const QByteArray& daten) { return {Werttyp::binaer, daten}; }

std::int32_t als_ganzzahl(const QByteArray& daten) {
  return qFromLittleEndian<std::int32_t>(daten.constData());
}

QByteArray datei_inhalt(const Wert& wert) { return kopfzeile(wert.typ) + '\n' + nutzdaten(wert); }

Wert aus_datei_inhalt(const QByteArray& inhalt) {
  const qsizetype zeilenende = inhalt.indexOf('\n');
  if (zeilenende < 0) return unbekannt(inhalt);
  const QByteArray kopf = inhalt.left(zeilenende);
  const QByteArray rest = inhalt.mid(zeilenende + 1);
  if (kopf == kopf_ganzzahl) {
    const auto zahl = dezimal_lesen(rest);
    return zahl ? ganzzahl(*zahl) : unbekannt(rest);
  }
  if (kopf == kopf_text) {
    const auto inhalt_text = utf8_lesen(rest);
    return inhalt_text ? text(*inhalt_text) : unbekannt(rest);
  }
  if (kopf == kopf_binaer) return binaer(rest);
  return unbekannt(rest);
}

}  // namespace merovalquint::plattform::registry_wert
