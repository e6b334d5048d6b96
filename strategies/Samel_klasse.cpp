#include "Samel_klasse.h"

#include <algorithm>
#include <string>

#include "Pruefung.h"
#include "Punkte_summe.h"

namespace merovalquint {

namespace {

bool ist_frei(std::int32_t k, const Besetzt& besetzt) {
  return k >= 0 && static_cast<std::size_t>(k) < besetzt.size() &&
         besetzt[static_cast<std::size_t>(k)] == frei;
}

}  // namespace

std::int32_t Samel::punkte_differenz(const Sitzordnung& personen, const Personendaten& daten) {
  const auto& punkte = daten.punkte;
  return punkte_summe(personen, [&punkte](std::int32_t p) {
    if (p < 0 || static_cast<std::size_t>(p) >= punkte.size()) {
      throw Eingabe_fehler("Für die Person " + std::to_string(p) + " gibt es keine Punkte");
    }
    return punkte[static_cast<std::size_t>(p)];
  });
}

std::int32_t Samel::erster_freier(const std::vector<std::int32_t>& liste, const Besetzt& besetzt) {
  for (const std::int32_t k : liste) {
    if (ist_frei(k, besetzt)) return k;
  }
  return -1;
}

bool Samel::ist_gegenseitig(std::int32_t person, std::int32_t kandidat, std::int32_t grenze,
                            const Startmatrix& matrix) {
  if (kandidat < 0 || static_cast<std::size_t>(kandidat) >= matrix.size() || grenze < 0) {
    return false;
  }
  const auto& zeile = matrix[static_cast<std::size_t>(kandidat)];
  const std::size_t bis = std::min(zeile.size(), static_cast<std::size_t>(grenze) + 1);
  return std::find(zeile.begin(), zeile.begin() + static_cast<std::ptrdiff_t>(bis), person) !=
         zeile.begin() + static_cast<std::ptrdiff_t>(bis);
}

std::int32_t Samel::gegenseitige_wahl(std::int32_t end_person, const Startmatrix& matrix,
                                      const Besetzt& besetzt) {
  if (end_person < 0 || static_cast<std::size_t>(end_person) >= matrix.size()) return -1;
  const auto& zeile = matrix[static_cast<std::size_t>(end_person)];
  std::int32_t vorlaeufig = -1;
  for (std::size_t p = 0; p < zeile.size(); ++p) {
    const std::int32_t v = zeile[p];
    // Anything that is not marked free is passed over, including cells
    // that name no person of this run.
    if (!ist_frei(v, besetzt)) continue;
    vorlaeufig = v;
    if (ist_gegenseitig(end_person, v, static_cast<std::int32_t>(p) + 1, matrix)) return v;
  }
  return vorlaeufig;
}

Sitzordnung Samel::setzen_frei(const Startmatrix& matrix, std::int32_t start_person,
                               const Personendaten& daten) {
  const std::size_t n = matrix.size();
  pruefung::person_gueltig(start_person, n, "Die Startperson");
  Besetzt besetzt(n, frei);
  besetzt[static_cast<std::size_t>(start_person)] = sitzt;
  Sitzordnung ordnung{start_person};
  ordnung.reserve(n + 1);
  std::int32_t aktuell = start_person;
  for (std::size_t schritt = 1; schritt < n; ++schritt) {
    const std::int32_t k = erster_freier(matrix[static_cast<std::size_t>(aktuell)], besetzt);
    // A row without a free person ends the chain: every later step would
    // look into the same row again.
    if (k < 0) break;
    ordnung.push_back(k);
    besetzt[static_cast<std::size_t>(k)] = sitzt;
    aktuell = k;
  }
  ordnung.push_back(punkte_differenz(ordnung, daten));
  return ordnung;
}

}  // namespace merovalquint
