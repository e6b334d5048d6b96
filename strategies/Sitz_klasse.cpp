#include "Sitz_klasse.h"

#include "Pruefung.h"
#include "Samel_klasse.h"

namespace merovalquint {

std::vector<Sitzordnung> Sitz::setzen(const Startmatrix& matrix, std::int32_t start_person,
                                      const Personendaten& daten) {
  pruefung::startmatrix_passt(matrix, daten);
  pruefung::person_gueltig(start_person, matrix.size(), "Die Startperson");
  return {Samel::setzen_frei(matrix, start_person, daten),
          setzen_gegenseitig(start_person, matrix, frei_liste(matrix), daten)};
}

Besetzt Sitz::frei_liste(const Startmatrix& matrix) { return Besetzt(matrix.size(), frei); }

Sitzordnung Sitz::setzen_gegenseitig(std::int32_t start_person, const Startmatrix& matrix,
                                     Besetzt besetzt, const Personendaten& daten) {
  if (besetzt.size() != matrix.size()) {
    throw Eingabe_fehler("Die Besetzt-Liste passt nicht zur Startmatrix");
  }
  pruefung::person_gueltig(start_person, besetzt.size(), "Die Startperson");
  const std::size_t zeilen_laenge = besetzt.size() - 1;
  besetzt[static_cast<std::size_t>(start_person)] = sitzt;
  Sitzordnung ordnung{start_person};
  ordnung.reserve(besetzt.size() + 1);
  std::int32_t aktuell = start_person;
  for (std::size_t schritt = 0; schritt < zeilen_laenge; ++schritt) {
    const std::int32_t v = Samel::gegenseitige_wahl(aktuell, matrix, besetzt);
    if (v < 0) break;  // nobody free left in this row: the chain ends here
    besetzt[static_cast<std::size_t>(v)] = sitzt;
    ordnung.push_back(v);
    aktuell = v;
  }
  ordnung.push_back(Samel::punkte_differenz(ordnung, daten));
  return ordnung;
}

}  // namespace merovalquint
