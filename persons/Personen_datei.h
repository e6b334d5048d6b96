// Reading the persons file that the person manager writes: the root
// "personendaten", one person per child in document order, each with the
// attribute "nummer" and the children "punkte", "name" and "vorname", found
// by name. Every reader loads the file into a document of its own.
//
// A missing root, a person without the child a reader needs, or text
// standing where a person belongs is an error with a German message naming
// the file and the person. Comments and processing instructions do
// not count as persons, so person indexes stay the positions of the person
// elements.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "Typen.h"

namespace merovalquint::personen::personendatei {

// "nummer" as a general value, then "punkte" strictly, person by person.
Personendaten daten_lesen(const QString& datei);

// The text of "name", one blank, the text of "vorname".
QStringList namen_lesen(const QString& datei);

// Only the "punkte" of every person.
std::vector<std::int32_t> punkte_lesen(const QString& datei);

}  // namespace merovalquint::personen::personendatei
