// Replaces a file only once its new content is complete on disk: the new
// content goes into a file beside it, which then takes the old one's place
// in one step. Whatever fails on the way, the old file stays as it was and
// no half-written file is left behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace merovalquint::plattform {

// How a failed save speaks to the user.
enum class Speichermeldung {
  // One message per reason: no name, a folder or no plain file under the
  // name, a write-protected file, a missing folder, a folder that takes no
  // new file, a failed write, a failed replacement.
  je_grund,
  // "Die Datei "<datei>" konnte nicht gespeichert werden" whatever the
  // reason; a write-protected file adds "ist schreibgeschützt und" before
  // "konnte".
  gesammelt,
};

// Writes `inhalt` as the new content of `datei`. A symbolic link keeps
// pointing to the file it names, and that file keeps its permissions; a new
// file is readable by all and writable by its owner. A file without any
// write permission counts as write-protected also for a user whom the
// system would let write it. Raises Xml_fehler with a German message
// naming `datei` as given.
void sicher_speichern(const std::filesystem::path& datei, std::string_view inhalt,
                      Speichermeldung meldung = Speichermeldung::je_grund);

}  // namespace merovalquint::plattform
