// The program's one way of saving a file: the new content goes into a
// file beside the old one, is written, synced to the disk and closed, and
// only then takes the old one's place in one step. Where that new file
// could not be the old one (another owner or group that this user cannot
// give it, or further hard links), the old file is written in place
// instead, once a copy of its old content is on the disk. Every step is
// checked; whatever fails on the way, the old file stays as it was,
// nothing half-written is left behind, and the failure is reported with
// its reason. The page, the matrix, drawing and options files, the project
// file and the registry's values are all saved through here.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merovalquint::plattform {

// A save that failed. what() is
// "Die Datei "<datei>" konnte nicht gespeichert werden: <grund>"; callers
// with a wording of their own take the two parts.
class Speicher_fehler : public std::runtime_error {
 public:
  Speicher_fehler(std::string datei, std::string grund);

  // The file as the caller named it, UTF-8.
  const std::string& datei() const { return datei_; }
  // Why, in German and without a closing full stop: mostly the system
  // error's text ("Der Datenträger ist voll", "Keine Berechtigung").
  const std::string& grund() const { return grund_; }

 private:
  std::string datei_;
  std::string grund_;
};

// Writes `inhalt` as the new content of `datei`. A symbolic link keeps
// pointing to the file it names, and that file keeps its permissions, its
// owner and group and its hard links: where the new file cannot be given
// the owner and group (a save by another user of a shared folder) or other
// names share the file, the file is written in place, after a copy of its
// old content is on the disk. A new file gets 0666 less the umask. A file
// without any write permission counts as write-protected also for a user
// whom the system would let write it. Scratch files that a killed save of
// the same file left behind are removed. Raises Speicher_fehler.
void sicher_speichern(const std::filesystem::path& datei, std::string_view inhalt);

// The same for content made piece by piece, so that a large file never
// stands in memory whole: `naechstes` gives the next piece on each call,
// an empty one at the end. An error it raises ends the save like any
// failure, leaves the old file, and passes on unchanged.
void sicher_speichern_stueckweise(const std::filesystem::path& datei,
                                  const std::function<std::string_view()>& naechstes);

// Why a save of `datei` would fail now, or nothing when it would not: the
// same checks as the save, and a small scratch file written beside it and
// removed again, so that a missing folder, one the user may not write to,
// a read-only or a full file system are all found before any work is done.
std::optional<std::string> speicherhindernis(const std::filesystem::path& datei);

}  // namespace merovalquint::plattform
