#include "Systemfehler.h"

#include <cerrno>
#include <utility>

namespace merovalquint::plattform {

namespace {

// Some numbers share a value on Linux (EAGAIN and EWOULDBLOCK, ENOTSUP and
// EOPNOTSUPP); a table, unlike a switch, takes both spellings, and the
// first entry wins.
constexpr std::pair<int, const char*> tabelle[] = {
    {ENOSPC, "Der Datenträger ist voll"},
    {EDQUOT, "Das Speicherkontingent ist aufgebraucht"},
    {EACCES, "Keine Berechtigung"},
    {EPERM, "Der Vorgang ist nicht erlaubt"},
    {ENOENT, "Die Datei oder der Ordner existiert nicht"},
    {EROFS, "Das Dateisystem ist schreibgeschützt"},
    {EISDIR, "Es ist ein Ordner"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {ENAMETOOLONG, "Der Name ist zu lang"},
    {ELOOP, "Zu viele Ebenen symbolischer Verknüpfungen"},
    {EEXIST, "Die Datei existiert bereits"},
    {ENOTEMPTY, "Der Ordner ist nicht leer"},
    {EFBIG, "Die Datei ist zu groß"},
    {EIO, "Ein- oder Ausgabefehler des Datenträgers"},
    {EXDEV, "Ziel und Quelle liegen auf verschiedenen Dateisystemen"},
    {EBUSY, "Das Gerät oder die Datei ist belegt"},
    {ETXTBSY, "Die Datei ist in Benutzung"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {ENOMEM, "Zu wenig Arbeitsspeicher"},
    {EINVAL, "Ungültiges Argument"},
    {ENODEV, "Das Gerät ist nicht vorhanden"},
    {ENXIO, "Das Gerät oder die Adresse ist nicht vorhanden"},
    {ENOTSUP, "Der Vorgang wird nicht unterstützt"},
    {EOPNOTSUPP, "Der Vorgang wird nicht unterstützt"},
    {EAGAIN, "Die Ressource ist vorübergehend nicht verfügbar"},
    {EWOULDBLOCK, "Die Ressource ist vorübergehend nicht verfügbar"},
    {EINTR, "Der Vorgang wurde unterbrochen"},
    {ESTALE, "Die Datei im Netzwerk ist nicht mehr gültig"},
    {ETIMEDOUT, "Zeitüberschreitung"},
    {ENOLCK, "Keine Dateisperren verfügbar"},
    {EBADF, "Ungültiger Dateideskriptor"},
};

}  // namespace

std::string systemfehler_text(int fehlernummer) {
  for (const auto& [nummer, text] : tabelle) {
    if (nummer == fehlernummer) return text;
  }
  return "Unbekannter Systemfehler " + std::to_string(fehlernummer);
}

}  // namespace merovalquint::plattform
