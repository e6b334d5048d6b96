// The matrix file: what the writer puts on disk, what the reader takes
// from it (rows and cells by position only), the errors of a file that is
// not what the writer makes, and a save that fails without harm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Dateigroesse_begrenzt.h"
#include "Matrix_baum.h"
#include "Matrix_datei.h"
#include "Sicher_speichern.h"
#include "Testordner_und_meldung.h"
#include "Umwandlung.h"
#include "Xml_fehler.h"

namespace merovalquint {
namespace {

using plattform::Umwandlungs_fehler;
using plattform::Xml_fehler;
using plattform::test::datei_inhalt;
using plattform::test::meldung_von;
using plattform::test::mit_dateigroesse_hoechstens;
using plattform::test::Temp_ordner;

// Hands a std::filesystem path to the matrix file functions, which take a QString, by way of the
// path's narrow string form.
QString q(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

// Row i names the others, starting after i; odd rows backwards, so that
// no two rows are alike.
Startmatrix gedreht(int n) {
  // Starts with n empty rows, so n = 0 gives an empty matrix and n = 1 gives one row without
  // cells.
  Startmatrix matrix(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto& zeile = matrix[static_cast<std::size_t>(i)];
    // k runs from 1 to n - 1, so (i + k) % n names every index but i exactly once, beginning with
    // i + 1; for n = 3, row 1 is first 2, 0 and then reversed to 0, 2, while row 0 stays 1, 2 and
    // row 2 stays 0, 1.
    for (int k = 1; k < n; ++k) zeile.push_back((i + k) % n);
    if (i % 2 == 1) std::reverse(zeile.begin(), zeile.end());
  }
  return matrix;
}

// Reads through the reader under test; whatever it throws reaches the caller unchanged.
Startmatrix lesen(const std::filesystem::path& datei) {
  return personen::matrixdatei::lesen(q(datei));
}

// The names are sorted so that the comparisons do not depend on the order of the directory; the
// tests use this listing to show that nothing but the matrix file is left in the folder after a
// write.
std::vector<std::string> dateien_in(const Temp_ordner& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(ordner.pfad("")))
    namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The parameter is the number of persons n; the matrix written has n rows of n - 1 cells.
class MatrixRueckweg : public testing::TestWithParam<int> {};

TEST_P(MatrixRueckweg, GeschriebenUndGelesenIstDieselbeMatrix) {
  const int n = GetParam();
  Temp_ordner ordner;
  const auto datei = ordner.pfad("Fest_matrix.xml");
  const Startmatrix matrix = gedreht(n);
  personen::matrixdatei::schreiben(q(datei), n, matrix);
  EXPECT_EQ(lesen(datei), matrix);
  // Any file the writer uses on the way must be gone afterwards, or this listing would hold more
  // than the one name.
  EXPECT_EQ(dateien_in(ordner), std::vector<std::string>{"Fest_matrix.xml"});
}

// Sizes 0 and 1 give an empty root and rows without cells, 12 reaches the two-digit tag Nachbar10,
// and 100 gives a larger file.
INSTANTIATE_TEST_SUITE_P(Groessen, MatrixRueckweg, testing::Values(0, 1, 2, 3, 12, 100));

TEST(MatrixDatei, GenauDieBytesDesFormats) {
  struct Fall {
    int n;
    Startmatrix matrix;
    std::string bytes;
  };
  // Each case pairs n and a matrix with the exact bytes: no declaration, no whitespace, and
  // self-closing tags for an empty root or an empty row; a negative n writes like 0, and a cell of
  // -7 shows that cell values are written as given, not checked against n.
  const std::vector<Fall> faelle = {
      {0, {}, "<StartMatrix/>"},
      {-3, {}, "<StartMatrix/>"},
      {1, {{}}, "<StartMatrix><Person Nummer=\"0\"/></StartMatrix>"},
      {2,
       {{1}, {0}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
       "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>"},
      {3,
       {{2, 1}, {2, 0}, {0, 1}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>2</Nachbar0><Nachbar1>1</Nachbar1></Person>"
       "<Person Nummer=\"1\"><Nachbar0>2</Nachbar0><Nachbar1>0</Nachbar1></Person>"
       "<Person Nummer=\"2\"><Nachbar0>0</Nachbar0><Nachbar1>1</Nachbar1></Person>"
       "</StartMatrix>"},
      // Only n decides the size; what lies beyond is not written.
      {2,
       {{1, 5}, {0, 5}, {9}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
       "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>"},
      {2,
       {{-7}, {0}},
       "<StartMatrix><Person Nummer=\"0\"><Nachbar0>-7</Nachbar0></Person>"
       "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>"},
  };
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  // All cases write to the same file, so each check also shows that a write replaces the whole
  // earlier content.
  for (const auto& fall : faelle) {
    personen::matrixdatei::schreiben(q(datei), fall.n, fall.matrix);
    EXPECT_EQ(datei_inhalt(datei), fall.bytes) << "n = " << fall.n;
  }
}

TEST(MatrixDatei, ZellenTagsZaehlenDezimalBisNachbar10) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  // With 12 persons each row has 11 cells, numbered 0 to 10, so Nachbar11 must not appear and the
  // persons run up to Nummer 11.
  personen::matrixdatei::schreiben(q(datei), 12, gedreht(12));
  const std::string inhalt = datei_inhalt(datei);
  EXPECT_NE(inhalt.find("</Nachbar9><Nachbar10>"), std::string::npos);
  EXPECT_EQ(inhalt.find("Nachbar11"), std::string::npos);
  // Cell numbers are written in plain decimal without leading zeros.
  EXPECT_EQ(inhalt.find("Nachbar09"), std::string::npos);
  EXPECT_NE(inhalt.find("<Person Nummer=\"11\">"), std::string::npos);
}

// The reader goes by position only; it never reads a tag or a "Nummer".
TEST(MatrixDatei, GelesenWirdNachPosition) {
  struct Fall {
    const char* name;
    std::string inhalt;
    Startmatrix erwartet;
  };
  // The cases show that other tag names, a wrong or missing Nummer, whitespace, comments,
  // processing instructions and a declaration are all passed over, that CDATA counts as cell text,
  // and that rows may differ in length.
  const std::vector<Fall> faelle = {
      {"vertauschte Nummern",
       "<StartMatrix><Person Nummer=\"1\"><Nachbar0>1</Nachbar0></Person>"
       "<Person Nummer=\"0\"><Nachbar0>0</Nachbar0></Person></StartMatrix>",
       {{1}, {0}}},
      {"fremde Tags",
       "<StartMatrix><Zeile><Nachbar7>2</Nachbar7><x>1</x></Zeile><Person><b>2</b><a>0</a></Person>"
       "<p Nummer=\"x\"><Nachbar1>0</Nachbar1><Nachbar0>1</Nachbar0></p></StartMatrix>",
       {{2, 1}, {2, 0}, {0, 1}}},
      {"Zwischenraum und Zeilenumbrüche",
       "<?xml version=\"1.0\"?>\n<!-- vorweg -->\n<StartMatrix>\n  <Person Nummer=\"0\">\n"
       "    <Nachbar0>1</Nachbar0>\n  </Person>\r\n\t<Person Nummer=\"1\">\n    "
       "<Nachbar0>0</Nachbar0>\n  </Person>\n</StartMatrix>\n",
       {{1}, {0}}},
      {"ungleich lange Zeilen",
       "<StartMatrix><Person><Nachbar0>4</Nachbar0><Nachbar1>5</Nachbar1><Nachbar2>6</Nachbar2>"
       "</Person><Person/><Person><Nachbar0>1</Nachbar0></Person></StartMatrix>",
       {{4, 5, 6}, {}, {1}}},
      {"negative Zelle und CDATA",
       "<StartMatrix><Person><Nachbar0>-3</Nachbar0><Nachbar1><![CDATA[12]]></Nachbar1></Person>"
       "</StartMatrix>",
       {{-3, 12}}},
      {"Kommentare zwischen Zeilen und Zellen",
       "<StartMatrix><!-- a --><Person><?pi x?><Nachbar0>1</Nachbar0><!-- b --></Person>"
       "</StartMatrix>",
       {{1}}},
      {"leere Wurzel", "<StartMatrix></StartMatrix>", {}},
  };
  // Each case overwrites m.xml in the same folder and reads back the path it returns.
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    EXPECT_EQ(lesen(ordner.schreiben("m.xml", fall.inhalt)), fall.erwartet) << fall.name;
  }
}

// Wraps the cell's text in tiefe nested <a> elements; with 100000 levels the reader must refuse
// the cell with its message instead of reading it.
std::string tief_verschachtelt(int tiefe) {
  std::string zelle;
  for (int i = 0; i < tiefe; ++i) zelle += "<a>";
  zelle += "1";
  for (int i = 0; i < tiefe; ++i) zelle += "</a>";
  return "<StartMatrix><Person><Nachbar0>" + zelle + "</Nachbar0></Person></StartMatrix>";
}

// Each fault gives its German error and no half-read matrix.
TEST(MatrixDatei, FehlerhafteDateien) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::string meldung;  // a leading "*" means: the message ends with the rest
  };
  // 10 * 1024 * 1024 sevens plus the trailing x make the 10485761 characters the message names;
  // the message quotes only a leading stretch of the text followed by an ellipsis.
  const std::string zehn_mb(std::size_t{10} * 1024 * 1024, '7');
  // The bare messages are those of the number conversion, with no file name; 2147483648 is one
  // past the largest 32-bit int, and a leading blank is refused, not skipped.
  const std::vector<Fall> faelle = {
      {"leere Datei", "",
       "*ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 1)"},
      {"abgeschnitten", "<StartMatrix><Person><Nachbar0>1</Nach",
       "*ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag (Zeile "
       "1, Spalte 35)"},
      {"falsche Wurzel", "<Startmatrix><Person><Nachbar0>1</Nachbar0></Person></Startmatrix>",
       "*enthält kein Wurzelelement \"StartMatrix\""},
      {"Text in der Zelle", "<StartMatrix><Person><Nachbar0>x</Nachbar0></Person></StartMatrix>",
       "'x' ist kein gültiger Integerwert"},
      {"leere Zelle",
       "<StartMatrix><Person><Nachbar0>1</Nachbar0><Nachbar1/></Person></StartMatrix>",
       "'' ist kein gültiger Integerwert"},
      {"Leerzeichen in der Zelle",
       "<StartMatrix><Person><Nachbar0> 1</Nachbar0></Person></StartMatrix>",
       "' 1' ist kein gültiger Integerwert"},
      {"zu große Zahl",
       "<StartMatrix><Person><Nachbar0>2147483648</Nachbar0></Person></StartMatrix>",
       "'2147483648' ist kein gültiger Integerwert"},
      {"riesige Zahl",
       "<StartMatrix><Person><Nachbar0>99999999999999999999</Nachbar0></Person></StartMatrix>",
       "'99999999999999999999' ist kein gültiger Integerwert"},
      {"tiefe Verschachtelung", tief_verschachtelt(100000),
       "Element \"Nachbar0\" enthält keinen einzelnen Textknoten"},
      {"zehn Megabyte Text in einer Zelle",
       "<StartMatrix><Person><Nachbar0>" + zehn_mb + "x</Nachbar0></Person></StartMatrix>",
       "'7777777777777777777777777777777777777777…' (10485761 Zeichen) ist kein gültiger "
       "Integerwert"},
      {"Text statt Zeile", "<StartMatrix>5<Person/></StartMatrix>",
       "*enthält Text, wo eine Zeile der Startmatrix stehen muss"},
      {"Text statt Zelle", "<StartMatrix><Person>5</Person></StartMatrix>",
       "*enthält Text, wo eine Zelle der Startmatrix stehen muss"},
  };
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    const auto datei = ordner.schreiben("m.xml", fall.inhalt);
    std::string meldung;
    try {
      // The read must throw; if it returns, the failure is recorded and meldung stays empty, so
      // the checks below fail as well.
      lesen(datei);
      ADD_FAILURE() << fall.name << ": keine Ausnahme";
    } catch (const std::exception& fehler) {
      meldung = fehler.what();
    }
    // Every case has a non-empty message, so front() always has a character to look at.
    if (fall.meldung.front() == '*') {
      EXPECT_TRUE(meldung.ends_with(fall.meldung.substr(1))) << fall.name << ": " << meldung;
      // Messages about the file as a whole begin with the file's path in quotes.
      EXPECT_TRUE(meldung.starts_with("Die Datei \"" + datei.string() + "\"")) << meldung;
    } else {
      EXPECT_EQ(meldung, fall.meldung) << fall.name;
    }
  }
}

// ---- the writer's bytes and the reader's verdicts, as before ----------------

// Whatever the writer is given, it writes the bytes the tree wrote, also
// when the file takes more than one piece.
TEST(MatrixDatei, SchreibtDieBytesDesBaums) {
  // The fixed seed 3 makes the random matrix the same on every run; the distribution covers the
  // whole int32 range, negatives and both limits included.
  std::mt19937 zufall(3);
  std::uniform_int_distribution<std::int32_t> zahl(INT32_MIN, INT32_MAX);
  // 40 rows of 39 cells, the shape the writer expects for n = 40.
  Startmatrix beliebig(40, std::vector<std::int32_t>(39));
  for (auto& zeile : beliebig)
    for (auto& zelle : zeile) zelle = zahl(zufall);
  struct Fall {
    std::int32_t n;
    Startmatrix matrix;
  };
  // Besides the small and random cases, 450 rows of 449 cells make a file large enough to be
  // written in more than one piece.
  const std::vector<Fall> faelle = {
      {0, {}},           {-1, {}},       {1, {{}}},          {2, {{1}, {0}}},
      {12, gedreht(12)}, {40, beliebig}, {450, gedreht(450)}};
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    const auto neu = ordner.pfad("neu.xml");
    const auto alt = ordner.pfad("alt.xml");
    // The writer under test and the tree writer write the same case into two files so that their
    // bytes can be compared whole.
    personen::matrixdatei::schreiben(q(neu), fall.n, fall.matrix);
    matrix_baum::schreiben(q(alt), fall.n, fall.matrix);
    EXPECT_EQ(datei_inhalt(neu), datei_inhalt(alt)) << "n = " << fall.n;
  }
}

