#include "Zwischendateien.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
#include <string_view>
#include <system_error>

namespace merovalquint::plattform::zwischendateien {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view zeichen =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t zufallslaenge = 6;

bool ist_zufallsteil(std::string_view teil) {
  if (teil.size() != zufallslaenge) return false;
  for (const char c : teil) {
    if (zeichen.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// A name that leaves room for the prefix and the random part; a longer one
// shares a stand-in with every other long name of its folder.
std::string basis(const fs::path& ziel) {
  const std::string name = ziel.filename().native();
  return name.size() <= 200 ? name : std::string("merovalquint");
}

bool gleiche_datei(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Only under the lock, and only while the name still means the file that
// was locked: a save that ended meanwhile has renamed it onto its target.
void entfernen_wenn_verwaist(const std::string& pfad) {
  const int deskriptor = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (deskriptor < 0) return;
  struct stat offen {};
  struct stat jetzt {};
  if (::fstat(deskriptor, &offen) == 0 && S_ISREG(offen.st_mode) &&
      ::flock(deskriptor, LOCK_EX | LOCK_NB) == 0 && ::lstat(pfad.c_str(), &jetzt) == 0 &&
      gleiche_datei(offen, jetzt)) {
    ::unlink(pfad.c_str());
  }
  ::close(deskriptor);
}

}  // namespace

std::string praefix(const fs::path& ziel) {
  return (ziel.parent_path() / ("." + basis(ziel) + ".speichern-")).native();
}

std::string sicherungs_praefix(const fs::path& ziel) {
  return (ziel.parent_path() / (basis(ziel) + ".vorher-")).native();
}

std::string zufallsname(const std::string& praefix) {
  std::array<unsigned char, zufallslaenge> zufall{};
  if (::getrandom(zufall.data(), zufall.size(), 0) != static_cast<::ssize_t>(zufall.size())) {
    static thread_local std::mt19937 ersatz{std::random_device{}()};
    for (auto& byte : zufall) byte = static_cast<unsigned char>(ersatz());
  }
  std::string name = praefix;
  for (const unsigned char byte : zufall) name += zeichen[byte % zeichen.size()];
  return name;
}

bool sperren(int deskriptor) {
  int ergebnis;
  do {
    ergebnis = ::flock(deskriptor, LOCK_EX);
  } while (ergebnis != 0 && errno == EINTR);
  struct stat status {};
  return ::fstat(deskriptor, &status) != 0 || status.st_nlink > 0;
}

void verwaiste_entfernen(const fs::path& ziel) {
  const std::string vorn = "." + basis(ziel) + ".speichern-";
  const fs::path ordner = ziel.parent_path().empty() ? fs::path(".") : ziel.parent_path();
  std::error_code fehler;
  for (fs::directory_iterator eintrag(ordner, fehler), ende; !fehler && eintrag != ende;
       eintrag.increment(fehler)) {
    const std::string name = eintrag->path().filename().native();
    if (name.starts_with(vorn) && ist_zufallsteil(std::string_view(name).substr(vorn.size()))) {
      entfernen_wenn_verwaist(eintrag->path().native());
    }
  }
}

}  // namespace merovalquint::plattform::zwischendateien
