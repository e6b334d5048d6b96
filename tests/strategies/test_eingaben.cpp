// Input the strategies cannot place is refused at their entry points with
// a German message, never with a crash, an out-of-range access or a hang.
#include <gtest/gtest.h>

#include <functional>

#include "Mitte_klasse.h"
#include "Schutel_klasse.h"
#include "Sitz_klasse.h"
#include "Strategie_testdaten.h"

namespace merovalquint {
namespace {

using test::daten_aus_punkte;
using test::matrix_aus_punkte;

// Three persons whose points are 1, 5 and 9.
const auto drei_punkte = std::vector<std::int32_t>{1, 5, 9};
const auto drei = daten_aus_punkte(drei_punkte);
// With these points the rows are {1, 2}, {0, 2} and {1, 0}. In row 1, persons 0 and 2 are both 4
// away from 5, so the tie keeps ascending index order.
const auto gute_matrix = matrix_aus_punkte(drei_punkte);

// zweite is the second person passed only to platzieren_duo; meldung_enthaelt must occur in the
// message.
struct Fall {
  const char* name;
  Startmatrix matrix;
  Personendaten daten;
  std::int32_t start;
  std::int32_t zweite;
  const char* meldung_enthaelt;
};

std::vector<Fall> unpassende_eingaben() {
  // Four persons, so the three-row gute_matrix does not fit them.
  Personendaten vier = daten_aus_punkte({1, 5, 9, 4});
  return {
      {"leere Matrix", {}, drei, 0, 1, "leer"},
      {"Matrix fuer andere Personenzahl", gute_matrix, vier, 0, 1, "passt nicht"},
      {"Zeile zu kurz", {{1, 2}, {0}, {0, 1}}, drei, 0, 1, "Zeile 1"},
      {"Zeile nennt sich selbst", {{1, 2}, {1, 2}, {0, 1}}, drei, 0, 1, "Zeile 1"},
      {"Person doppelt", {{1, 1}, {0, 2}, {0, 1}}, drei, 0, 1, "Zeile 0"},
      {"Person ausserhalb", {{1, 2}, {0, 2}, {0, 7}}, drei, 0, 1, "Zeile 2"},
      {"negative Person", {{1, 2}, {0, -2}, {0, 1}}, drei, 0, 1, "Zeile 1"},
      {"Startperson negativ", gute_matrix, drei, -1, 1, "Startperson -1"},
      {"Startperson zu gross", gute_matrix, drei, 3, 1, "Startperson 3"},
  };
}

// Passes only if the call throws Eingabe_fehler whose message holds the given part; a return is
// recorded as a failure, and any other exception leaves the try and fails the test.
void erwarte_abweisung(const std::function<void()>& aufruf, const char* name,
                       const char* meldung_enthaelt) {
  try {
    aufruf();
    ADD_FAILURE() << name << ": nicht abgewiesen";
  } catch (const Eingabe_fehler& fehler) {
    EXPECT_NE(std::string(fehler.what()).find(meldung_enthaelt), std::string::npos)
        << name << ": " << fehler.what();
  }
}

// Every bad input goes to all four entry points, and each must refuse it with the same message
// part.
TEST(Eingaben, EinstiegePruefenMatrixUndStartperson) {
  for (const auto& f : unpassende_eingaben()) {
    erwarte_abweisung([&] { Sitz::setzen(f.matrix, f.start, f.daten); }, f.name,
                      f.meldung_enthaelt);
    erwarte_abweisung([&] { Mitte::platzieren(f.matrix, f.start, f.daten); }, f.name,
                      f.meldung_enthaelt);
    erwarte_abweisung([&] { Mitte::platzieren_duo(f.matrix, f.start, f.zweite, f.daten); }, f.name,
                      f.meldung_enthaelt);
    // Two results, one exchange, zero seconds and an empty start order.
    erwarte_abweisung([&] { Schutel::schuteln(f.matrix, 2, f.start, f.daten, 1, 0, {}); }, f.name,
                      f.meldung_enthaelt);
  }
}

TEST(Eingaben, PaarBrauchtZweiVerschiedenePersonen) {
  struct Paar {
    std::int32_t start, zweite;
    const char* meldung;
  };
  // The same person twice, and a second person just past the end or below zero.
  for (const auto& p : std::vector<Paar>{{1, 1, "zweimal dieselbe Person"},
                                         {0, 3, "zweite Person 3"},
                                         {0, -1, "zweite Person -1"}}) {
    erwarte_abweisung([&] { Mitte::platzieren_duo(gute_matrix, p.start, p.zweite, drei); },
                      p.meldung, p.meldung);
    erwarte_abweisung([&] { Mitte::platzieren_duo_frei(gute_matrix, p.start, p.zweite, drei); },
                      p.meldung, p.meldung);
  }
}

TEST(Eingaben, SchutelnPrueftPersonenUndStartordnung) {
  struct Fall_s {
    const char* name;
    Personendaten daten;
    std::int32_t resultate;
    Sitzordnung start;
    const char* meldung;
  };
  // The numbers list is one shorter than the points list.
  Personendaten ungleich = drei;
  ungleich.nummern.pop_back();
  // With three persons a start order has four entries, the persons and then the score. {0, 1, 2}
  // lacks the score, the five-entry order is too long, {0, 0, 2, 4} names person 0 twice, and {0,
  // 1, 5, 4} names person 5.
  const std::vector<Fall_s> faelle = {
      {"eine Person", daten_aus_punkte({4}), 1, {0, 0}, "mindestens zwei"},
      {"keine Person", daten_aus_punkte({}), 1, {}, "mindestens zwei"},
      {"Listen ungleich lang", ungleich, 1, {}, "Punktwerte"},
      {"negative Anzahl", drei, -1, {}, "negativ"},
      {"Start ohne Punktzahl", drei, 1, {0, 1, 2}, "Start-Sitzordnung"},
      {"Start zu lang", drei, 1, {0, 1, 2, 3, 4}, "Start-Sitzordnung"},
      {"Start doppelt", drei, 1, {0, 0, 2, 4}, "Start-Sitzordnung"},
      {"Start ausserhalb", drei, 1, {0, 1, 5, 4}, "Start-Sitzordnung"},
  };
  for (const auto& f : faelle) {
    erwarte_abweisung(
        [&] { Schutel::schuteln(gute_matrix, f.resultate, 0, f.daten, 1, 0, f.start); }, f.name,
        f.meldung);
  }
}

TEST(Eingaben, EinzelneOperationenBleibenInIhrenListen) {
  // No whole-matrix check here, but nothing outside the lists is touched.
  const Startmatrix luecken = {{1}, {}, {0, 1}};
  for (const auto& o :
       {Mitte::platzieren_frei(luecken, 0, drei), Mitte::platzieren_gegenseitig(luecken, 0, drei),
        Sitz::setzen_gegenseitig(0, luecken, Sitz::frei_liste(luecken), drei)}) {
    // At most three persons plus a score, so nothing was added from outside the given lists.
    EXPECT_LE(o.size(), 4u);
  }
  // A free list naming person -1 is refused.
  EXPECT_THROW(Sitz::setzen_gegenseitig(0, gute_matrix, {-1}, drei), Eingabe_fehler);
  std::int32_t punkte = 0;
  // Neither {0} nor {0, 5} fits three persons, and personen_tauschen refuses both with
  // Eingabe_fehler.
  EXPECT_THROW(Schutel::personen_tauschen({0}, drei, 1, punkte), Eingabe_fehler);
  EXPECT_THROW(Schutel::personen_tauschen({0, 5}, drei, 1, punkte), Eingabe_fehler);
}

}  // namespace
}  // namespace merovalquint
