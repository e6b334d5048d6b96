// Captions that fit their controls. The forms are laid out in fixed pixels
// for Tahoma 8 pt as Windows draws it; this renderer, and the substitute
// where Tahoma is missing, need a few pixels more, or many.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace merovalquint::plattform {

// A label of a form laid out by hand: a name to find it by, a text and a
// place.
QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& platz);

// Widens every label, check box and radio button of `form` whose caption
// would be cut to the width its caption needs, as a label sized to its
// text does, and the form with them when they would reach past its right
// edge. Controls that a layout places, and labels that wrap, are left as
// they are.
void beschriftungen_einpassen(QWidget* form);

}  // namespace merovalquint::plattform
