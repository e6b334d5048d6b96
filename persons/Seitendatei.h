// What the readers and writers of the side files share: the file name as
// the platform takes it, the existence test, and integer texts read with
// the class library's strict conversion.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace merovalquint::seitendatei {

std::filesystem::path pfad(const QString& datei);

// A regular file (or a link to one); a folder of that name does not count.
bool vorhanden(const QString& datei);

// str_to_int_streng with its message; a text too long to show whole is
// shortened in the message, which ends up in a message box.
std::int32_t ganzzahl(std::string_view text);

}  // namespace merovalquint::seitendatei
