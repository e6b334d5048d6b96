// The shaking search: a timed random walk over seat orders that swaps
// guests at random and keeps the best orders found.
#pragma once

#include <cstdint>
#include <vector>

#include "Schuettel_auftrag.h"
#include "Typen.h"

namespace merovalquint {

class Schutel {
 public:
  Schutel() = delete;

  // Lets the user interface's message loop run once; a no-op until the
  // application sets it. Called once per candidate.
  using Nachrichten_schritt = void (*)();
  // Calendar time in whole seconds.
  using Uhr = std::int64_t (*)();

  // Searches for `sekunden` seconds of wall-clock time and returns
  // anzahl_resultate + 1 scored orders, ascending by score. An empty
  // `start` means: begin with the first-free chain from `start_person`.
  // Throws Eingabe_fehler for input it cannot search.
  static std::vector<Sitzordnung> schuteln(const Startmatrix& matrix, std::int32_t anzahl_resultate,
                                           std::int32_t start_person, const Personendaten& daten,
                                           std::int32_t anzahl_tausch, std::int32_t sekunden,
                                           Sitzordnung start);
  // The same search, asked for as a whole.
  static std::vector<Sitzordnung> schuteln(const Startmatrix& matrix, const Personendaten& daten,
                                           const Schuettel_auftrag& auftrag, Sitzordnung start);

  // One candidate: `anzahl_tausch` random exchanges of the person indexes
  // in `ordnung` (no score), scored; the score is appended and also
  // written to `punkte`. The search makes the same candidates through a
  // table of the exchanges that lives as long as the search.
  static Sitzordnung personen_tauschen(Sitzordnung ordnung, const Personendaten& daten,
                                       std::int32_t anzahl_tausch, std::int32_t& punkte);

  // Ascending by score, with ties ordered exactly as m bubble passes that
  // also exchange equal neighbours leave them. Linear when only the last
  // order is out of place, as it is for every kept candidate.
  static std::vector<Sitzordnung> resultate_sortieren(std::vector<Sitzordnung> liste);

  static void nachrichten_schritt_setzen(Nachrichten_schritt schritt);
  // nullptr restores the wall clock.
  static void uhr_setzen(Uhr uhr);
};

}  // namespace merovalquint
