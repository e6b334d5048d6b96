// "Personenliste..." and "Startmatix" as the main window shows them, and
// what the two commands need of that window.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "Aktionstabelle.h"

class QAction;

namespace merovalquint::personen {

class Personenfenster {
 public:
  // The project path, and the base of its side files.
  virtual QString projekt() const = 0;
  virtual QString basis() const = 0;
  // "Startmatix" itself and the window's commands that would change the
  // festivity: they wait while the matrix is built.
  virtual std::vector<QAction*> waehrend_der_matrix_gesperrt() = 0;

 protected:
  ~Personenfenster() = default;
};

// "Personenliste...": the person manager for the window's project.
void personenliste_aufrufen(Personenfenster& fenster);
// "Startmatix": the start matrix of the window's project.
void startmatrix_aufrufen(Personenfenster& fenster);

std::span<const plattform::Aktion<Personenfenster>> aktionen();

}  // namespace merovalquint::personen
