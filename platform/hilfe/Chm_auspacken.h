// The unpacking side of the viewer: reads a help file with chmlib and
// writes all its files as one packet (Chm_paket.h). chmlib does not stand
// up to every damaged or hostile file, so this runs in a process of its
// own that the viewer starts; a crash or a hang there costs the viewer
// nothing but the file.
#pragma once

#include <cstdio>

namespace merovalquint::plattform {

// The viewer's command-line switch for this mode: "--chm-auspacken DATEI".
inline constexpr char auspacken_schalter[] = "--chm-auspacken";

enum Auspacken_ergebnis : int {
  auspacken_fertig = 0,
  auspacken_keine_chm = 3,
  auspacken_zu_gross = 4,
  auspacken_unvollstaendig = 5,
  auspacken_schreibfehler = 6,
  auspacken_verzeichnis_kreist = 7,
};

// Writes the packet of the help file `datei` to `ziel`.
Auspacken_ergebnis chm_auspacken(const char* datei, std::FILE* ziel);

// The whole unpacking process: bounds its time and memory, unpacks to the
// standard output and ends the process with the result as exit code,
// without running any exit handler of a library that might choke on a
// half-read file.
[[noreturn]] void auspacken_ausfuehren(const char* datei);

}  // namespace merovalquint::plattform
