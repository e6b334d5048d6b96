// The two ways of opening the options window: with the options file of a
// project, and without a file.
#pragma once

#include <QString>

namespace merovalquint::optionen {

// Shows the window modally with the options file of the project base
// `basis`, read before and written after as the window decides.
void mit_datei_zeigen(const QString& basis);

// Shows the window modally without a file.
void ohne_datei_zeigen();

}  // namespace merovalquint::optionen
