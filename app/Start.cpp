/*
 * Creates the application object, preparing the browser engine strictly before it and loading Qt's
 * German texts after it.
 */
#include "Start.h"

#include "Uebersetzung.h"
#include "Webbrowser.h"

namespace merovalquint {

std::unique_ptr<plattform::Anwendung> anwendung_starten(int& argc, char** argv) {
  plattform::browser_vorbereiten();
  auto anwendung = std::make_unique<plattform::Anwendung>(argc, argv);
  plattform::qt_deutsch_laden();
  return anwendung;
}

}  // namespace merovalquint
