#include "Schutel_klasse.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <utility>

#include "Pruefung.h"
#include "Punkte_summe.h"
#include "Punktestand.h"
#include "Samel_klasse.h"
#include "Tauschschritt.h"

namespace merovalquint {

namespace {

void kein_schritt() {}

std::int64_t wanduhr() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Schutel::Nachrichten_schritt g_nachrichten_schritt = kein_schritt;
Schutel::Uhr g_uhr = wanduhr;

using Liste = std::vector<Sitzordnung>;

// The passes as they are defined: m passes over all neighbour pairs,
// exchanging when the left score is greater than or equal to the right.
void alle_durchlaeufe(Liste& liste, std::size_t stelle) {
  const std::size_t m = liste.size();
  for (std::size_t durchlauf = 0; durchlauf < m; ++durchlauf) {
    for (std::size_t k = 0; k + 1 < m; ++k) {
      if (liste[k][stelle] >= liste[k + 1][stelle]) std::swap(liste[k], liste[k + 1]);
    }
  }
}

// Left rotation of [erster, letzter) by `schritte` places.
void drehen(Liste::iterator erster, Liste::iterator letzter, std::size_t schritte) {
  const auto laenge = static_cast<std::size_t>(letzter - erster);
  if (laenge < 2) return;
  std::rotate(erster, erster + static_cast<std::ptrdiff_t>(schritte % laenge), letzter);
}

// The same result as alle_durchlaeufe when the first m-1 orders are
// ascending and only the last one, x, is out of place.
//
// On an ascending list one pass rotates every run of equal scores left by
// one place: the carried order walks past its equals and stops before a
// greater one. With x at the end, each pass also moves x one place to the
// left while the order before it scores >= x, taking the first of the
// highest run past x; that run keeps its order otherwise, and on the far
// side of x the runs go on rotating. Counting the rotations every run
// receives over m passes gives:
//  - a run of s orders not equal to x: rotated m places;
//  - the run equal to x (h orders score higher, K score >= x): rotated h
//    places before it passes x, then x in front of it, the whole rotated
//    m - K places.
void letzten_einsortieren(Liste& liste, std::size_t stelle) {
  const std::size_t m = liste.size();
  const std::size_t s = m - 1;
  const std::int32_t x = liste[s][stelle];
  const auto punkte_von = [stelle](const Sitzordnung& o) { return o[stelle]; };
  const auto anfang = liste.begin();

  // pos: the first order scoring >= x, where x ends up.
  const auto pos_it = std::partition_point(anfang, anfang + static_cast<std::ptrdiff_t>(s),
                                           [&](const Sitzordnung& o) { return punkte_von(o) < x; });
  const auto pos = static_cast<std::size_t>(pos_it - anfang);
  const std::size_t groesser_gleich = s - pos;  // K

  std::size_t gleich_ende = pos;  // run of orders equal to x: [pos, gleich_ende)
  for (std::size_t b = 0; b < s;) {
    std::size_t e = b + 1;
    while (e < s && punkte_von(liste[e]) == punkte_von(liste[b])) ++e;
    const auto run_anfang = anfang + static_cast<std::ptrdiff_t>(b);
    const auto run_ende = anfang + static_cast<std::ptrdiff_t>(e);
    if (punkte_von(liste[b]) == x) {
      gleich_ende = e;
      drehen(run_anfang, run_ende, s - e);  // h: orders scoring higher
    } else {
      drehen(run_anfang, run_ende, m);
    }
    b = e;
  }

  // x into its place, then x together with its equals.
  std::rotate(pos_it, anfang + static_cast<std::ptrdiff_t>(s), liste.end());
  drehen(pos_it, anfang + static_cast<std::ptrdiff_t>(gleich_ende) + 1, m - groesser_gleich);
}

// The score of Samel::punkte_differenz for persons known to have points:
// a search's orders hold the checked start order's persons, only moved.
// Without the check in the loop the values are read straight through.
std::int32_t punkte_geprueft(const Sitzordnung& personen, const std::int32_t* punkte) {
  return punkte_summe(personen, [punkte](std::int32_t p) { return punkte[p]; });
}

// One candidate of a search from the persons of the current order
// (without its score): the exchanges, one pass of the message loop, the
// score appended. Where the step follows the exchanges in `stand`, which
// holds the score of the current order, the score is the stand's; it is
// the one Samel::punkte_differenz gives. Otherwise it is counted.
void kandidat_machen(Sitzordnung& personen, Tauschschritt& schritt, Punktestand& stand,
                     const Personendaten& daten, std::int32_t& punkte) {
  if (schritt.folgt_den_tauschen()) {
    schritt.tauschen(personen, stand);
    g_nachrichten_schritt();
    punkte = stand.wert();
  } else {
    schritt.tauschen(personen);
    g_nachrichten_schritt();
    punkte = punkte_geprueft(personen, daten.punkte.data());
  }
  personen.push_back(punkte);
}

bool bis_auf_letzten_sortiert(const Liste& liste, std::size_t stelle) {
  for (std::size_t k = 0; k + 2 < liste.size(); ++k) {
    if (liste[k][stelle] > liste[k + 1][stelle]) return false;
  }
  return true;
}

Sitzordnung anfangs_ordnung(const Startmatrix& matrix, std::int32_t start_person,
                            const Personendaten& daten, Sitzordnung start) {
  const std::size_t n = daten.nummern.size();
  if (start.empty()) {
    pruefung::startmatrix_passt(matrix, daten);
    pruefung::person_gueltig(start_person, n, "Die Startperson");
    return Samel::setzen_frei(matrix, start_person, daten);
  }
  pruefung::startordnung_passt(start, n);
  return start;
}

void eingaben_pruefen(const Personendaten& daten, std::int32_t anzahl_resultate) {
  const std::size_t n = daten.nummern.size();
  if (daten.punkte.size() != n) {
    throw Eingabe_fehler("Die Personendaten enthalten " + std::to_string(n) + " Nummern, aber " +
                         std::to_string(daten.punkte.size()) + " Punktwerte");
  }
  // With one person no second seat can ever be drawn for an exchange.
  if (n < 2) {
    throw Eingabe_fehler("Zum Schütteln werden mindestens zwei Personen gebraucht");
  }
  if (anzahl_resultate < 0) {
    throw Eingabe_fehler("Die Anzahl der Resultate darf nicht negativ sein");
  }
}

}  // namespace

Sitzordnung Schutel::personen_tauschen(Sitzordnung ordnung, const Personendaten& daten,
                                       std::int32_t anzahl_tausch, std::int32_t& punkte) {
  Tauschschritt schritt(ordnung.size(), anzahl_tausch, 0);  // one step: no table
  schritt.tauschen(ordnung);
  g_nachrichten_schritt();
  punkte = Samel::punkte_differenz(ordnung, daten);
  ordnung.push_back(punkte);
  return ordnung;
}

std::vector<Sitzordnung> Schutel::resultate_sortieren(std::vector<Sitzordnung> liste) {
  if (liste.empty()) return liste;
  const std::size_t laenge = liste.front().size();
  const bool gleich_lang = std::all_of(
      liste.begin(), liste.end(), [laenge](const Sitzordnung& o) { return o.size() == laenge; });
  if (laenge == 0 || !gleich_lang) {
    throw Eingabe_fehler("Die Sitzordnungen zum Sortieren sind nicht gleich lang");
  }
  const std::size_t stelle = laenge - 1;
  if (liste.size() >= 2 && bis_auf_letzten_sortiert(liste, stelle)) {
    letzten_einsortieren(liste, stelle);
  } else {
    alle_durchlaeufe(liste, stelle);
  }
  return liste;
}

std::vector<Sitzordnung> Schutel::schuteln(const Startmatrix& matrix, std::int32_t anzahl_resultate,
                                           std::int32_t start_person, const Personendaten& daten,
                                           std::int32_t anzahl_tausch, std::int32_t sekunden,
                                           Sitzordnung start) {
  Schuettel_auftrag auftrag;
  auftrag.anzahl_tausch = anzahl_tausch;
  auftrag.anzahl_resultate = anzahl_resultate;
  auftrag.start_person = start_person;
  auftrag.sekunden = sekunden;
  return schuteln(matrix, daten, auftrag, std::move(start));
}

std::vector<Sitzordnung> Schutel::schuteln(const Startmatrix& matrix, const Personendaten& daten,
                                           const Schuettel_auftrag& auftrag, Sitzordnung start) {
  // The clock is read first: building the start order counts against the time.
  const std::int64_t ende = g_uhr() + auftrag.sekunden;
  const std::int32_t anzahl_resultate = auftrag.anzahl_resultate;
  eingaben_pruefen(daten, anzahl_resultate);
  Sitzordnung aktuell = anfangs_ordnung(matrix, auftrag.start_person, daten, std::move(start));

  Tauschschritt schritt(daten.punkte.size(), auftrag.anzahl_tausch);
  // The persons are the checked start order's, only ever moved, so each
  // has a points value. The last entry of a given start order need not be
  // its persons' score, so the walk's first base is counted for the stand.
  Punktestand stand(daten.punkte.data());
  stand.zaehlen(std::span(aktuell).first(aktuell.size() - 1));
  std::vector<Sitzordnung> behalten;
  behalten.reserve(static_cast<std::size_t>(anzahl_resultate) + 1);
  behalten.push_back(aktuell);
  std::int32_t punkte = 0;
  for (std::int32_t i = 0; i < anzahl_resultate; ++i) {
    aktuell.pop_back();
    kandidat_machen(aktuell, schritt, stand, daten, punkte);
    behalten.push_back(aktuell);
  }
  behalten = resultate_sortieren(std::move(behalten));
  std::int32_t schwelle = behalten.back().back();

  do {
    aktuell.pop_back();
    kandidat_machen(aktuell, schritt, stand, daten, punkte);
    if (punkte <= schwelle) {
      behalten.back() = aktuell;  // the worst kept order gives way
      behalten = resultate_sortieren(std::move(behalten));
      schwelle = behalten.back().back();
    }
  } while (g_uhr() < ende);
  return behalten;
}

void Schutel::nachrichten_schritt_setzen(Nachrichten_schritt schritt) {
  g_nachrichten_schritt = schritt ? schritt : kein_schritt;
}

void Schutel::uhr_setzen(Uhr uhr) { g_uhr = uhr ? uhr : wanduhr; }

}  // namespace merovalquint
