// Placing from the middle: the row grows outward from one start person, or
// from a pair seated side by side, one neighbour at a time on each side.
#pragma once

#include "Typen.h"

namespace merovalquint {

class Mitte {
 public:
  Mitte() = delete;

  // Two scored orders around one start person: first-free, then mutual.
  // Throws Eingabe_fehler for input it cannot place.
  static std::vector<Sitzordnung> platzieren(const Startmatrix& matrix, std::int32_t start_person,
                                             const Personendaten& daten);
  static Sitzordnung platzieren_frei(const Startmatrix& matrix, std::int32_t start_person,
                                     const Personendaten& daten);
  static Sitzordnung platzieren_gegenseitig(const Startmatrix& matrix, std::int32_t start_person,
                                            const Personendaten& daten);

  // The last entry first, then the others in their order.
  static std::vector<std::int32_t> letzten_nach_vorne(const std::vector<std::int32_t>& liste);

  // Two scored orders around the pair `zweite_person` (left) and
  // `start_person` (right). Throws Eingabe_fehler for input it cannot place,
  // the same person twice included.
  static std::vector<Sitzordnung> platzieren_duo(const Startmatrix& matrix,
                                                 std::int32_t start_person,
                                                 std::int32_t zweite_person,
                                                 const Personendaten& daten);
  static Sitzordnung platzieren_duo_frei(const Startmatrix& matrix, std::int32_t start_person,
                                         std::int32_t zweite_person, const Personendaten& daten);
  static Sitzordnung platzieren_duo_gegenseitig(const Startmatrix& matrix,
                                                std::int32_t start_person,
                                                std::int32_t zweite_person,
                                                const Personendaten& daten);
};

}  // namespace merovalquint
