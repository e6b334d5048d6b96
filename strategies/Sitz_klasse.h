// Left-to-right placement: the start person takes the leftmost seat and
// every further seat goes to a neighbour of the person seated last.
#pragma once

#include "Typen.h"

namespace merovalquint {

class Sitz {
 public:
  Sitz() = delete;

  // Two scored orders from the same start person: first-free rule, then
  // mutual rule. Throws Eingabe_fehler for input it cannot place.
  static std::vector<Sitzordnung> setzen(const Startmatrix& matrix, std::int32_t start_person,
                                         const Personendaten& daten);

  // One free marker per matrix row.
  static Besetzt frei_liste(const Startmatrix& matrix);

  // The left-to-right chain with the mutual rule. Note the argument order,
  // which differs from Samel::setzen_frei.
  static Sitzordnung setzen_gegenseitig(std::int32_t start_person, const Startmatrix& matrix,
                                        Besetzt besetzt, const Personendaten& daten);
};

}  // namespace merovalquint
