// "Optionen..." as the main window shows it, and what the command needs of
// that window.
#pragma once

#include <QString>
#include <span>

#include "Aktionstabelle.h"

namespace merovalquint::optionen {

class Optionenfenster {
 public:
  // The base of the project's side files.
  virtual QString basis() const = 0;

 protected:
  ~Optionenfenster() = default;
};

// "Optionen...": the options window with the project's options file.
void optionen_aufrufen(Optionenfenster& fenster);

// The action stays disabled for the whole run, so the ribbon shows it
// greyed and the window never opens from there.
std::span<const plattform::Aktion<Optionenfenster>> aktionen();

}  // namespace merovalquint::optionen
