// The program's message boxes: modal, captioned by their kind, German
// buttons.
#pragma once

#include <QString>

class QWidget;

namespace merovalquint::plattform {

// Error box ("Fehler") with one OK button.
void fehler_melden(const QString& text);
// Warning box ("Warnung") with one OK button.
void warnung_melden(const QString& text);
// Confirmation box ("Bestätigen") with one OK button.
void bestaetigung_melden(const QString& text);
// Warning box with the single button "&Wiederholen".
void wiederholen_melden(const QString& text);
// The plain message box, captioned with the application title.
void nachricht_zeigen(const QString& text);

}  // namespace merovalquint::plattform
