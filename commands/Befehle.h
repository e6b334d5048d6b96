// The placement commands "Setzen...", "Platzieren..." and "Schütteln...",
// and the single-start placing that nothing calls. Each runs to its end on
// the user-interface thread, in the window that hosts it.
#pragma once

#include <QString>
#include <vector>

#include "Typen.h"

class QAction;

namespace merovalquint::befehl {

// What a placement command needs of its window.
class Befehlsfenster {
 public:
  // The project path, and the base of its side files.
  virtual QString projekt() const = 0;
  virtual QString basis() const = 0;
  // "Start", "in Arbeit", "Resultat": where the command stands.
  virtual void zustand_zeigen(const QString& zustand) = 0;
  // The seconds left of the search: first its whole time, then each of
  // the countdown's, on the user-interface thread.
  virtual void restzeit_zeigen(std::int32_t sekunden) = 0;
  // The seat orders of the last command, which each command replaces.
  virtual std::vector<Sitzordnung>& sitzordnungen() = 0;
  // Shows the page in the window's browser.
  virtual void seite_anzeigen(const QString& datei) = 0;
  // Shows a page that could not be saved, from memory.
  virtual void seite_ohne_datei_anzeigen(const QString& html) = 0;
  // The window's commands that would change the festivity or the seat
  // orders under a running search; they wait until it is over.
  virtual std::vector<QAction*> waehrend_der_suche_gesperrt() = 0;

 protected:
  ~Befehlsfenster() = default;
};

void setzen(Befehlsfenster& fenster);
void platzieren(Befehlsfenster& fenster);
void schuetteln(Befehlsfenster& fenster);
// From one start person, without status texts or hourglass; its seat
// orders replace none of the window's.
void einzeln_platzieren(Befehlsfenster& fenster);

}  // namespace merovalquint::befehl
