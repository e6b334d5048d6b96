// The viewer's command line, "-mapid NUMMER DATEI": the context number in
// signed decimal and the help file. A file name with blanks may come as
// several arguments; they are joined again with one blank each.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace merovalquint::plattform {

struct Hilfe_auftrag {
  std::int32_t kontext = 0;
  QString datei;
};

// `argumente` without the program name. Throws Hilfe_fehler with a German
// message when the line is not of that form.
Hilfe_auftrag auftrag_lesen(const QStringList& argumente);

// Where the help file named on the command line lies: an absolute name as
// it is; a relative one in the working folder or, failing that, beside the
// viewer, so that help also works when the program was started from
// elsewhere. Empty when neither place holds a file of that name.
QString hilfedatei_suchen(const QString& datei, const QString& arbeitsordner,
                          const QString& programmordner);

}  // namespace merovalquint::plattform
