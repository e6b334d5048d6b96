// The program's main window as the layers below the application frame
// reach it: windows made without an owner centre themselves over it, and a
// computation that lets the message loop run ends when the window closes.
// The frame announces the window when it creates it; while none is
// announced, each function here does nothing.
#pragma once

class QMainWindow;
class QWidget;

namespace merovalquint::plattform {

// The window announced last, until it withdraws or is destroyed.
void hauptfenster_setzen(QMainWindow* fenster);
// Withdraws `fenster` if it is the main window; another one stays.
void hauptfenster_entfernen(const QMainWindow* fenster);
QMainWindow* hauptfenster();

// Centres `fenster` over the main window while that is on screen. Returns
// false, leaving the window where it is, otherwise.
bool ueber_hauptfenster_zentrieren(QWidget* fenster);

// The main window has accepted its close; says nothing for another window.
void hauptfenster_schliesst(const QMainWindow* fenster);
bool hauptfenster_wird_geschlossen();

}  // namespace merovalquint::plattform
