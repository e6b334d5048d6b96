// The fit of a start matrix read from its file to the persons read from
// theirs, checked before a strategy takes the cells for person indexes:
// the message names what does not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pruefung.h"

namespace merovalquint {
namespace {

Personendaten personen(int n) {
  Personendaten daten;
  for (int i = 0; i < n; ++i) {
    daten.nummern.push_back(100 + i);
    daten.punkte.push_back(i * 10);
  }
  return daten;
}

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
  for (const auto& fall : faelle) {
    try {
      pruefung::startmatrix_passt(fall.matrix, personen(fall.personen));
      ADD_FAILURE() << fall.name << ": angenommen";
    } catch (const Eingabe_fehler& fehler) {
      EXPECT_EQ(std::string(fehler.what()), fall.meldung) << fall.name;
    }
  }
}

}  // namespace
}  // namespace merovalquint
