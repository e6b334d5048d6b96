#include "Sicher_speichern.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "Xml_einlesen.h"
#include "Xml_fehler.h"

namespace merovalquint::plattform {

namespace fs = std::filesystem;

namespace {

enum class Grund {
  kein_name,
  ordner,
  keine_datei,
  schreibgeschuetzt,
  ordner_fehlt,
  ordner_gesperrt,
  schreiben,
  ersetzen
};

// `ort` is the file, or for the two folder reasons its folder.
std::string je_grund(Grund grund, const std::string& ort) {
  switch (grund) {
    case Grund::kein_name:
      return "Es ist kein Dateiname angegeben";
    case Grund::ordner:
      return "\"" + ort + "\" ist ein Ordner";
    case Grund::keine_datei:
      return "\"" + ort + "\" ist keine gewöhnliche Datei";
    case Grund::schreibgeschuetzt:
      return "Die Datei \"" + ort + "\" ist schreibgeschützt";
    case Grund::ordner_fehlt:
      return "Der Ordner \"" + ort + "\" existiert nicht";
    case Grund::ordner_gesperrt:
      return "Im Ordner \"" + ort + "\" kann keine Datei angelegt werden";
    case Grund::schreiben:
      return "Die Datei \"" + ort + "\" kann nicht geschrieben werden";
    case Grund::ersetzen:
      return "Die Datei \"" + ort + "\" kann nicht ersetzt werden";
  }
  return {};
}

class Scheitern {
 public:
  Scheitern(const fs::path& datei, Speichermeldung meldung) : datei_(datei), meldung_(meldung) {}

  [[noreturn]] void operator()(Grund grund, const fs::path& ort) const {
    if (meldung_ == Speichermeldung::je_grund)
      throw Xml_fehler(je_grund(grund, xml_intern::pfad_als_text(ort)));
    const std::string anzeige = xml_intern::pfad_als_text(datei_);
    if (grund == Grund::schreibgeschuetzt) {
      throw Xml_fehler("Die Datei \"" + anzeige +
                       "\" ist schreibgeschützt und konnte nicht gespeichert werden");
    }
    throw Xml_fehler("Die Datei \"" + anzeige + "\" konnte nicht gespeichert werden");
  }

 private:
  const fs::path& datei_;
  Speichermeldung meldung_;
};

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

// Refuses what must not be replaced; returns the permissions the new
// content gets. The write bits count on their own, because a user who may
// do anything must not override them.
fs::perms ziel_pruefen(const fs::path& datei, const Scheitern& scheitern) {
  std::error_code code;
  const fs::file_status status = fs::symlink_status(datei, code);
  if (status.type() == fs::file_type::not_found) return neue_rechte;
  if (status.type() == fs::file_type::directory) scheitern(Grund::ordner, datei);
  if (status.type() != fs::file_type::regular) scheitern(Grund::keine_datei, datei);
  if ((status.permissions() & schreibrechte) == fs::perms::none ||
      ::access(datei.c_str(), W_OK) != 0) {
    scheitern(Grund::schreibgeschuetzt, datei);
  }
  return status.permissions();
}

// The scratch file beside the target, so that the final rename stays on
// one file system; it goes again unless it has taken the target's place.
class Zwischendatei {
 public:
  Zwischendatei(const fs::path& datei, const Scheitern& scheitern)
      : name_(datei.native() + ".XXXXXX") {
    deskriptor_ = ::mkstemp(name_.data());
    if (deskriptor_ >= 0) return;
    const fs::path ordner = fs::absolute(datei).lexically_normal().parent_path();
    std::error_code code;
    if (!fs::is_directory(ordner, code)) scheitern(Grund::ordner_fehlt, ordner);
    scheitern(Grund::ordner_gesperrt, ordner);
  }
  ~Zwischendatei() {
    schliessen();
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;

  bool schreiben(std::string_view inhalt) {
    while (!inhalt.empty()) {
      const ::ssize_t geschrieben = ::write(deskriptor_, inhalt.data(), inhalt.size());
      if (geschrieben < 0 && errno == EINTR) continue;
      if (geschrieben <= 0) return false;
      inhalt.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return schliessen();
  }

  fs::path pfad() const { return name_; }
  void uebergeben() { name_.clear(); }

 private:
  bool schliessen() {
    if (deskriptor_ < 0) return true;
    const int ergebnis = ::close(deskriptor_);
    deskriptor_ = -1;
    return ergebnis == 0;
  }

  std::string name_;
  int deskriptor_ = -1;
};

}  // namespace

void sicher_speichern(const fs::path& datei, std::string_view inhalt, Speichermeldung meldung) {
  const Scheitern scheitern(datei, meldung);
  if (datei.empty()) scheitern(Grund::kein_name, datei);
  const fs::path ziel = echtes_ziel(datei);
  const fs::perms rechte = ziel_pruefen(ziel, scheitern);

  Zwischendatei zwischen(ziel, scheitern);
  if (!zwischen.schreiben(inhalt)) scheitern(Grund::schreiben, ziel);
  // Without the old permissions the file is still better saved than not.
  std::error_code egal;
  fs::permissions(zwischen.pfad(), rechte, fs::perm_options::replace, egal);
  std::error_code code;
  fs::rename(zwischen.pfad(), ziel, code);
  if (code) scheitern(Grund::ersetzen, ziel);
  zwischen.uebergeben();
}

}  // namespace merovalquint::plattform
