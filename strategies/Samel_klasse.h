// Score, neighbour rules and the left-to-right chain with the first-free
// rule: the parts every placement strategy shares.
#pragma once

#include "Typen.h"

namespace merovalquint {

class Samel {
 public:
  Samel() = delete;

  // Sum over neighbour pairs of |left - right| points, where a left person
  // with 0 points adds nothing. Wraps like 32-bit hardware on overflow.
  // Throws Eingabe_fehler for a person index without points value.
  static std::int32_t punkte_differenz(const Sitzordnung& personen, const Personendaten& daten);

  // First person of `liste` whose marker is free, or -1. Entries that are
  // no index of `besetzt` count as not free.
  static std::int32_t erster_freier(const std::vector<std::int32_t>& liste, const Besetzt& besetzt);

  // True when `person` stands at one of the positions 0..grenze of row
  // `kandidat`.
  static bool ist_gegenseitig(std::int32_t person, std::int32_t kandidat, std::int32_t grenze,
                              const Startmatrix& matrix);

  // The mutual rule: the nearest free person of the end person's row who
  // ranks the end person at most one place farther back than he is ranked;
  // failing that, the last free person met; -1 when the row has none free.
  static std::int32_t gegenseitige_wahl(std::int32_t end_person, const Startmatrix& matrix,
                                        const Besetzt& besetzt);

  // Left-to-right chain from `start_person` with the first-free rule, scored.
  static Sitzordnung setzen_frei(const Startmatrix& matrix, std::int32_t start_person,
                                 const Personendaten& daten);
};

}  // namespace merovalquint