// The matrix or the message the tree gives for a file.
std::string ergebnis(const std::function<Startmatrix()>& lesen) {
  try {
    const Startmatrix matrix = lesen();
    std::string text = "Matrix:";
    for (const auto& zeile : matrix) {
      text += " [";
      for (const std::int32_t zelle : zeile) text += std::to_string(zelle) + ",";
      text += "]";
    }
    return text;
  } catch (const std::exception& fehler) {
    return std::string("Fehler: ") + fehler.what();
  }
}

// Writes gedreht(n) through the tree writer and returns the bytes, so the large inputs below are
// in the writer's form.
std::string gross_geschrieben(int n) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  matrix_baum::schreiben(q(datei), n, gedreht(n));
  return datei_inhalt(datei);
}

// Every file is taken or refused as the tree takes or refuses it, with the
// same message: the writer's form, what lies beyond it, and faults, also
// past the first piece of a large file.
TEST(MatrixDatei, LiestUndVerweigertWieDerBaum) {
  const std::string gross = gross_geschrieben(300);  // over two megabytes
  // Dropping the last 14 characters removes exactly "</StartMatrix>", so the file stops right
  // after the last row.
  const std::string ohne_ende = gross.substr(0, gross.size() - 14);
  const std::string zeile = "<Person><Nachbar0>1</Nachbar0></Person>";
  // These cases have no fixed answer: each one must only come out the same from both readers,
  // whether that is a matrix or a message.
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"leer", ""},
      {"nur Zwischenraum", " \n"},
      {"leere Wurzel", "<StartMatrix/>"},
      {"Wurzel mit Attribut", "<StartMatrix a=\"1\"></StartMatrix>"},
      {"Zwischenraum",
       " <StartMatrix >\n <Person Nummer = '0' >\t<Nachbar0 >7</Nachbar0\n>"
       " </Person> </StartMatrix>\n\n"},
      {"Zeilenumbruch CR", "<StartMatrix>\r\n<Person><a>1</a></Person>\r\n</StartMatrix>"},
      {"Zelle mit CR", "<StartMatrix><Person><a>1\r</a></Person></StartMatrix>"},
      {"Zelle mit Leerzeichen", "<StartMatrix><Person><a>1 </a></Person></StartMatrix>"},
      {"Zelle nur Leerzeichen", "<StartMatrix><Person><a> </a></Person></StartMatrix>"},
      {"führende Null", "<StartMatrix><Person><a>007</a></Person></StartMatrix>"},
      {"minus null", "<StartMatrix><Person><a>-0</a></Person></StartMatrix>"},
      {"plus", "<StartMatrix><Person><a>+4</a></Person></StartMatrix>"},
      {"Grenzen",
       "<StartMatrix><Person><a>-2147483648</a><a>2147483647</a></Person>"
       "</StartMatrix>"},
      {"zu klein", "<StartMatrix><Person><a>-2147483649</a></Person></StartMatrix>"},
      {"Zeichenverweis", "<StartMatrix><Person><a>&#x31;&#50;</a></Person></StartMatrix>"},
      {"Entität", "<StartMatrix><Person><a>&amp;</a></Person></StartMatrix>"},
      {"fremde Entität", "<StartMatrix><Person><a>&uuml;</a></Person></StartMatrix>"},
      {"verbotener Zeichenverweis", "<StartMatrix><Person><a>&#1;</a></Person></StartMatrix>"},
      {"nacktes Und", "<StartMatrix><Person><a>1&2</a></Person></StartMatrix>"},
      {"Entität im Attribut", "<StartMatrix><Person Nummer=\"&lt;\"/></StartMatrix>"},
      {"CDATA", "<StartMatrix><Person><a><![CDATA[5]]></a></Person></StartMatrix>"},
      {"Kommentar", "<StartMatrix><!--x--><Person/></StartMatrix>"},
      {"Verarbeitungsanweisung", "<?xml version=\"1.0\"?><StartMatrix/>"},
      {"Dokumenttyp",
       "<!DOCTYPE StartMatrix [<!ENTITY e \"1\">]><StartMatrix><Person><a>&e;"
       "</a></Person></StartMatrix>"},
      {"UTF-8-Signatur", "\xEF\xBB\xBF<StartMatrix><Person><a>1</a></Person></StartMatrix>"},
      {"UTF-16", std::string("\xFF\xFE<\0S\0/\0>\0", 10)},
      {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><StartMatrix/>"},
      {"ungültiges UTF-8", "<StartMatrix><Person><a>\xC3</a></Person></StartMatrix>"},
      {"Steuerzeichen", "<StartMatrix><Person><a>\x01</a></Person></StartMatrix>"},
      {"Umlaut im Tag", "<StartMatrix><Zeile\xC3\xBC/></StartMatrix>"},
      {"Doppelpunkt im Tag", "<StartMatrix><a:b/></StartMatrix>"},
      {"zwei Wurzeln", "<StartMatrix/><StartMatrix/>"},
      {"Text nach der Wurzel", "<StartMatrix/>x"},
      {"andere Wurzel zuerst", "<a/><StartMatrix/>"},
      {"falsches End-Tag", "<StartMatrix><Person></Persn></StartMatrix>"},
      {"Zelle in der Zelle", "<StartMatrix><Person><a><b>1</b></a></Person></StartMatrix>"},
      {"Zelle mit Text und Element", "<StartMatrix><Person><a>1<b/></a></Person></StartMatrix>"},
      {"Text neben Zellen", "<StartMatrix><Person><a>1</a>2</Person></StartMatrix>"},
      {"Text statt Zeile", "<StartMatrix>5<Person/></StartMatrix>"},
      {"Attribut ohne Anführung", "<StartMatrix><Person Nummer=0/></StartMatrix>"},
      {"Attribute ohne Abstand", "<StartMatrix><Person a=\"1\"b=\"2\"/></StartMatrix>"},
      {"doppeltes Attribut", "<StartMatrix><Person a=\"1\" a=\"2\"/></StartMatrix>"},
      {"Größer im Attribut", "<StartMatrix><Person a=\"1>2\"/></StartMatrix>"},
      {"Leerzeichen nach <", "<StartMatrix>< Person/></StartMatrix>"},
      {"Schrägstrich allein", "<StartMatrix><Person / ></StartMatrix>"},
      {"groß", gross},
      {"groß ohne Wurzelende", ohne_ende},
      {"groß, mitten im Tag abgeschnitten", gross.substr(0, (std::size_t{1} << 20) + 3)},
      {"groß mit Kommentar am Ende", gross + "<!-- -->"},
      {"groß mit Text in der letzten Zelle",
       ohne_ende.substr(0, ohne_ende.size() - 32) + "<a>x</a></Person></StartMatrix>"},
      {"lange Zeile ohne Nachbarn",
       "<StartMatrix>" + std::string(3 << 20, ' ') + zeile + "</StartMatrix>"},
      {"langer Name", "<StartMatrix><" + std::string(100000, 'P') + "/></StartMatrix>"},
  };
  Temp_ordner ordner;
  for (const auto& [name, inhalt] : faelle) {
    // Both readers read the very same file, rewritten for each case.
    const QString datei = q(ordner.schreiben("m.xml", inhalt));
    EXPECT_EQ(ergebnis([&] { return personen::matrixdatei::lesen(datei); }),
              ergebnis([&] { return matrix_baum::lesen(datei); }))
        << name;
  }
}

