#include "Sicher_speichern.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "Speicherstoerung.h"
#include "Systemfehler.h"

namespace merovalquint::plattform {

namespace fs = std::filesystem;

Speicher_fehler::Speicher_fehler(std::string datei, std::string grund)
    : std::runtime_error("Die Datei \"" + datei + "\" konnte nicht gespeichert werden: " + grund),
      datei_(std::move(datei)),
      grund_(std::move(grund)) {}

// ---- the seam ----------------------------------------------------------------

namespace {

thread_local Speicherstoerung* stoerung = nullptr;
// Bytes written so far by the save under way, for a write that fails
// halfway.
thread_local std::size_t geschrieben_bisher = 0;

bool gestoert(Speicherschritt schritt) {
  if (stoerung == nullptr || stoerung->schritt() != schritt) return false;
  errno = stoerung->fehlernummer();
  return true;
}

int anlegen(std::string& muster) {
  geschrieben_bisher = 0;
  if (gestoert(Speicherschritt::anlegen)) return -1;
  return ::mkostemp(muster.data(), O_CLOEXEC);
}

::ssize_t schreiben(int deskriptor, const char* daten, std::size_t groesse) {
  if (stoerung != nullptr && stoerung->schritt() == Speicherschritt::schreiben) {
    const std::size_t rest =
        stoerung->nach_bytes() - std::min(stoerung->nach_bytes(), geschrieben_bisher);
    if (rest == 0) {
      errno = stoerung->fehlernummer();
      return -1;
    }
    groesse = std::min(groesse, rest);
  }
  const ::ssize_t ergebnis = ::write(deskriptor, daten, groesse);
  if (ergebnis > 0) geschrieben_bisher += static_cast<std::size_t>(ergebnis);
  return ergebnis;
}

int synchronisieren(int deskriptor) {
  if (gestoert(Speicherschritt::synchronisieren)) return -1;
  return ::fsync(deskriptor);
}

// The descriptor is gone afterwards also when the seam reports a failure.
int schliessen(int deskriptor) {
  const int ergebnis = ::close(deskriptor);
  if (gestoert(Speicherschritt::schliessen)) return -1;
  return ergebnis;
}

int ersetzen(const char* von, const char* nach) {
  if (gestoert(Speicherschritt::ersetzen)) return -1;
  return ::rename(von, nach);
}

}  // namespace

Speicherstoerung::Speicherstoerung(Speicherschritt schritt, int fehlernummer,
                                   std::size_t nach_bytes)
    : schritt_(schritt), fehlernummer_(fehlernummer), nach_bytes_(nach_bytes), vorher_(stoerung) {
  stoerung = this;
}

Speicherstoerung::~Speicherstoerung() { stoerung = vorher_; }

// ---- the save ----------------------------------------------------------------

namespace {

std::string als_text(const fs::path& pfad) {
  const auto text = pfad.u8string();
  return std::string(text.begin(), text.end());
}

// Reasons that are no system error of their own.
constexpr const char* kein_name = "Es ist kein Dateiname angegeben";
constexpr const char* schreibgeschuetzt = "Die Datei ist schreibgeschützt";
constexpr const char* keine_datei = "Unter dem Namen steht keine gewöhnliche Datei";

// The file that is really written: links are followed to the end, so that
// they stay links to the new content. A chain too long to follow stays a
// link and is then refused as no plain file.
fs::path echtes_ziel(fs::path datei) {
  std::error_code code;
  for (int schritt = 0; schritt < 40 && fs::is_symlink(fs::symlink_status(datei, code));
       ++schritt) {
    const fs::path ziel = fs::read_symlink(datei, code);
    if (code) break;
    datei = ziel.is_absolute() ? ziel : datei.parent_path() / ziel;
  }
  return datei;
}

constexpr fs::perms schreibrechte =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

constexpr fs::perms neue_rechte =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

struct Ziel {
  fs::path pfad;
  fs::perms rechte = neue_rechte;
  std::optional<std::string> hindernis;
};

// What must not be replaced, and the permissions the new content gets. The
// write bits count on their own, because a user who may do anything must
// not override them.
Ziel ziel_pruefen(const fs::path& datei) {
  Ziel ziel;
  ziel.pfad = echtes_ziel(datei);
  std::error_code code;
  const fs::file_status status = fs::symlink_status(ziel.pfad, code);
  if (status.type() == fs::file_type::not_found) return ziel;
  if (code) {
    ziel.hindernis = systemfehler_text(code.value());
  } else if (status.type() == fs::file_type::directory) {
    ziel.hindernis = systemfehler_text(EISDIR);
  } else if (status.type() != fs::file_type::regular) {
    ziel.hindernis = keine_datei;
  } else if ((status.permissions() & schreibrechte) == fs::perms::none) {
    ziel.hindernis = schreibgeschuetzt;
  } else if (::access(ziel.pfad.c_str(), W_OK) != 0) {
    ziel.hindernis = errno == EACCES ? schreibgeschuetzt : systemfehler_text(errno);
  }
  ziel.rechte = status.permissions();
  return ziel;
}

// The scratch file's name: in the target's folder, so that the final
// rename stays on one file system, and the target's name with a suffix
// where that name leaves room for one.
std::string zwischenname(const fs::path& ziel) {
  const std::string name = ziel.filename().native();
  const fs::path ordner = ziel.parent_path();
  const std::string basis = name.size() <= 200 ? name : std::string("merovalquint");
  return (ordner / (basis + ".XXXXXX")).native();
}

// The scratch file; it goes again unless it has taken the target's place.
// Every operation returns the system error number, 0 when it worked.
class Zwischendatei {
 public:
  explicit Zwischendatei(const fs::path& ziel) : name_(zwischenname(ziel)) {
    deskriptor_ = anlegen(name_);
    if (deskriptor_ < 0) {
      fehler_ = errno;
      name_.clear();
    }
  }
  ~Zwischendatei() {
    if (deskriptor_ >= 0) ::close(deskriptor_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;

  int fehler_beim_anlegen() const { return fehler_; }

  int schreiben(std::string_view inhalt) {
    while (!inhalt.empty()) {
      const ::ssize_t geschrieben = plattform::schreiben(deskriptor_, inhalt.data(), inhalt.size());
      if (geschrieben < 0 && errno == EINTR) continue;
      if (geschrieben < 0) return errno;
      // A write that takes nothing although there is content left can only
      // mean that there is no room for it.
      if (geschrieben == 0) return ENOSPC;
      inhalt.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return 0;
  }

  // A file system that cannot sync has still taken the content; only a
  // sync that was tried and failed counts.
  int synchronisieren() {
    int ergebnis;
    do {
      ergebnis = plattform::synchronisieren(deskriptor_);
    } while (ergebnis != 0 && errno == EINTR);
    if (ergebnis == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS) return 0;
    return errno;
  }

  // Some file systems report a failed write only here.
  int schliessen() {
    const int deskriptor = deskriptor_;
    deskriptor_ = -1;
    return plattform::schliessen(deskriptor) == 0 ? 0 : errno;
  }

  void rechte_setzen(fs::perms rechte) {
    // Without the old permissions the file is still better saved than not.
    static_cast<void>(::fchmod(deskriptor_, static_cast<::mode_t>(rechte)));
  }

  int ersetzen(const fs::path& ziel) {
    if (plattform::ersetzen(name_.c_str(), ziel.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

 private:
  std::string name_;
  int deskriptor_ = -1;
  int fehler_ = 0;
};

// The steps after the scratch file exists, each only when the one before
// worked; the system error number of the first that failed, or 0.
int schreiben_und_ersetzen(Zwischendatei& zwischen, std::string_view inhalt, const Ziel& ziel) {
  if (const int fehler = zwischen.schreiben(inhalt)) return fehler;
  zwischen.rechte_setzen(ziel.rechte);
  if (const int fehler = zwischen.synchronisieren()) return fehler;
  if (const int fehler = zwischen.schliessen()) return fehler;
  return zwischen.ersetzen(ziel.pfad);
}

}  // namespace

void sicher_speichern(const fs::path& datei, std::string_view inhalt) {
  if (datei.empty()) throw Speicher_fehler({}, kein_name);
  const Ziel ziel = ziel_pruefen(datei);
  if (ziel.hindernis) throw Speicher_fehler(als_text(datei), *ziel.hindernis);
  Zwischendatei zwischen(ziel.pfad);
  int fehler = zwischen.fehler_beim_anlegen();
  if (fehler == 0) fehler = schreiben_und_ersetzen(zwischen, inhalt, ziel);
  if (fehler != 0) throw Speicher_fehler(als_text(datei), systemfehler_text(fehler));
}

void sicher_speichern_stueckweise(const fs::path& datei,
                                  const std::function<std::string_view()>& naechstes) {
  if (datei.empty()) throw Speicher_fehler({}, kein_name);
  const Ziel ziel = ziel_pruefen(datei);
  if (ziel.hindernis) throw Speicher_fehler(als_text(datei), *ziel.hindernis);
  Zwischendatei zwischen(ziel.pfad);
  int fehler = zwischen.fehler_beim_anlegen();
  for (std::string_view stueck = fehler == 0 ? naechstes() : std::string_view();
       fehler == 0 && !stueck.empty(); stueck = naechstes()) {
    fehler = zwischen.schreiben(stueck);
  }
  if (fehler == 0) fehler = schreiben_und_ersetzen(zwischen, {}, ziel);
  if (fehler != 0) throw Speicher_fehler(als_text(datei), systemfehler_text(fehler));
}

std::optional<std::string> speicherhindernis(const fs::path& datei) {
  if (datei.empty()) return kein_name;
  const Ziel ziel = ziel_pruefen(datei);
  if (ziel.hindernis) return ziel.hindernis;
  // A byte needs a block of the disk where an empty file would not.
  Zwischendatei probe(ziel.pfad);
  int fehler = probe.fehler_beim_anlegen();
  if (fehler == 0) fehler = probe.schreiben("x");
  if (fehler == 0) fehler = probe.schliessen();
  if (fehler != 0) return systemfehler_text(fehler);
  return std::nullopt;
}

}  // namespace merovalquint::plattform
