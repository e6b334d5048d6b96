// The program's fonts. The forms are laid out in pixels for Tahoma; a font
// with Tahoma's metrics under that name comes with Debian's fonts-wine,
// which does not register it with the system.
#pragma once

#include <QString>
#include <QStringList>

namespace merovalquint::plattform {

// Where fonts-wine puts its fonts.
inline const QString wine_schriften = QStringLiteral("/usr/share/wine/fonts");

// Loads tahoma.ttf and tahomabd.ttf from the first of `ordner` that holds
// them as fonts of this program. Returns how many faces were loaded: 0
// when the font is missing, and the program goes on with the system's
// substitute.
int tahoma_laden(const QStringList& ordner = {wine_schriften});

// Whether "Tahoma" is a font of this program or of the system.
bool tahoma_vorhanden();

}  // namespace merovalquint::plattform