// A file whose matrix could never fit into memory is refused before it is
// read: the first row says how many rows the writer would have written.
TEST(MatrixDatei, UnmoeglichGrosseMatrixWirdVorDemLesenAbgewiesen) {
  // The physical memory in bytes, taken as the number of pages times the page size.
  const std::uint64_t speicher = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                                 static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  // Rows of this many cells need more than all of the memory together.
  std::size_t zellen = 1000;
  while (static_cast<std::uint64_t>(zellen) * zellen * 4 <= speicher) zellen *= 2;
  // With 16 GiB of memory the loop above stops at 128000 cells, since 64000 * 64000 * 4 bytes
  // still fit and 128000 * 128000 * 4 do not; at 8 bytes per "<a>1</a>" that first row is about 1
  // MB.
  std::string erste_zeile = "<StartMatrix><Person>";
  for (std::size_t k = 0; k < zellen; ++k) erste_zeile += "<a>1</a>";
  erste_zeile += "</Person>";
  Temp_ordner ordner;
  // Rows enough to be those the first one stands for: the file is sparse.
  const auto datei = ordner.schreiben("m.xml", erste_zeile + "<Person>");
  // resize_file pads the file with zero bytes up to this length; the expected message speaks of
  // zellen + 1 rows, one more than the cells per row, as n persons give n rows of n - 1 cells.
  std::filesystem::resize_file(datei, (std::uintmax_t{zellen} + 1) * (8 * zellen + 4));
  // The read must fail with an Xml_fehler; only its message is kept.
  const std::string meldung = meldung_von<Xml_fehler>([&] { lesen(datei); });
  EXPECT_TRUE(meldung.starts_with("Die Datei \"" + datei.string() + "\" ist zu groß: Eine " +
                                  "Startmatrix von " + std::to_string(zellen + 1) +
                                  " Zeilen mit je " + std::to_string(zellen) + " Zellen bräuchte "))
      << meldung;
  // speicher >> 20 is the memory in MiB, which the message gives as "MB".
  EXPECT_TRUE(meldung.ends_with(" MB Arbeitsspeicher, der Rechner hat " +
                                std::to_string(speicher >> 20) + " MB"))
      << meldung;

  // The same first row alone is one row, and is read.
  const auto eine = ordner.schreiben("eine.xml", erste_zeile + "</StartMatrix>");
  // The same row without the padding is read in full, so the refusal above comes from the file's
  // size and not from the row itself.
  EXPECT_EQ(lesen(eine), Startmatrix(1, std::vector<std::int32_t>(zellen, 1)));
}

