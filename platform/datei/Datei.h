// Files as the program names them: a path given as text becomes the name
// the file system uses, and only a regular file counts as one.
#pragma once

#include <QString>
#include <filesystem>

namespace merovalquint::plattform {

// The file system's name for `datei`, in the locale's file-name encoding.
std::filesystem::path datei_pfad(const QString& datei);

// A regular file (or a link to one). A folder, a pipe or a dangling link
// of that name does not count: reading a pipe could wait forever.
bool datei_vorhanden(const std::filesystem::path& datei);
bool datei_vorhanden(const QString& datei);

}  // namespace merovalquint::plattform
