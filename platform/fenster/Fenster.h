// Finding a top-level window by its caption and closing it, as the program
// does with the help viewer's window and the person manager's window. Own
// windows are looked for first, then those of every other program on the
// display.
#pragma once

#include <QString>
#include <chrono>

namespace merovalquint::plattform {

// Whether a shown top-level window is captioned exactly titel.
bool fenster_existiert(const QString& titel);

// Closes the first window captioned exactly titel the way a window manager
// closes it and waits until it has been handled: an own window is closed
// at once; another program's window is asked to close and given up to
// wartezeit to do so, while this program's events go on being processed.
// A window that takes no such request is left alone. Returns whether a
// window was found.
bool fenster_schliessen(const QString& titel,
                        std::chrono::milliseconds wartezeit = std::chrono::milliseconds(2000));

}  // namespace merovalquint::plattform
