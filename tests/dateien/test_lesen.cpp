// Every reader of a side file against files the program did not write: a
// reference that XML forbids or that no one defines refuses the whole file
// with its place, and nothing is loaded; whatever is loaded can be saved
// and comes back the same.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Matrix_datei.h"
#include "Optionsdatei.h"
#include "Personen_datei.h"
#include "Testordner_und_meldung.h"
#include "Zeichnung_datei.h"

namespace merovalquint {
namespace {

namespace fs = std::filesystem;

// Joins a fixture name onto the folder given by TESTDATEN.
fs::path testdatei(const std::string& name) { return fs::path(TESTDATEN) / name; }

QString q(const fs::path& pfad) { return QString::fromStdString(pfad.string()); }

// Returns the text of any exception, or "<kein Fehler>" if none is thrown. A reader that wrongly
// succeeds then shows up as a mismatch in EXPECT_EQ rather than an abort.
std::string meldung_von(const std::function<void()>& aufruf) {
  try {
    aufruf();
  } catch (const std::exception& fehler) {
    return fehler.what();
  }
  return "<kein Fehler>";
}

// One case: a label for failure output, the read to run, the fixture file, and the tail of the
// expected message.
struct Feindlich {
  const char* leser;
  std::function<void(const fs::path&)> lesen;
  const char* datei;
  std::string was;  // after "ist kein wohlgeformtes XML-Dokument: "
};

// If the read throws, this checks that no figure was appended before rethrowing. That confirms
// nothing was loaded, and the rethrow lets meldung_von see the message.
void zeichnung_lesen(const fs::path& datei) {
  std::vector<zeichnen::Zeichnungselement> zeichnung;
  try {
    zeichnen::zeichnung_anhaengen(datei, zeichnung);
  } catch (...) {
    EXPECT_TRUE(zeichnung.empty()) << "keine Figur vor dem Fehler geladen";
    throw;
  }
}

// Builds the message tail for a character reference that XML does not allow, with the line and
// column where it stands.
std::string verbotenes_zeichen(const std::string& verweis, int zeile, int spalte) {
  return "der Zeichenverweis \"" + verweis +
         "\" steht für ein Zeichen, das in XML nicht erlaubt ist (Zeile " + std::to_string(zeile) +
         ", Spalte " + std::to_string(spalte) + ")";
}

TEST(Leser, VerweigernWasIhrSchreiberNichtSchreibenKoennte) {
  // The results are discarded; only whether a read throws, and with what text, matters here.
  const auto daten = [](const fs::path& d) { personen::personendatei::daten_lesen(q(d)); };
  const auto namen = [](const fs::path& d) { personen::personendatei::namen_lesen(q(d)); };
  const auto punkte = [](const fs::path& d) { personen::personendatei::punkte_lesen(q(d)); };
  const auto matrix = [](const fs::path& d) { personen::matrixdatei::lesen(q(d)); };
  const auto optionsdatei = [](const fs::path& d) { optionen::optionsdatei_lesen(q(d)); };
  // The same file, read by three readers of the person file, is expected to give the same message
  // every time.
  const std::string uuml = "die Entität \"&uuml;\" ist nicht definiert (Zeile 4, Spalte 29)";
  const std::vector<Feindlich> faelle = {
      {"Personendaten", daten, "personen_unbekannte_entitaet.xml", uuml},
      {"Personennamen", namen, "personen_unbekannte_entitaet.xml", uuml},
      {"Punkte der Startmatrix", punkte, "personen_unbekannte_entitaet.xml", uuml},
      {"Personennamen", namen, "personen_steuerzeichen.xml", verbotenes_zeichen("&#x1B;", 2, 51)},
      {"Matrix", matrix, "matrix_surrogat.xml", verbotenes_zeichen("&#xDC00;", 1, 44)},
      {"Zeichnung", zeichnung_lesen, "zeichnung_steuerzeichen.xml",
       verbotenes_zeichen("&#1;", 4, 147)},
      {"Zeichnung", zeichnung_lesen, "zeichnung_fffe.xml", verbotenes_zeichen("&#xFFFE;", 1, 153)},
      {"Optionen", optionsdatei, "optionen_unbekannte_entitaet.xml",
       "die Entität \"&firma;\" ist nicht definiert (Zeile 3, Spalte 47)"},
      {"Optionen", optionsdatei, "optionen_nullzeichen.xml", verbotenes_zeichen("&#0;", 2, 31)},
  };
  for (const Feindlich& fall : faelle) {
    const fs::path datei = testdatei(fall.datei);
    // The full message quotes the complete fixture path, then the fixed German wording, then the
    // case's tail.
    EXPECT_EQ(
        meldung_von([&] { fall.lesen(datei); }),
        "Die Datei \"" + datei.string() + "\" ist kein wohlgeformtes XML-Dokument: " + fall.was)
        << fall.leser << ", " << fall.datei;
  }
}

// Tabs, line ends and escaped characters as references: read, saved,
// read again, each text is what the file said.
TEST(Leser, GelesenesLaesstSichSpeichernUndKommtGleichZurueck) {
  plattform::test::Temp_ordner ordner;

  std::vector<zeichnen::Zeichnungselement> zeichnung;
  // The fixture holds a tab, a CRLF inside a name, and escaped characters. The name " \t <&> "
  // shows that leading and trailing blanks are kept.
  zeichnen::zeichnung_anhaengen(testdatei("zeichnung_leerraum.xml"), zeichnung);
  ASSERT_EQ(zeichnung.size(), 3u);
  EXPECT_EQ(zeichnung[0].name, "\t");
  EXPECT_EQ(zeichnung[1].name, "Zeile\r\nzwei");
  EXPECT_EQ(zeichnung[2].name, " \t <&> ");
  zeichnen::zeichnung_schreiben(zeichnung, ordner.pfad("Fest_zeichnung.xml"));
  std::vector<zeichnen::Zeichnungselement> wieder;
  // Reading the written file back must give a vector equal in every field to the one first read.
  zeichnen::zeichnung_anhaengen(ordner.pfad("Fest_zeichnung.xml"), wieder);
  EXPECT_EQ(wieder, zeichnung);

  // The result can be empty, so its presence is asserted before it is indexed.
  const auto texte = optionen::optionsdatei_lesen(q(testdatei("optionen_leerraum.xml")));
  ASSERT_TRUE(texte);
  EXPECT_EQ((*texte)[0], QStringLiteral("\t"));
  EXPECT_EQ((*texte)[1], QStringLiteral("\r"));
  EXPECT_EQ((*texte)[2], QStringLiteral("a\tb"));
  EXPECT_EQ((*texte)[3], QStringLiteral("1\r\n2"));
  EXPECT_EQ((*texte)[4], QStringLiteral("über & <unter>"));
  // A text made only of blanks reads back as an empty QString, not as the blanks.
  EXPECT_EQ((*texte)[5], QString()) << "nur Blanks bleiben leer";
  optionen::optionsdatei_schreiben(q(ordner.pfad("Fest_optionen.xml")), *texte);
  // Compares the whole optional result, so the presence of a value and every text must match.
  EXPECT_EQ(optionen::optionsdatei_lesen(q(ordner.pfad("Fest_optionen.xml"))), texte);
}

}  // namespace
}  // namespace merovalquint
