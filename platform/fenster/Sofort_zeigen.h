// Showing a window completely before any message loop runs, as the splash
// window is shown at start-up.
#pragma once

#include <chrono>

class QWidget;

namespace merovalquint::plattform {

// Shows `fenster` and paints it before returning. A window manager maps a
// window some time after it is shown, and what is painted before that is
// lost; so this waits, handling only the window system's events (no user
// input), until the window is exposed, at most `frist`, then paints it
// synchronously and hands the picture to the display.
void sofort_zeigen(QWidget* fenster,
                   std::chrono::milliseconds frist = std::chrono::milliseconds(2000));

}  // namespace merovalquint::plattform
