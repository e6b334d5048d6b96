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

// While no window of the program is active, as during start-up, boxes
// stand over `fenster` (the splash window, which stays on top of all
// others and would hide them). Null: no such window. The window is
// forgotten when it is destroyed.
void meldungen_ueber(QWidget* fenster);
// The window a box stands over now: the active one, else that window,
// else the main window while it is on screen.
QWidget* meldungs_eltern();
// Keeps a box made over meldungs_eltern() above that window.
void ueber_startfenster_stellen(QWidget& box);

}  // namespace merovalquint::plattform
