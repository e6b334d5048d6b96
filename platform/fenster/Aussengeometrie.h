// Placing a top-level window by its outer rectangle, frame included. Under a
// window manager the frame is known only some time after the window has
// been mapped; until then the size is taken as if there were no frame, and
// corrected once, when the frame is reported.
#pragma once

#include <QRect>

class QWidget;

namespace merovalquint::plattform {

// Moves and sizes `fenster` so that its frame geometry becomes `aussen`,
// now and again when the window manager reports a frame other than the
// one known now. The correction ends once a frame has been applied, or
// when the window is hidden.
void aussengeometrie_setzen(QWidget* fenster, const QRect& aussen);

}  // namespace merovalquint::plattform
