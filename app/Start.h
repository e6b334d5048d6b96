// The program's start up to its application object, the same for the
// program and for every tool that shows its windows: the browser's engine
// prepared before the object exists, Qt's German texts after. The
// program's font comes once the splash is up (plattform::tahoma_laden()):
// the splash shows no text, and the font configuration that the first font
// added reads takes its time.
#pragma once

#include <memory>

#include "Anwendung.h"

namespace merovalquint {

// argc must outlive the object, as QApplication asks.
std::unique_ptr<plattform::Anwendung> anwendung_starten(int& argc, char** argv);

}  // namespace merovalquint
