// The fit of a start matrix read from its file to the persons read from
// theirs, checked before a strategy takes the cells for person indexes:
// the message names what does not fit.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Pruefung.h"
#include "Strategie_testdaten.h"

namespace merovalquint {
namespace {

// Builds n persons with numbers 100 + i and points 10 * i; the shape cases vary only n.
Personendaten personen(int n) {
  Personendaten daten;
  for (int i = 0; i < n; ++i) {
    daten.nummern.push_back(100 + i);
    daten.punkte.push_back(i * 10);
  }
  return daten;
}

// Each row names every other person once: the two others for three persons, the single other for
// two.
TEST(MatrixPruefung, PassendeMatrixGehtDurch) {
  EXPECT_NO_THROW(pruefung::startmatrix_passt({{1, 2}, {2, 0}, {0, 1}}, personen(3)));
  EXPECT_NO_THROW(pruefung::startmatrix_passt({{1}, {0}}, personen(2)));
}

TEST(MatrixPruefung, UnpassendeMatrixWirdAbgelehnt) {
  struct Fall {
    const char* name;
    Startmatrix matrix;
    int personen;
    std::string meldung;
  };
  // A size mismatch message names the row count before the person count. A bad row is named by its
  // index, whether it is too short, holds its own index, names a person twice, or names one out of
  // range or negative.
  const std::vector<Fall> faelle = {
      {"leer", {}, 2, "Die Startmatrix ist leer"},
      {"mehr Personen als Zeilen",
       {{1}, {0}},
       3,
       "Die Startmatrix passt nicht zu den Personendaten: 2 Zeilen, aber 3 Personen"},
      {"weniger Personen als Zeilen",
       {{1, 2}, {2, 0}, {0, 1}},
       2,
       "Die Startmatrix passt nicht zu den Personendaten: 3 Zeilen, aber 2 Personen"},
      {"kurze Zeile",
       {{1, 2}, {2}, {0, 1}},
       3,
       "Zeile 1 der Startmatrix nennt nicht genau alle anderen Personen"},
      {"eigener Index",
       {{1, 2}, {2, 1}, {0, 1}},
       3,
       "Zeile 1 der Startmatrix nennt nicht genau alle anderen Personen"},
      {"doppelt",
       {{1, 1}, {2, 0}, {0, 1}},
       3,
       "Zeile 0 der Startmatrix nennt nicht genau alle anderen Personen"},
      {"außerhalb",
       {{1, 2}, {2, 0}, {0, 3}},
       3,
       "Zeile 2 der Startmatrix nennt nicht genau alle anderen Personen"},
      {"negativ",
       {{1}, {-1}},
       2,
       "Zeile 1 der Startmatrix nennt nicht genau alle anderen Personen"},
  };
  // A thrown Eingabe_fehler is compared by message; a call that returns records a failure for that
  // case, and the loop goes on to the next.
  for (const auto& fall : faelle) {
    try {
      pruefung::startmatrix_passt(fall.matrix, personen(fall.personen));
      ADD_FAILURE() << fall.name << ": angenommen";
    } catch (const Eingabe_fehler& fehler) {
      EXPECT_EQ(std::string(fehler.what()), fall.meldung) << fall.name;
    }
  }
}

// A matrix whose shape fits must also follow the points read now: it
// fails when they changed since it was built, and passes where a new
// matrix would order the persons alike up to equal distances.
TEST(MatrixPruefung, MatrixFolgtDenGelesenenPunkten) {
  using Werte = std::vector<std::int32_t>;
  // These check that points at both ends of the 32-bit range pass when unchanged and fail once two
  // persons exchange them.
  constexpr std::int32_t klein = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t gross = std::numeric_limits<std::int32_t>::max();
  const Werte fest = {36, 15, 23, 30, 19};
  const std::string ungeordnet =
      " der Startmatrix ist nicht nach den Punkten der Personen geordnet";
  struct Fall {
    const char* name;
    Startmatrix matrix;
    Werte gelesen;
    std::string meldung;  // empty: the matrix fits
  };
  // With points 36, 15, 23, 30, 19, row 3 (30) orders 0, 2, 4, 1 by distances 6, 7, 11, 15. Moving
  // person 3 to 29 puts 23 at 6 and 36 at 7, so row 3 fails while rows 0 to 2 keep their order.
  // Person 4 at 40 comes within 4 of 36 and leads row 0. A shift of 1000 keeps every distance, so
  // it passes. With points 5, 5, 5, 9 persons at distance 0 may stand in either order.
  const std::vector<Fall> faelle = {
      {"neu erstellt", test::matrix_aus_punkte(fest), fest, ""},
      {"Punkte eines Gastes geändert",
       test::matrix_aus_punkte(fest),
       {36, 15, 23, 30, 40},
       "Zeile 0" + ungeordnet},
      {"Punkte eines Gastes nur wenig geändert",
       test::matrix_aus_punkte(fest),
       {36, 15, 23, 29, 19},
       "Zeile 3" + ungeordnet},
      {"alle Punkte um gleich viel verschoben",
       test::matrix_aus_punkte(fest),
       {1036, 1015, 1023, 1030, 1019},
       ""},
      {"Gäste umgestellt",
       test::matrix_aus_punkte(fest),
       {15, 36, 23, 30, 19},
       "Zeile 0" + ungeordnet},
      {"Gast hinzugefügt",
       test::matrix_aus_punkte(fest),
       {36, 15, 23, 30, 19, 25},
       "Die Startmatrix passt nicht zu den Personendaten: 5 Zeilen, aber 6 Personen"},
      {"Gast entfernt",
       test::matrix_aus_punkte(fest),
       {36, 15, 23, 30},
       "Die Startmatrix passt nicht zu den Personendaten: 5 Zeilen, aber 4 Personen"},
      {"gleiche Punkte in anderer Reihenfolge",
       {{2, 1, 3}, {2, 0, 3}, {1, 0, 3}, {2, 1, 0}},
       {5, 5, 5, 9},
       ""},
      {"gleiche Punkte werden ungleich",
       test::matrix_aus_punkte({5, 5, 5, 9}),
       {5, 6, 5, 9},
       "Zeile 0" + ungeordnet},
      {"ungleiche Punkte werden gleich",
       test::matrix_aus_punkte({1, 2, 3, 4}),
       {1, 2, 2, 4},
       "Zeile 1" + ungeordnet},
      {"Grenzwerte", test::matrix_aus_punkte({klein, gross, 0}), {klein, gross, 0}, ""},
      {"Grenzwerte vertauscht",
       test::matrix_aus_punkte({klein, gross, 0, -1}),
       {gross, klein, 0, -1},
       "Zeile 0" + ungeordnet},
      {"falsche Form vor falscher Ordnung",
       {{1, 2}, {2}, {0, 1}},
       {0, 10, 20},
       "Zeile 1 der Startmatrix nennt nicht genau alle anderen Personen"},
  };
  // An empty meldung expects the call to return. If it throws instead, its message is compared
  // with the empty string and the case fails. The last case shows shape faults are reported before
  // order faults.
  for (const auto& fall : faelle) {
    try {
      pruefung::startmatrix_folgt_den_punkten(fall.matrix, test::daten_aus_punkte(fall.gelesen));
      EXPECT_EQ(fall.meldung, "") << fall.name << ": angenommen";
    } catch (const Eingabe_fehler& fehler) {
      EXPECT_EQ(std::string(fehler.what()), fall.meldung) << fall.name;
    }
  }
}

}  // namespace
}  // namespace merovalquint
