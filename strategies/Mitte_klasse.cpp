#include "Mitte_klasse.h"

#include "Pruefung.h"
#include "Samel_klasse.h"

namespace merovalquint {

namespace {

using Regel = std::int32_t (*)(std::int32_t end_person, const Startmatrix&, const Besetzt&);

std::int32_t regel_frei(std::int32_t end_person, const Startmatrix& matrix,
                        const Besetzt& besetzt) {
  return Samel::erster_freier(matrix[static_cast<std::size_t>(end_person)], besetzt);
}

std::int32_t regel_gegenseitig(std::int32_t end_person, const Startmatrix& matrix,
                               const Besetzt& besetzt) {
  return Samel::gegenseitige_wahl(end_person, matrix, besetzt);
}

// The growing row with its two end persons. Both variants of both starts
// run the same turns and differ only in the rule and the seats taken first.
struct Wachsende_reihe {
  const Startmatrix& matrix;
  Regel regel;
  Besetzt besetzt;
  Sitzordnung ordnung;
  std::int32_t rechts;
  std::int32_t links;

  // Returns false when the end person's row has nobody free, which only a
  // start matrix that lacks persons can cause.
  bool rechts_setzen() {
    const std::int32_t k = regel(rechts, matrix, besetzt);
    if (k < 0) return false;
    besetzt[static_cast<std::size_t>(k)] = sitzt;
    ordnung.push_back(k);
    rechts = k;
    return true;
  }

  bool links_setzen() {
    const std::int32_t k = regel(links, matrix, besetzt);
    if (k < 0) return false;
    besetzt[static_cast<std::size_t>(k)] = sitzt;
    ordnung.push_back(k);
    ordnung = Mitte::letzten_nach_vorne(ordnung);
    links = k;
    return true;
  }

  // Turns i = 1, 3, 5, ... while i < grenze: a right step, then a left
  // step only while i < grenze - 1.
  void wachsen(std::size_t grenze) {
    for (std::size_t i = 1; i < grenze; i += 2) {
      if (!rechts_setzen()) return;
      if (i + 1 < grenze && !links_setzen()) return;
    }
  }
};

Sitzordnung einzeln(const Startmatrix& matrix, std::int32_t start, const Personendaten& daten,
                    Regel regel) {
  const std::size_t n = matrix.size();
  pruefung::person_gueltig(start, n, "Die Startperson");
  Wachsende_reihe reihe{matrix, regel, Besetzt(n, frei), {start}, start, start};
  reihe.besetzt[static_cast<std::size_t>(start)] = sitzt;
  reihe.wachsen(n);
  reihe.ordnung.push_back(Samel::punkte_differenz(reihe.ordnung, daten));
  return std::move(reihe.ordnung);
}

void paar_pruefen(std::size_t n, std::int32_t start, std::int32_t zweite) {
  pruefung::person_gueltig(start, n, "Die Startperson");
  pruefung::person_gueltig(zweite, n, "Die zweite Person");
  if (start == zweite) {
    throw Eingabe_fehler("Es wurde zweimal dieselbe Person gewählt");
  }
}

Sitzordnung paar(const Startmatrix& matrix, std::int32_t start, std::int32_t zweite,
                 const Personendaten& daten, Regel regel) {
  const std::size_t n = matrix.size();
  paar_pruefen(n, start, zweite);
  Wachsende_reihe reihe{matrix, regel, Besetzt(n, frei), {zweite, start}, start, zweite};
  reihe.besetzt[static_cast<std::size_t>(start)] = sitzt;
  reihe.besetzt[static_cast<std::size_t>(zweite)] = sitzt;
  reihe.wachsen(n - 1);  // two persons sit before the first turn
  reihe.ordnung.push_back(Samel::punkte_differenz(reihe.ordnung, daten));
  return std::move(reihe.ordnung);
}

}  // namespace

std::vector<Sitzordnung> Mitte::platzieren(const Startmatrix& matrix, std::int32_t start_person,
                                           const Personendaten& daten) {
  pruefung::startmatrix_passt(matrix, daten);
  pruefung::person_gueltig(start_person, matrix.size(), "Die Startperson");
  return {platzieren_frei(matrix, start_person, daten),
          platzieren_gegenseitig(matrix, start_person, daten)};
}

Sitzordnung Mitte::platzieren_frei(const Startmatrix& matrix, std::int32_t start_person,
                                   const Personendaten& daten) {
  return einzeln(matrix, start_person, daten, regel_frei);
}

Sitzordnung Mitte::platzieren_gegenseitig(const Startmatrix& matrix, std::int32_t start_person,
                                          const Personendaten& daten) {
  return einzeln(matrix, start_person, daten, regel_gegenseitig);
}

std::vector<std::int32_t> Mitte::letzten_nach_vorne(const std::vector<std::int32_t>& liste) {
  if (liste.empty()) return {};
  std::vector<std::int32_t> neu;
  neu.reserve(liste.size());
  neu.push_back(liste.back());
  neu.insert(neu.end(), liste.begin(), liste.end() - 1);
  return neu;
}

std::vector<Sitzordnung> Mitte::platzieren_duo(const Startmatrix& matrix, std::int32_t start_person,
                                               std::int32_t zweite_person,
                                               const Personendaten& daten) {
  pruefung::startmatrix_passt(matrix, daten);
  paar_pruefen(matrix.size(), start_person, zweite_person);
  return {platzieren_duo_frei(matrix, start_person, zweite_person, daten),
          platzieren_duo_gegenseitig(matrix, start_person, zweite_person, daten)};
}

Sitzordnung Mitte::platzieren_duo_frei(const Startmatrix& matrix, std::int32_t start_person,
                                       std::int32_t zweite_person, const Personendaten& daten) {
  return paar(matrix, start_person, zweite_person, daten, regel_frei);
}

Sitzordnung Mitte::platzieren_duo_gegenseitig(const Startmatrix& matrix, std::int32_t start_person,
                                              std::int32_t zweite_person,
                                              const Personendaten& daten) {
  return paar(matrix, start_person, zweite_person, daten, regel_gegenseitig);
}

}  // namespace merovalquint
