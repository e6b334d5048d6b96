#include "Pruefung.h"

#include <string>

#include "Startmatrix_reihenfolge.h"

namespace merovalquint::pruefung {

namespace {

std::string zahl(std::size_t wert) { return std::to_string(wert); }

}  // namespace

void startmatrix_passt(const Startmatrix& matrix, const Personendaten& daten) {
  const std::size_t n = matrix.size();
  if (n == 0) {
    throw Eingabe_fehler("Die Startmatrix ist leer");
  }
  if (daten.punkte.size() != n) {
    throw Eingabe_fehler("Die Startmatrix passt nicht zu den Personendaten: " + zahl(n) +
                         " Zeilen, aber " + zahl(daten.punkte.size()) + " Personen");
  }
  // seen[v] == i marks that row i already named person v: one marker list
  // for the whole matrix keeps the check linear.
  std::vector<std::size_t> gesehen(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& zeile = matrix[i];
    bool gut = zeile.size() == n - 1;
    for (std::size_t k = 0; gut && k < zeile.size(); ++k) {
      const std::int32_t v = zeile[k];
      gut = v >= 0 && static_cast<std::size_t>(v) < n && static_cast<std::size_t>(v) != i &&
            gesehen[static_cast<std::size_t>(v)] != i;
      if (gut) gesehen[static_cast<std::size_t>(v)] = i;
    }
    if (!gut) {
      throw Eingabe_fehler("Zeile " + zahl(i) +
                           " der Startmatrix nennt nicht genau alle anderen Personen");
    }
  }
}

void startmatrix_folgt_den_punkten(const Startmatrix& matrix, const Personendaten& daten) {
  startmatrix_passt(matrix, daten);
  for (std::size_t i = 0; i < matrix.size(); ++i) {
    if (!startmatrix_reihenfolge::geordnet(matrix[i], daten.punkte[i], daten.punkte)) {
      throw Eingabe_fehler("Zeile " + zahl(i) +
                           " der Startmatrix ist nicht nach den Punkten der Personen geordnet");
    }
  }
}

void person_gueltig(std::int32_t person, std::size_t anzahl, const char* rolle) {
  if (person < 0 || static_cast<std::size_t>(person) >= anzahl) {
    throw Eingabe_fehler(std::string(rolle) + " " + std::to_string(person) +
                         " liegt nicht zwischen 0 und " +
                         std::to_string(static_cast<long long>(anzahl) - 1));
  }
}

void startordnung_passt(const Sitzordnung& ordnung, std::size_t anzahl) {
  bool gut = ordnung.size() == anzahl + 1;
  std::vector<bool> gesehen(anzahl, false);
  for (std::size_t k = 0; gut && k < anzahl; ++k) {
    const std::int32_t p = ordnung[k];
    gut = p >= 0 && static_cast<std::size_t>(p) < anzahl && !gesehen[static_cast<std::size_t>(p)];
    if (gut) gesehen[static_cast<std::size_t>(p)] = true;
  }
  if (!gut) {
    throw Eingabe_fehler("Die Start-Sitzordnung passt nicht zu den " + zahl(anzahl) + " Personen");
  }
}

}  // namespace merovalquint::pruefung
