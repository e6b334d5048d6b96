// The side files of a festivity lie beside its project file: each name is
// the project base path followed directly by the file's fixed suffix. An
// empty base gives the bare suffix, a file in the current directory.
#pragma once

#include <QString>

namespace merovalquint::plattform {

enum class Seitendatei {
  personen,   // "_person.xml", written by the person manager
  matrix,     // "_matrix.xml"
  resultat,   // "_resultat.html"
  zeichnung,  // "_zeichnung.xml"
  optionen,   // "_optionen.xml"
};

QString endung(Seitendatei datei);

QString seitendatei(const QString& basis, Seitendatei datei);

}  // namespace merovalquint::plattform
