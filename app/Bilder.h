// The program's pictures: the 16 x 16 symbols of the main window's image
// list, the emblem of the application menu and the window, and the splash
// picture. All of them are painted in code, so the program ships no image
// files and needs no image plugin.
//
// Every function needs a QGuiApplication; each picture is painted once and
// then served from a cache.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

namespace merovalquint {

// Number of symbols in the main window's image list.
inline constexpr int anzahl_stuhl_symbole = 22;

// Symbol `index` (0 .. 21) of the image list: 16 x 16 pixels on a transparent
// background. An index outside that range gives a null pixmap.
QPixmap stuhl_symbol(int index);

// All symbols of the image list, in index order.
QList<QPixmap> stuhl_symbole();

// The icon of the ribbon's application menu, in 16 x 16 and 32 x 32.
QIcon anwendungsmenue_symbol();

// The splash picture: 475 x 226 pixels, 24 bits per pixel
// (QImage::Format_RGB888). The splash window stretches it.
QImage splash_bild();

// The program's window icon, in the sizes 16 to 256.
QIcon programm_symbol();

}  // namespace merovalquint
