#include "Chm_system.h"

#include <QStringDecoder>
#include <optional>

namespace merovalquint::plattform {

namespace {

enum Systemeintrag : std::uint16_t {
  inhalt_eintrag = 0,
  standardthema_eintrag = 2,
  titel_eintrag = 3,
};

std::optional<std::uint32_t> zahl_lesen(const QByteArray& daten, qsizetype stelle, int breite) {
  if (stelle < 0 || stelle > daten.size() - breite) return std::nullopt;
  std::uint32_t wert = 0;
  for (int i = 0; i < breite; ++i) {
    wert |= static_cast<std::uint32_t>(static_cast<unsigned char>(daten[stelle + i])) << (8 * i);
  }
  return wert;
}

// A string ends at its first zero byte or at the end of its field.
QString feld_text(const QByteArray& feld) {
  const qsizetype null = feld.indexOf('\0');
  return chm_text(null < 0 ? feld : feld.left(null));
}

}  // namespace

QString chm_text(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(bytes);
}

Chm_system system_lesen(const QByteArray& system) {
  Chm_system ergebnis;
  // A version number, then entries of code, length and data.
  for (qsizetype stelle = 4;;) {
    const auto code = zahl_lesen(system, stelle, 2);
    const auto laenge = zahl_lesen(system, stelle + 2, 2);
    if (!code || !laenge || *laenge > system.size() - stelle - 4) break;
    const QByteArray feld = system.mid(stelle + 4, static_cast<qsizetype>(*laenge));
    switch (*code) {
      case inhalt_eintrag:
        ergebnis.inhaltsdatei = feld_text(feld);
        break;
      case standardthema_eintrag:
        ergebnis.standardthema = feld_text(feld);
        break;
      case titel_eintrag:
        ergebnis.titel = feld_text(feld);
        break;
      default:
        break;
    }
    stelle += 4 + static_cast<qsizetype>(*laenge);
  }
  return ergebnis;
}

std::map<std::int32_t, QString> kontexte_lesen(const QByteArray& ivb, const QByteArray& strings) {
  std::map<std::int32_t, QString> kontexte;
  // The first number is the length of the rest; the pairs themselves say
  // more reliably where the file ends.
  for (qsizetype stelle = 4; stelle + 8 <= ivb.size(); stelle += 8) {
    const auto nummer = zahl_lesen(ivb, stelle, 4);
    const auto versatz = zahl_lesen(ivb, stelle + 4, 4);
    if (!nummer || !versatz || *versatz >= static_cast<std::uint64_t>(strings.size())) continue;
    const QString name = feld_text(strings.mid(static_cast<qsizetype>(*versatz)));
    if (name.isEmpty()) continue;
    kontexte.emplace(static_cast<std::int32_t>(*nummer), name);
  }
  return kontexte;
}

QString thema_finden(const Chm_archiv& archiv, const QString& name) {
  QString rest = Chm_archiv::normalisiert(name);
  while (!rest.isEmpty()) {
    const QString gefunden = archiv.gespeicherter_pfad(rest);
    if (!gefunden.isEmpty()) return gefunden;
    const qsizetype schnitt = rest.indexOf(QLatin1Char('/'), 1);
    if (schnitt < 0) break;
    rest = rest.mid(schnitt);
  }
  return {};
}

}  // namespace merovalquint::plattform
