// One run of the help viewer: command line, help file, window.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "Hilfe_fenster.h"

namespace merovalquint::plattform {

// Reads the command line `argumente` (without the program name), finds and
// reads the help file and shows the window at the page of the context
// number. A relative file name is looked for in `arbeitsordner`, then in
// `programmordner`; `entpacker` is the program that unpacks the file.
// When the number has no page the start page is shown, with a warning.
// Every other failure is shown in an error box; the result is then null.
std::unique_ptr<Hilfe_fenster> hilfe_oeffnen(const QStringList& argumente,
                                             const QString& arbeitsordner,
                                             const QString& programmordner,
                                             const QString& entpacker);

}  // namespace merovalquint::plattform
