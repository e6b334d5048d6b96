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
#include <array>

namespace merovalquint {

// The symbols of the main window's image list, by file name below
// ":/bilder/symbole/": the position is the image index. A new symbol is
// one more name here and its file in the resources.
inline constexpr std::array stuhl_symbol_namen{
    "neues_fest",           // 0
    "fest_oeffnen",         // 1
    "fest_speichern",       // 2
    "info",                 // 3
    "optionen",             // 4
    "personenliste",        // 5
    "hilfe",                // 6
    "drucker",              // 7
    "beenden",              // 8
    "stuhl",                // 9
    "runder_tisch",         // 10
    "tischkarte",           // 11
    "glas",                 // 12
    "startmatix",           // 13
    "setzen",               // 14
    "platzieren",           // 15
    "schuetteln",           // 16
    "kreis",                // 17
    "rechteck",             // 18
    "linie",                // 19
    "zeichnung_speichern",  // 20
    "zeichnung_laden",      // 21
};

// Number of symbols in the main window's image list.
inline constexpr int anzahl_stuhl_symbole = static_cast<int>(stuhl_symbol_namen.size());

// Symbol `index` (0 .. anzahl_stuhl_symbole - 1) of the image list, drawn for 16 x 16 pixels and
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
