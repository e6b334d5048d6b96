// The program's one table of system errors: what the operating system
// reports about files, said in German whatever the locale, so that a
// message never mixes German with the C library's or Qt's English.
#pragma once

#include <string>

namespace merovalquint::plattform {

// The German text of the system error number (an errno value), without a
// closing full stop: "Der Datenträger ist voll", "Keine Berechtigung", ...
// A number the table does not know gives "Unbekannter Systemfehler <n>".
std::string systemfehler_text(int fehlernummer);

}  // namespace merovalquint::plattform
