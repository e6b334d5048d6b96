#include "Chm_system.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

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

// The topics of the context map, each offset into "#STRINGS" read and
// resolved once however many numbers share it.
class Themenleser {
 public:
  struct Thema {
    bool benannt = false;  // the name is not empty
    QString seite;         // the file it names; empty when none
  };

  explicit Themenleser(const Chm_archiv& archiv) : archiv_(archiv) {
    const QByteArray* strings = archiv.inhalt(QStringLiteral("/#STRINGS"));
    if (strings) strings_ = *strings;
  }

  // Nothing when the name is longer than any name of a sound file.
  std::optional<Thema> thema(std::uint32_t versatz) {
    const auto [gelesen, neu] = gelesen_.try_emplace(versatz);
    if (neu) gelesen->second = lesen(versatz);
    return gelesen->second;
  }

 private:
  std::optional<Thema> lesen(std::uint32_t versatz) const {
    if (versatz >= static_cast<std::uint64_t>(strings_.size())) return Thema{};
    const auto anfang = static_cast<qsizetype>(versatz);
    const qsizetype laenge = std::min(strings_.size() - anfang, laengster_themenname + 1);
    const QByteArray feld = QByteArray::fromRawData(strings_.constData() + anfang, laenge);
    const qsizetype null = feld.indexOf('\0');
    if (null < 0 && laenge > laengster_themenname) return std::nullopt;
    const QString name = chm_text(null < 0 ? feld : feld.left(null));
    if (name.isEmpty()) return Thema{};
    return Thema{true, thema_finden(archiv_, name)};
  }

  const Chm_archiv& archiv_;
  QByteArray strings_;
  std::unordered_map<std::uint32_t, std::optional<Thema>> gelesen_;
};

}  // namespace

QString chm_text(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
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

std::optional<std::map<std::int32_t, QString>> kontexte_lesen(const Chm_archiv& archiv) {
  const QByteArray* ivb = archiv.inhalt(QStringLiteral("/#IVB"));
  if (!ivb) return std::map<std::int32_t, QString>{};
  // The first number is the length of the rest; the pairs themselves say
  // more reliably where the file ends.
  if (static_cast<std::size_t>(std::max<qsizetype>(0, ivb->size() - 4) / 8) > meiste_kontexte) {
    return std::nullopt;
  }
  Themenleser themen(archiv);
  std::map<std::int32_t, QString> seiten;
  std::set<std::int32_t> entschieden;
  for (qsizetype stelle = 4; stelle + 8 <= ivb->size(); stelle += 8) {
    const auto nummer = static_cast<std::int32_t>(*zahl_lesen(*ivb, stelle, 4));
    if (entschieden.contains(nummer)) continue;
    const auto thema = themen.thema(*zahl_lesen(*ivb, stelle + 4, 4));
    if (!thema) return std::nullopt;
    if (!thema->benannt) continue;
    entschieden.insert(nummer);
    if (!thema->seite.isEmpty()) seiten.emplace(nummer, thema->seite);
  }
  return seiten;
}

QString thema_finden(const Chm_archiv& archiv, const QString& name) {
  return archiv.laengstes_ende(name);
}

}  // namespace merovalquint::plattform
