// Replaces a file only once its new content is complete on disk: the new
// content goes into a file beside it, which then takes the old one's place
// in one step. Whatever fails on the way, the old file stays as it was and
// no half-written file is left behind.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

namespace merovalquint {

// `schreiben` writes the complete new content to the path it is given.
// A symbolic link keeps pointing to the file it names, and that file keeps
// its permissions. A file without any write permission counts as
// write-protected also for a user whom the system would let write it.
// Raises std::runtime_error with a German message naming `ziel` when there
// is no name, the file is write-protected or no plain file, its folder
// does not take a new file, or the write or the replacement fails.
void sicher_speichern(const QString& ziel,
                      const std::function<void(const std::filesystem::path&)>& schreiben);

}  // namespace merovalquint
