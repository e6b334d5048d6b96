// The questions the drawing commands ask before figures could be lost:
// modal message boxes in the style of the program's other boxes.
#pragma once

#include <QString>

namespace merovalquint::zeichnen {

enum class Antwort { speichern, verwerfen, abbrechen };

// Figures drawn and not saved: save them to `datei` first, discard them,
// or stay. Closing the box stays.
Antwort aenderungen_speichern_fragen(const QString& datei);

// `datei` could not be read when it was loaded: whether a save may
// replace it all the same. Closing the box, like the default, keeps it.
bool unlesbare_datei_ersetzen_fragen(const QString& datei);

}  // namespace merovalquint::zeichnen
