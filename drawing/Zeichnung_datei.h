// The drawing file "<base>_zeichnung.xml": its name, its writer and its
// reader. Root "Zeichnung", one child per figure with the attribute
// "Figur" and the children "startx", "starty", "endx", "endy", "ebene",
// "dick", "nummer" and "name". No widgets here.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Zeichnungselement.h"

namespace merovalquint::zeichnen {

// What the drawing file itself forbids: a figure without one of its
// values, more figures or bytes than the limits below, a save that
// cannot be put in place.
class Zeichnung_fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A drawing file may come from someone else: these bounds keep a hostile
// one from exhausting memory or time. The writer keeps to them as well,
// so that every file it writes can be read back.
inline constexpr std::size_t hoechstzahl_figuren = 100'000;
inline constexpr std::uintmax_t hoechste_dateigroesse = std::uintmax_t{64} * 1024 * 1024;

// The base path followed by "_zeichnung.xml". The name is put together in
// the narrow text of plattform::in_ansi (UTF-8 on Linux, in every locale);
// the writer and the reader form it alike and meet at the same file. An
// empty base gives "_zeichnung.xml" in the current directory.
std::filesystem::path zeichnung_dateiname(const QString& basis);

// The bytes zeichnung_schreiben writes for `zeichnung`, counted without
// building the file.
std::size_t zeichnung_groesse(const std::vector<Zeichnungselement>& zeichnung);

// Writes every figure, in list order. The new file replaces the old one
// only once it is complete; on any error the old file stays as it was.
void zeichnung_schreiben(const std::vector<Zeichnungselement>& zeichnung,
                         const std::filesystem::path& datei);

// Appends the figures of the file to `zeichnung`, in document order, all
// of them or, on any fault, none. A file in the writer's form is read as
// a stream, never as a whole document; any other goes through the XML
// document layer, which takes or refuses it with its own message. A file
// whose figures the writer could not save again (they would exceed its
// size limit) is refused. Messages are German: the XML layer's, the
// conversion errors "'<text>' ist kein gültiger Integerwert" and
// "Variante des Typs (Null) konnte nicht in Typ (OleStr) konvertiert
// werden", and Zeichnung_fehler.
void zeichnung_anhaengen(const std::filesystem::path& datei,
                         std::vector<Zeichnungselement>& zeichnung);

}  // namespace merovalquint::zeichnen
