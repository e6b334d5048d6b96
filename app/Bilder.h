// The program's pictures: the symbols of the main window's image list, the
// emblem of the application menu and the window, and the splash picture.
// They are SVG files in the program's resources, loaded by name, so they are
// sharp at every size and screen scale and look the same whatever fonts are
// installed. Reading them needs Qt's SVG plugins (image format and icon
// engine); without them the pictures come out empty, which the pictures'
// tests report.
//
// Every function needs a QGuiApplication.
#pragma once

#include <QIcon>
#include <QImage>

namespace merovalquint {

// Number of symbols in the main window's image list.
inline constexpr int anzahl_stuhl_symbole = 22;

// Symbol `index` (0 .. 21) of the image list, drawn for 16 x 16 pixels and
// rendered afresh for every size and pixel ratio it is shown at. An index
// outside that range gives a null icon.
QIcon stuhl_symbol(int index);

// The icon of the ribbon's application menu, in the sizes 16 to 64.
QIcon anwendungsmenue_symbol();

// The splash picture: 475 x 226 pixels, 24 bits per pixel
// (QImage::Format_RGB888). The splash window stretches it. Drawn from its
// SVG file by the build, it needs no plugin.
QImage splash_bild();

// The program's window icon, in the sizes 16 to 512.
QIcon programm_symbol();

}  // namespace merovalquint