// A file beyond the writer's form is read through the tree, which needs
// many times its size; one whose tree could not fit is refused unread.
TEST(MatrixDatei, ZuGrosseFremdeDateiWirdVorDemLesenAbgewiesen) {
  const std::uint64_t speicher = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                                 static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  Temp_ordner ordner;
  // A comment alone is not in the writer's form, so the reader would have to build the tree;
  // padded to a sixteenth of the memory, that tree is refused before reading, and only the start
  // of the message is checked because the amount it names is the reader's own estimate.
  const auto datei = ordner.schreiben("m.xml", "<!-- von Hand -->");
  std::filesystem::resize_file(datei, speicher / 16);
  const std::string meldung = meldung_von<Xml_fehler>([&] { lesen(datei); });
  EXPECT_TRUE(meldung.starts_with("Die Datei \"" + datei.string() +
                                  "\" ist zu groß: Sie zu lesen bräuchte "))
      << meldung;
}

TEST(MatrixDatei, FehlendeDateiIstEinLadefehler) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("fehlt.xml");
  // A missing file is reported as not found, not as a file that fails to parse.
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { lesen(datei); }),
            "Die Datei \"" + datei.string() + "\" wurde nicht gefunden");
}

// A save that fails leaves the earlier matrix and no half-written file
// behind; the message names the matrix file.
class SpeichernScheitert : public testing::Test {
 protected:
  Temp_ordner ordner;
  // datei is built from ordner, so ordner has to stay declared before it: members are initialised
  // in the order they are declared.
  std::filesystem::path datei = ordner.pfad("Fest_matrix.xml");
  const std::string alt = "<StartMatrix><Person Nummer=\"0\"/></StartMatrix>";

