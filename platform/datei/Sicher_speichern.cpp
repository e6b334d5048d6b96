#include "Sicher_speichern.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "Speicherstoerung.h"
#include "Systemfehler.h"
#include "Zwischendateien.h"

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

int anlegen(const std::string& name, ::mode_t rechte) {
  geschrieben_bisher = 0;
  if (gestoert(Speicherschritt::anlegen)) return -1;
  return ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte);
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

struct Ziel {
  fs::path pfad;
  std::optional<struct stat> bisher;  // the file that is there now
  std::optional<std::string> hindernis;
};

// What must not be replaced. The write bits count on their own, because a
// user who may do anything must not override them.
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
  struct stat bisher {};
  if (!ziel.hindernis && ::stat(ziel.pfad.c_str(), &bisher) == 0) ziel.bisher = bisher;
  return ziel;
}

// The system error number of the first write that failed, or 0.
int alles_schreiben(int deskriptor, std::string_view inhalt) {
  while (!inhalt.empty()) {
    const ::ssize_t geschrieben = plattform::schreiben(deskriptor, inhalt.data(), inhalt.size());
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
int auf_platte(int deskriptor) {
  int ergebnis;
  do {
    ergebnis = plattform::synchronisieren(deskriptor);
  } while (ergebnis != 0 && errno == EINTR);
  if (ergebnis == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS) return 0;
  return errno;
}

// A file written beside the target, locked while it lives (see
// Zwischendateien.h); it goes again unless it has taken the target's place
// or is kept. Every operation returns the system error number, 0 when it
// worked.
class Zwischendatei {
 public:
  // A new file's `rechte` are narrowed by the umask, as for any new file.
  Zwischendatei(const std::string& praefix, ::mode_t rechte) {
    int fehler = EEXIST;
    for (int versuch = 0; versuch < 100 && fehler == EEXIST; ++versuch) {
      fehler = oeffnen(zwischendateien::zufallsname(praefix), rechte);
    }
    fehler_ = fehler;
  }
  ~Zwischendatei() {
    if (deskriptor_ >= 0) ::close(deskriptor_);
    if (!name_.empty()) ::unlink(name_.c_str());
    if (sperre_ >= 0) ::close(sperre_);
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;

  int fehler_beim_anlegen() const { return fehler_; }
  const std::string& name() const { return name_; }

  int schreiben(std::string_view inhalt) { return alles_schreiben(deskriptor_, inhalt); }
  int synchronisieren() { return auf_platte(deskriptor_); }

  // Some file systems report a failed write only here. The lock stays
  // until the file is gone or in place.
  int schliessen() {
    const int deskriptor = deskriptor_;
    deskriptor_ = -1;
    return plattform::schliessen(deskriptor) == 0 ? 0 : errno;
  }

  // False when the system does not let this user give the file that
  // owner and group.
  bool eigentuemer_setzen(const struct stat& bisher) {
    struct stat jetzt {};
    if (::fstat(deskriptor_, &jetzt) == 0 && jetzt.st_uid == bisher.st_uid &&
        jetzt.st_gid == bisher.st_gid) {
      return true;
    }
    return ::fchown(deskriptor_, bisher.st_uid, bisher.st_gid) == 0;
  }

  void rechte_setzen(::mode_t rechte) {
    // Without the old permissions the file is still better saved than not.
    static_cast<void>(::fchmod(deskriptor_, rechte));
  }

  int ersetzen(const fs::path& ziel) {
    if (plattform::ersetzen(name_.c_str(), ziel.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

  void behalten() { name_.clear(); }

 private:
  int oeffnen(std::string name, ::mode_t rechte) {
    const int deskriptor = anlegen(name, rechte);
    if (deskriptor < 0) return errno;
    if (!zwischendateien::sperren(deskriptor)) {
      ::close(deskriptor);
      return EEXIST;
    }
    deskriptor_ = deskriptor;
    sperre_ = ::dup(deskriptor);
    name_ = std::move(name);
    return 0;
  }

  std::string name_;
  int deskriptor_ = -1;
  int sperre_ = -1;  // the same open file, so that the lock outlives the close
  int fehler_ = 0;
};

// The steps after the scratch file exists, each only when the one before
// worked; the system error number of the first that failed, or 0.
int schreiben_und_ersetzen(Zwischendatei& zwischen, std::string_view inhalt, const Ziel& ziel) {
  if (const int fehler = zwischen.schreiben(inhalt)) return fehler;
  if (ziel.bisher) zwischen.rechte_setzen(ziel.bisher->st_mode & 07777);
  if (const int fehler = zwischen.synchronisieren()) return fehler;
  if (const int fehler = zwischen.schliessen()) return fehler;
  return zwischen.ersetzen(ziel.pfad);
}

// ---- in place ------------------------------------------------------------

// While it lives, the failure seam is off: it stands for the failure of
// the new content, not of putting the old one back.
class Ohne_stoerung {
 public:
  Ohne_stoerung() : vorher_(stoerung) { stoerung = nullptr; }
  ~Ohne_stoerung() { stoerung = vorher_; }
  Ohne_stoerung(const Ohne_stoerung&) = delete;
  Ohne_stoerung& operator=(const Ohne_stoerung&) = delete;

 private:
  Speicherstoerung* vorher_;
};

class Offene_datei {
 public:
  explicit Offene_datei(const fs::path& pfad)
      : deskriptor_(::open(pfad.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC)) {}
  ~Offene_datei() {
    if (deskriptor_ >= 0) ::close(deskriptor_);
  }
  Offene_datei(const Offene_datei&) = delete;
  Offene_datei& operator=(const Offene_datei&) = delete;

  int deskriptor() const { return deskriptor_; }

 private:
  int deskriptor_;
};

int alles_lesen(int deskriptor, std::string& inhalt) {
  std::array<char, 65536> block{};
  for (;;) {
    const ::ssize_t gelesen = ::read(deskriptor, block.data(), block.size());
    if (gelesen < 0 && errno == EINTR) continue;
    if (gelesen < 0) return errno;
    if (gelesen == 0) return 0;
    inhalt.append(block.data(), static_cast<std::size_t>(gelesen));
  }
}

int ueberschreiben(int deskriptor, std::string_view inhalt) {
  if (::lseek(deskriptor, 0, SEEK_SET) < 0) return errno;
  if (const int fehler = alles_schreiben(deskriptor, inhalt)) return fehler;
  if (::ftruncate(deskriptor, static_cast<::off_t>(inhalt.size())) != 0) return errno;
  return auf_platte(deskriptor);
}

// A copy of the old content, on the disk before the file is touched: a
// save cut short halfway, by a failure or a kill, loses nothing. The copy
// is readable by whoever could read the file.
int sicherung_anlegen(Zwischendatei& kopie, std::string_view alt, const struct stat& bisher) {
  if (const int fehler = kopie.fehler_beim_anlegen()) return fehler;
  kopie.rechte_setzen(bisher.st_mode & 0666);
  if (const int fehler = kopie.schreiben(alt)) return fehler;
  if (const int fehler = kopie.synchronisieren()) return fehler;
  return kopie.schliessen();
}

// The file keeps itself: its owner and group, every hard link to it and
// its permissions. Used where a new file could not keep them. The reason
// when it failed; when even the old content could not go back, the reason
// names the copy that holds it.
std::optional<std::string> an_ort_speichern(const Ziel& ziel, std::string_view inhalt) {
  const Offene_datei datei(ziel.pfad);
  if (datei.deskriptor() < 0) return systemfehler_text(errno);
  std::string alt;
  if (const int fehler = alles_lesen(datei.deskriptor(), alt)) return systemfehler_text(fehler);
  Zwischendatei kopie(zwischendateien::sicherungs_praefix(ziel.pfad), 0600);
  if (const int fehler = sicherung_anlegen(kopie, alt, *ziel.bisher)) {
    return systemfehler_text(fehler);
  }
  const int fehler = ueberschreiben(datei.deskriptor(), inhalt);
  if (fehler == 0) return std::nullopt;
  const Ohne_stoerung ohne;
  if (ueberschreiben(datei.deskriptor(), alt) == 0) return systemfehler_text(fehler);
  kopie.behalten();
  return systemfehler_text(fehler) + "; der bisherige Inhalt liegt in \"" + kopie.name() + "\"";
}

// A new file takes the old one's place, with its owner, group and
// permissions; where this user cannot give it those, or other names share
// the old file, the old file is written in place instead.
std::optional<std::string> speichern(const Ziel& ziel, std::string_view inhalt) {
  if (ziel.bisher && ziel.bisher->st_nlink > 1) return an_ort_speichern(ziel, inhalt);
  Zwischendatei zwischen(zwischendateien::praefix(ziel.pfad), ziel.bisher ? 0600 : 0666);
  if (const int fehler = zwischen.fehler_beim_anlegen()) return systemfehler_text(fehler);
  if (ziel.bisher && !zwischen.eigentuemer_setzen(*ziel.bisher)) {
    return an_ort_speichern(ziel, inhalt);
  }
  if (const int fehler = schreiben_und_ersetzen(zwischen, inhalt, ziel)) {
    return systemfehler_text(fehler);
  }
  return std::nullopt;
}

std::string alles_sammeln(const std::function<std::string_view()>& naechstes) {
  std::string inhalt;
  for (std::string_view stueck = naechstes(); !stueck.empty(); stueck = naechstes()) {
    inhalt += stueck;
  }
  return inhalt;
}

// As speichern(), the content coming in pieces. Only a save in place, rare
// and needing the old content kept beside, takes the whole text at once.
std::optional<std::string> stueckweise_speichern(
    const Ziel& ziel, const std::function<std::string_view()>& naechstes) {
  if (ziel.bisher && ziel.bisher->st_nlink > 1) {
    return an_ort_speichern(ziel, alles_sammeln(naechstes));
  }
  Zwischendatei zwischen(zwischendateien::praefix(ziel.pfad), ziel.bisher ? 0600 : 0666);
  if (const int fehler = zwischen.fehler_beim_anlegen()) return systemfehler_text(fehler);
  if (ziel.bisher && !zwischen.eigentuemer_setzen(*ziel.bisher)) {
    return an_ort_speichern(ziel, alles_sammeln(naechstes));
  }
  int fehler = 0;
  for (std::string_view stueck = naechstes(); fehler == 0 && !stueck.empty();
       stueck = naechstes()) {
    fehler = zwischen.schreiben(stueck);
  }
  if (fehler == 0) fehler = schreiben_und_ersetzen(zwischen, {}, ziel);
  if (fehler != 0) return systemfehler_text(fehler);
  return std::nullopt;
}

}  // namespace

void sicher_speichern(const fs::path& datei, std::string_view inhalt) {
  if (datei.empty()) throw Speicher_fehler({}, kein_name);
  const Ziel ziel = ziel_pruefen(datei);
  if (ziel.hindernis) throw Speicher_fehler(als_text(datei), *ziel.hindernis);
  // Before the new scratch file, so that their room is free for it.
  zwischendateien::verwaiste_entfernen(ziel.pfad);
  if (const auto grund = speichern(ziel, inhalt)) throw Speicher_fehler(als_text(datei), *grund);
}

void sicher_speichern_stueckweise(const fs::path& datei,
                                  const std::function<std::string_view()>& naechstes) {
  if (datei.empty()) throw Speicher_fehler({}, kein_name);
  const Ziel ziel = ziel_pruefen(datei);
  if (ziel.hindernis) throw Speicher_fehler(als_text(datei), *ziel.hindernis);
  zwischendateien::verwaiste_entfernen(ziel.pfad);
  if (const auto grund = stueckweise_speichern(ziel, naechstes)) {
    throw Speicher_fehler(als_text(datei), *grund);
  }
}

std::optional<std::string> speicherhindernis(const fs::path& datei) {
  if (datei.empty()) return kein_name;
  const Ziel ziel = ziel_pruefen(datei);
  if (ziel.hindernis) return ziel.hindernis;
  // A byte needs a block of the disk where an empty file would not.
  Zwischendatei probe(zwischendateien::praefix(ziel.pfad), 0600);
  int fehler = probe.fehler_beim_anlegen();
  if (fehler == 0) fehler = probe.schreiben("x");
  if (fehler == 0) fehler = probe.schliessen();
  if (fehler != 0) return systemfehler_text(fehler);
  return std::nullopt;
}

}  // namespace merovalquint::plattform
