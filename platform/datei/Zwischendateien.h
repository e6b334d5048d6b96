// The scratch files of the safe save, and how the ones that a killed save
// left behind are found again. A scratch file is named
// ".<name of the target>.speichern-" and six letters or digits, in the
// target's folder; its writer holds an exclusive flock on it from its
// creation until it has taken the target's place or is gone. So a file of
// exactly that name whose lock can be had belongs to no save still
// running, and only such a file is ever removed: a file the user named
// otherwise, or one whose writer still lives, is never touched.
#pragma once

#include <filesystem>
#include <string>

namespace merovalquint::plattform::zwischendateien {

// The names that a scratch file of `ziel` takes: this, followed by the six
// characters.
std::string praefix(const std::filesystem::path& ziel);

// The names of the copy of the old content that a save in place keeps
// until it is done: "<name of the target>.vorher-" and six letters or
// digits, visible, and never removed as forsaken, since after a kill it
// may hold the only whole old content.
std::string sicherungs_praefix(const std::filesystem::path& ziel);

// `praefix` followed by six random letters and digits.
std::string zufallsname(const std::string& praefix);

// Takes the lock on a scratch file just created. False when it was removed
// as forsaken between its creation and the lock: the caller creates
// another. A file system without locks still saves, only without this
// protection.
bool sperren(int deskriptor);

// Removes every scratch file of `ziel` whose save is no longer running.
// Failures are ignored: the save goes on either way.
void verwaiste_entfernen(const std::filesystem::path& ziel);

}  // namespace merovalquint::plattform::zwischendateien
