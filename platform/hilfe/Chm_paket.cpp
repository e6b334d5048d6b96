#include "Chm_paket.h"

namespace merovalquint::plattform::paket {

namespace {

void zahl_anhaengen(std::string& ziel, std::uint32_t zahl) {
  for (int i = 0; i < 4; ++i) ziel.push_back(static_cast<char>((zahl >> (8 * i)) & 0xFFu));
}

// Reads forward through the packet; every read checks what is left.
class Leser {
 public:
  explicit Leser(const QByteArray& daten) : daten_(daten) {}

  std::optional<std::uint32_t> zahl() {
    if (rest() < 4) return std::nullopt;
    std::uint32_t wert = 0;
    for (int i = 0; i < 4; ++i) {
      wert |= static_cast<std::uint32_t>(static_cast<unsigned char>(daten_[stelle_ + i]))
              << (8 * i);
    }
    stelle_ += 4;
    return wert;
  }

  std::optional<QByteArray> bytes(std::uint32_t anzahl) {
    if (rest() < anzahl) return std::nullopt;
    QByteArray teil = daten_.mid(stelle_, static_cast<qsizetype>(anzahl));
    stelle_ += static_cast<qsizetype>(anzahl);
    return teil;
  }

  bool am_ende() const { return rest() == 0; }

 private:
  qsizetype rest() const { return daten_.size() - stelle_; }

  const QByteArray& daten_;
  qsizetype stelle_ = 0;
};

}  // namespace

std::string eintrag(std::string_view pfad, std::string_view inhalt) {
  std::string bytes;
  bytes.reserve(8 + pfad.size() + inhalt.size());
  zahl_anhaengen(bytes, static_cast<std::uint32_t>(pfad.size()));
  bytes.append(pfad);
  zahl_anhaengen(bytes, static_cast<std::uint32_t>(inhalt.size()));
  bytes.append(inhalt);
  return bytes;
}

std::string schluss() {
  std::string bytes;
  zahl_anhaengen(bytes, ende);
  return bytes;
}

std::optional<Chm_archiv> lesen(const QByteArray& paket) {
  const QByteArray marke(kennung.data(), static_cast<qsizetype>(kennung.size()));
  if (static_cast<std::uint64_t>(paket.size()) > groesstes_paket || !paket.startsWith(marke)) {
    return std::nullopt;
  }
  const QByteArray rumpf = paket.mid(marke.size());
  Leser leser(rumpf);
  Chm_archiv archiv;
  for (std::uint32_t gelesen = 0;; ++gelesen) {
    const auto pfad_laenge = leser.zahl();
    if (!pfad_laenge) return std::nullopt;
    if (*pfad_laenge == ende) break;
    if (gelesen == meiste_dateien || *pfad_laenge == 0 || *pfad_laenge > laengster_pfad) {
      return std::nullopt;
    }
    const auto pfad = leser.bytes(*pfad_laenge);
    const auto inhalt_laenge = pfad ? leser.zahl() : std::nullopt;
    if (!inhalt_laenge || *inhalt_laenge > groesste_datei) return std::nullopt;
    const auto inhalt = leser.bytes(*inhalt_laenge);
    if (!inhalt) return std::nullopt;
    archiv.hinzufuegen(QString::fromUtf8(*pfad), *inhalt);
  }
  if (!leser.am_ende()) return std::nullopt;
  return archiv;
}

}  // namespace merovalquint::plattform::paket