  // Each test starts with a saved one-person matrix that a failed save must leave as it was.
  void SetUp() override { ordner.schreiben("Fest_matrix.xml", alt); }

  // Checks the full message with its reason, the old bytes, and that no temporary file is left in
  // the folder.
  void bleibt_wie_es_war(const std::string& meldung, const std::string& grund) {
    EXPECT_EQ(meldung,
              "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden: " + grund);
    EXPECT_EQ(datei_inhalt(datei), alt);
    EXPECT_EQ(dateien_in(ordner), std::vector<std::string>{"Fest_matrix.xml"});
  }
};

// The file system refuses the write halfway through.
TEST_F(SpeichernScheitert, BeimSchreiben) {
  // Within this call no file may grow past 4096 bytes, and a matrix of 100 persons is far larger,
  // so the write fails partway through.
  const std::string meldung = mit_dateigroesse_hoechstens(4096, [&] {
    return meldung_von<plattform::Speicher_fehler>(
        [&] { personen::matrixdatei::schreiben(q(datei), 100, gedreht(100)); });
  });
  bleibt_wie_es_war(meldung, "Die Datei ist zu groß");
}

TEST_F(SpeichernScheitert, OrdnerOhneSchreibrecht) {
  // Root is not held back by the missing write bit, so the test would not fail the save.
  if (geteuid() == 0) GTEST_SKIP() << "als root greift der Schreibschutz nicht";
  // Without write permission on the folder no file can be created in it, and so nothing can be
  // saved.
  std::filesystem::permissions(ordner.pfad(""), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const std::string meldung = meldung_von<plattform::Speicher_fehler>([&] {
    personen::matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
  });
  // Write permission is given back right after the call, so the folder can be removed after the
  // test.
  std::filesystem::permissions(ordner.pfad(""), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  bleibt_wie_es_war(meldung, "Keine Berechtigung");
}

TEST_F(SpeichernScheitert, ZuKleineMatrixWirdNichtGeschrieben) {
  // For n = 3 the first matrix has too few rows and the second has a row of one cell where two are
  // needed; both must be refused with the old file left untouched.
  for (const Startmatrix& matrix : {Startmatrix{{1}}, Startmatrix{{1, 2}, {0}, {0, 1}}}) {
    EXPECT_THROW(personen::matrixdatei::schreiben(q(datei), 3, matrix), std::invalid_argument);
    EXPECT_EQ(datei_inhalt(datei), alt);
  }
}

TEST(MatrixDatei, FehlenderOrdnerWirdGemeldet) {
  Temp_ordner ordner;
  // The subfolder "nicht" does not exist, so the file cannot be created at all.
  const auto datei = ordner.pfad("nicht/da_matrix.xml");
  EXPECT_EQ(meldung_von<plattform::Speicher_fehler>([&] {
              personen::matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
            }),
            "Die Datei \"" + datei.string() +
                "\" konnte nicht gespeichert werden: Die Datei oder der Ordner existiert nicht");
}

TEST(MatrixDatei, ErsetzteDateiBehaeltIhreRechte) {
  Temp_ordner ordner;
  const auto datei = ordner.schreiben("m.xml", "alt");
  // Owner read and write plus group write is not a mode a new file would usually get, so keeping
  // it shows that the replacement takes over the old file's permissions.
  std::filesystem::permissions(datei, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_write |
                                          std::filesystem::perms::group_write);
  personen::matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
  // Reading back first shows that the new matrix really replaced "alt" before its permissions are
  // checked.
  EXPECT_EQ(lesen(datei), (Startmatrix{{1}, {0}}));
  EXPECT_EQ(std::filesystem::status(datei).permissions(), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write |
                                                              std::filesystem::perms::group_write);
}

TEST(MatrixDatei, NeueDateiIstFuerAlleLesbar) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("m.xml");
  // No file exists at this path beforehand, so the permissions are those the writer gives a new
  // file.
  personen::matrixdatei::schreiben(q(datei), 2, {{1}, {0}});
  const auto rechte = std::filesystem::status(datei).permissions();
  EXPECT_NE(rechte & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

}  // namespace
}  // namespace merovalquint
