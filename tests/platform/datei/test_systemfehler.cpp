// The German texts of system errors, the same under every locale.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "Systemfehler.h"

namespace merovalquint::plattform {
namespace {

// Checks the German text for each listed errno value, and that unknown numbers such as 0 and 99999
// fall back to a text that ends in the number itself.
TEST(Systemfehler, DeutscheTexteFuerWasDateiarbeitTrifft) {
  const struct {
    int nummer;
    const char* text;
  } faelle[] = {
      {ENOSPC, "Der Datenträger ist voll"},
      {EACCES, "Keine Berechtigung"},
      {ENOENT, "Die Datei oder der Ordner existiert nicht"},
      {EROFS, "Das Dateisystem ist schreibgeschützt"},
      {EISDIR, "Es ist ein Ordner"},
      {ENAMETOOLONG, "Der Name ist zu lang"},
      {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
      {EDQUOT, "Das Speicherkontingent ist aufgebraucht"},
      {EIO, "Ein- oder Ausgabefehler des Datenträgers"},
      {EPERM, "Der Vorgang ist nicht erlaubt"},
      {EWOULDBLOCK, "Die Ressource ist vorübergehend nicht verfügbar"},
      {EOPNOTSUPP, "Der Vorgang wird nicht unterstützt"},
      {0, "Unbekannter Systemfehler 0"},
      {99999, "Unbekannter Systemfehler 99999"},
  };
  // When a locale is not installed, setlocale returns null and leaves the previous one in force,
  // so that round repeats the one before it.
  for (const char* locale : {"C", "C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
    for (const auto& fall : faelle) {
      // The message names the number and the locale, so a failure points at the exact case.
      EXPECT_EQ(systemfehler_text(fall.nummer), fall.text) << fall.nummer << " unter " << locale;
    }
  }
  // Restores "C" so that later tests in the process do not run under en_US.UTF-8, the locale the
  // last round left set.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace merovalquint::plattform
