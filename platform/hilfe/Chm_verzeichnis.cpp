#include "Chm_verzeichnis.h"

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace merovalquint::plattform {

namespace {

// Where the headers keep what the walk needs (all little endian).
constexpr long itsf_verzeichnis = 0x48;  // 64 bits: where the ITSP header starts
constexpr std::uint64_t itsp_laenge = 0x08;
constexpr std::uint64_t itsp_seitengroesse = 0x10;
constexpr std::uint64_t itsp_erste_seite = 0x20;
constexpr std::uint64_t pmgl_naechste = 0x10;
constexpr std::uint32_t pmgl_kopf = 0x14;
constexpr std::int32_t keine_seite = -1;

std::uint64_t zahl(const unsigned char* bytes, int anzahl) {
  std::uint64_t wert = 0;
  for (int i = anzahl - 1; i >= 0; --i) wert = (wert << 8) | bytes[i];
  return wert;
}

class Leser {
 public:
  explicit Leser(std::FILE* datei) : datei_(datei) {}

  // `anzahl` bytes at `stelle`, when the file has them all.
  template <std::size_t anzahl>
  std::optional<std::array<unsigned char, anzahl>> lesen(std::uint64_t stelle) {
    std::array<unsigned char, anzahl> bytes{};
    if (stelle > static_cast<std::uint64_t>(INT64_MAX) ||
        fseeko(datei_, static_cast<off_t>(stelle), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, anzahl, datei_) != anzahl) {
      return std::nullopt;
    }
    return bytes;
  }

  bool vorhanden(std::uint64_t stelle, std::uint64_t laenge) {
    if (fseeko(datei_, 0, SEEK_END) != 0) return false;
    const auto groesse = static_cast<std::uint64_t>(ftello(datei_));
    return stelle <= groesse && groesse - stelle >= laenge;
  }

 private:
  std::FILE* datei_;
};

struct Verzeichnis {
  std::uint64_t erste_seite_ab = 0;  // where page 0 starts
  std::uint32_t seitengroesse = 0;
  std::int32_t kopfseite = keine_seite;
};

std::optional<Verzeichnis> verzeichnis_lesen(Leser& leser) {
  const auto itsf = leser.lesen<8>(itsf_verzeichnis);
  if (!itsf) return std::nullopt;
  const std::uint64_t itsp = zahl(itsf->data(), 8);
  const auto kopf = leser.lesen<0x24>(itsp);
  if (!kopf || std::memcmp(kopf->data(), "ITSP", 4) != 0) return std::nullopt;
  Verzeichnis verzeichnis;
  verzeichnis.erste_seite_ab = itsp + zahl(kopf->data() + itsp_laenge, 4);
  verzeichnis.seitengroesse =
      static_cast<std::uint32_t>(zahl(kopf->data() + itsp_seitengroesse, 4));
  verzeichnis.kopfseite = static_cast<std::int32_t>(zahl(kopf->data() + itsp_erste_seite, 4));
  return verzeichnis;
}

// The page after `seite`, as chmlib finds it, or none where its walk ends:
// at the end mark, at a page the file does not hold whole, or at one that
// is no listing page. The offset wraps as chmlib's does, so a negative page
// number may well name a page before the directory.
std::int32_t naechste_seite(Leser& leser, const Verzeichnis& verzeichnis, std::int32_t seite) {
  const std::uint64_t stelle =
      verzeichnis.erste_seite_ab +
      static_cast<std::uint64_t>(static_cast<std::int64_t>(seite)) * verzeichnis.seitengroesse;
  if (!leser.vorhanden(stelle, verzeichnis.seitengroesse)) return keine_seite;
  const auto kopf = leser.lesen<pmgl_kopf>(stelle);
  if (!kopf || std::memcmp(kopf->data(), "PMGL", 4) != 0) return keine_seite;
  return static_cast<std::int32_t>(zahl(kopf->data() + pmgl_naechste, 4));
}

}  // namespace

bool verzeichnis_endet(std::FILE* datei) {
  Leser leser(datei);
  const auto verzeichnis = verzeichnis_lesen(leser);
  if (!verzeichnis) return true;
  // chmlib would read the header of such a page beyond the page.
  if (verzeichnis->seitengroesse < pmgl_kopf) return false;
  // Brent's way to find a cycle: the walk is compared with a page it
  // passed, which moves on at each power of two, so a cycle is found within
  // twice the pages that lead into it and round it, holding two numbers.
  std::int32_t merke = verzeichnis->kopfseite;
  std::int32_t seite = verzeichnis->kopfseite;
  std::uint64_t schritte = 0;
  std::uint64_t potenz = 1;
  while (seite != keine_seite) {
    seite = naechste_seite(leser, *verzeichnis, seite);
    if (seite == merke) return false;
    if (++schritte == potenz) {
      merke = seite;
      potenz *= 2;
      schritte = 0;
    }
  }
  return true;
}

}  // namespace merovalquint::plattform
