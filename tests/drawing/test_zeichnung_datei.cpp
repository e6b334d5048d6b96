// The drawing file: its name, what the writer puts in it, what the reader
// accepts and how it fails, and the limits that keep a file from someone
// else from taking the program down.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Datei.h"
#include "Locale_wechsel.h"
#include "Xml_dokument.h"
#include "Zeichnung_baum.h"
#include "Zeichnung_datei.h"

namespace merovalquint {
namespace {

namespace fs = std::filesystem;

// The lowest and highest int32 values. The round trips use them to show that every field crosses
// the file unchanged over its whole range, and the number table uses them to show where StrToInt
// stops accepting.
constexpr std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t groesste = std::numeric_limits<std::int32_t>::max();

// Names must not depend on the locale; the tests that show it switch it.
using merovalquint::test::Locale;

// Builds one figure with every field set, in the same order as the eight children the writer puts
// out after the Figur attribute. The name is taken by value and moved into place, so a literal
// costs one copy.
zeichnen::Zeichnungselement figur_aus(std::int32_t figur, std::int32_t sx, std::int32_t sy,
                                      std::int32_t ex, std::int32_t ey, std::int32_t ebene,
                                      std::int32_t dick, std::int32_t nummer,
                                      std::string name = {}) {
  zeichnen::Zeichnungselement e;
  e.figur = figur;
  e.startx = sx;
  e.starty = sy;
  e.endx = ex;
  e.endy = ey;
  e.ebene = ebene;
  e.dick = dick;
  e.nummer = nummer;
  e.name = std::move(name);
  return e;
}

// Builds the text of one figure with fixed coordinates 1, 2, 3, 4, layer 1 and number 0. The
// attribute text goes in right after the tag name, so it must start with a space; an empty one
// gives an element with no Figur attribute at all. The width and name go in unescaped, so a test
// can put markup such as "<b>4</b>" or a CDATA section into them.
std::string element_xml(const std::string& figur_attribut, const std::string& dick = "1",
                        const std::string& name = "") {
  return "<element" + figur_attribut +
         "><startx>1</startx><starty>2</starty><endx>3</endx><endy>4</endy><ebene>1</ebene>"
         "<dick>" +
         dick + "</dick><nummer>0</nummer><name>" + name + "</name></element>";
}

// With its defaults this reads back as figur_aus(1, 1, 2, 3, 4, 1, 1, 0), the `standard` of the
// reader cases.
std::string figur_xml(const std::string& dick = "1") { return element_xml(" Figur=\"1\"", dick); }

// Wraps finished element texts in the root the reader asks for. An empty string gives a root with
// no figures.
std::string zeichnung_xml(const std::string& kinder) {
  return "<Zeichnung>" + kinder + "</Zeichnung>";
}

// Each test gets a temporary folder of its own for every file it makes. It also holds a C.UTF-8
// locale for the test's lifetime. The folder is declared first, so it is built before the locale
// and removed after it.
class ZeichnungDatei : public ::testing::Test {
 protected:
  QTemporaryDir ordner_;
  Locale utf8_{"C.UTF-8"};

  // The folder path is turned into a std::string with toStdString, which yields UTF-8.
  fs::path pfad(const std::string& name) const {
    return fs::path(ordner_.path().toStdString()) / name;
  }

  // Writes the bytes exactly as given: binary mode, so nothing translates line ends, and trunc, so
  // an earlier file of that name is replaced. The stream is destroyed as the function returns, so
  // the file is complete before the caller reads it. The default name ends in _zeichnung.xml, like
  // the names zeichnung_dateiname makes.
  fs::path schreiben(const std::string& inhalt, const std::string& name = "F_zeichnung.xml") const {
    fs::path datei = pfad(name);
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
    return datei;
  }

  // Reads every byte of the file. A file that cannot be opened gives an empty string.
  static std::string inhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }

  // The message of the failed read.
  static std::string lesefehler(const fs::path& datei,
                                std::vector<zeichnen::Zeichnungselement>& ziel) {
    // Only the message is returned. A read that succeeds gives "<kein Fehler>", so a test that
    // expects a message fails visibly. The target is passed by reference so the caller can check
    // afterwards that nothing was appended.
    try {
      zeichnen::zeichnung_anhaengen(datei, ziel);
    } catch (const std::exception& fehler) {
      return fehler.what();
    }
    return "<kein Fehler>";
  }

  // Starts from an empty list, so the result holds only the file's figures. A failed read throws
  // out of here and fails the test.
  static std::vector<zeichnen::Zeichnungselement> lesen(const fs::path& datei) {
    std::vector<zeichnen::Zeichnungselement> ziel;
    zeichnen::zeichnung_anhaengen(datei, ziel);
    return ziel;
  }
};

// ---- file name ---------------------------------------------------------------

TEST_F(ZeichnungDatei, DateinameIstBasisMitEndung) {
  // The suffix is added to the base as it stands. The backslashes stay characters of one name, and
  // an empty base gives the suffix alone.
  EXPECT_EQ(zeichnen::zeichnung_dateiname(QStringLiteral("D:\\Feste\\Sommer")),
            fs::path("D:\\Feste\\Sommer_zeichnung.xml"));
  EXPECT_EQ(zeichnen::zeichnung_dateiname(QString()), fs::path("_zeichnung.xml"));
  EXPECT_EQ(zeichnen::zeichnung_dateiname(QStringLiteral("/Fäste/Größe")),
            fs::path("/Fäste/Größe_zeichnung.xml"));
}

// File names are UTF-8 whatever the locale: a drawing saved in one locale
// is found in another.
TEST_F(ZeichnungDatei, DateinameIstInJederLocaleDerselbe) {
  // One plain ASCII locale and one UTF-8 locale. The expected path spells the umlaut as its two
  // UTF-8 bytes, so the comparison is byte for byte.
  for (const char* name : {"C", "C.UTF-8"}) {
    // Lives for one pass of the loop only, so each name is checked under its own locale.
    Locale locale(name);
    EXPECT_EQ(zeichnen::zeichnung_dateiname(QStringLiteral("/Feste/Gartenfest Müller")),
              fs::path("/Feste/Gartenfest M\xC3\xBCller_zeichnung.xml"))
        << name;
  }
}

// Every candidate carries the _zeichnung.xml suffix, so only the kind of directory entry differs:
// a regular file, a folder, a FIFO, a link to the file and a link to nothing.
TEST_F(ZeichnungDatei, NurEineGewoehnlicheDateiGiltAlsVorhanden) {
  const fs::path datei = schreiben(zeichnung_xml(""));
  fs::create_directory(pfad("Ordner_zeichnung.xml"));
  // mkfifo returns 0 on success. An ASSERT stops the test here if the FIFO cannot be made, rather
  // than checking a name that does not exist.
  ASSERT_EQ(::mkfifo(pfad("Rohr_zeichnung.xml").c_str(), 0600), 0);
  fs::create_symlink(datei, pfad("Verweis_zeichnung.xml"));
  fs::create_symlink(pfad("nichts"), pfad("Leer_zeichnung.xml"));

  EXPECT_TRUE(plattform::datei_vorhanden(datei));
  // A link is followed: one that leads to a regular file counts as present.
  EXPECT_TRUE(plattform::datei_vorhanden(pfad("Verweis_zeichnung.xml")));
  EXPECT_FALSE(plattform::datei_vorhanden(pfad("fehlt_zeichnung.xml")));
  EXPECT_FALSE(plattform::datei_vorhanden(pfad("Ordner_zeichnung.xml")));
  EXPECT_FALSE(plattform::datei_vorhanden(pfad("Rohr_zeichnung.xml")));
  // A link whose target is missing does not count.
  EXPECT_FALSE(plattform::datei_vorhanden(pfad("Leer_zeichnung.xml")));
}

// ---- writer ------------------------------------------------------------------

TEST_F(ZeichnungDatei, SchreibtJedeFigurMitAttributUndAchtKindernInFesterFolge) {
  // A kind beyond the usual ones, negative coordinates, a negative layer, a nonzero number and a
  // name with a non-ASCII letter all have to come out as plain text.
  const std::vector<zeichnen::Zeichnungselement> zeichnung = {
      figur_aus(2, 10, 20, 110, 70, 1, 3, 0),
      figur_aus(0, -5, -6, -7, -8, 1, 8, 0),
      figur_aus(9, 1, 2, 3, 4, -3, 0, 77, "Tür"),
  };
  const fs::path datei = pfad("F_zeichnung.xml");
  zeichnen::zeichnung_schreiben(zeichnung, datei);

  const std::string bytes = inhalt(datei);
  // The output has no XML declaration and no line feed, so everything is written on one line.
  EXPECT_FALSE(bytes.starts_with("<?xml")) << bytes;
  EXPECT_EQ(bytes.find('\n'), std::string::npos) << "nichts eingerückt: " << bytes;

  // Parses the written file with the XML document class, to check its structure apart from the
  // drawing reader.
  plattform::Xml_dokument dokument;
  dokument.laden(datei);
  const auto wurzel = dokument.wurzel("Zeichnung");
  ASSERT_EQ(wurzel.anzahl_kinder(), 3u);
  // The expected text of each child, in writing order. An empty name must appear as an empty text.
  const std::vector<std::vector<std::string>> texte = {
      {"10", "20", "110", "70", "1", "3", "0", ""},
      {"-5", "-6", "-7", "-8", "1", "8", "0", ""},
      {"1", "2", "3", "4", "-3", "0", "77", "Tür"},
  };
  const std::vector<std::string> figuren = {"2", "0", "9"};
  const std::vector<std::string> namen = {"startx", "starty", "endx",   "endy",
                                          "ebene",  "dick",   "nummer", "name"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto element = wurzel.kind(i);
    EXPECT_EQ(element.name(), "element");
    EXPECT_EQ(element.attribut("Figur"), figuren[i]);
    // Exactly eight children, checked by name and text at each position, so both their order and
    // their count are fixed.
    ASSERT_EQ(element.anzahl_kinder(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(element.kind(k).name(), namen[k]);
      EXPECT_EQ(element.kind(k).text(), texte[i][k]);
    }
  }
}

TEST_F(ZeichnungDatei, LeereZeichnungErsetztDieDateiDurchDieLeereWurzel) {
  // Starts from a file that holds two figures, so the test shows that an empty drawing replaces it
  // instead of leaving it as it was.
  const fs::path datei = schreiben(zeichnung_xml(figur_xml() + figur_xml()));
  zeichnen::zeichnung_schreiben({}, datei);
  EXPECT_TRUE(lesen(datei).empty());
  plattform::Xml_dokument dokument;
  dokument.laden(datei);
  EXPECT_EQ(dokument.wurzel("Zeichnung").anzahl_kinder(), 0u);
}

TEST_F(ZeichnungDatei, ZweimalGespeichertGibtDieselbenBytes) {
  // A name with the characters XML must escape. Two saves must give identical bytes, so the output
  // depends only on the figures.
  const std::vector<zeichnen::Zeichnungselement> zeichnung = {
      figur_aus(1, 1, 2, 3, 4, 1, 2, 0, "a&b<c>")};
  zeichnen::zeichnung_schreiben(zeichnung, pfad("a.xml"));
  zeichnen::zeichnung_schreiben(zeichnung, pfad("b.xml"));
  EXPECT_EQ(inhalt(pfad("a.xml")), inhalt(pfad("b.xml")));
}

TEST_F(ZeichnungDatei, RundreiseGibtDieselbenFigurenInDerselbenFolge) {
  // Every field at an int32 extreme, a negative kind and an unknown kind 77, and names with
  // padding, umlauts and markup characters must all return equal and in order.
  const std::vector<zeichnen::Zeichnungselement> zeichnung = {
      figur_aus(1, 0, 0, 0, 0, 1, 1, 0),
      figur_aus(0, -10, -20, -30, -40, 1, 8, 0),
      figur_aus(2, kleinste, groesste, groesste, kleinste, kleinste, groesste, kleinste),
      figur_aus(-1, 5, 6, 7, 8, 0, -4, 12, "Grüße an Ödön"),
      figur_aus(77, 5, 6, 7, 8, 2, 0, 1, " Leer  zeichen "),
      figur_aus(1, 5, 6, 7, 8, 2, 0, 1, "<&>\"'"),
  };
  const fs::path datei = pfad("F_zeichnung.xml");
  zeichnen::zeichnung_schreiben(zeichnung, datei);
  EXPECT_EQ(lesen(datei), zeichnung);

  // Reading appends behind what the list holds; twice gives every figure twice.
  std::vector<zeichnen::Zeichnungselement> ziel = {figur_aus(1, 9, 9, 9, 9, 1, 1, 0)};
  zeichnen::zeichnung_anhaengen(datei, ziel);
  zeichnen::zeichnung_anhaengen(datei, ziel);
  ASSERT_EQ(ziel.size(), 1 + 2 * zeichnung.size());
  EXPECT_EQ(ziel.front(), figur_aus(1, 9, 9, 9, 9, 1, 1, 0));
  EXPECT_TRUE(std::equal(zeichnung.begin(), zeichnung.end(), ziel.begin() + 1));
  EXPECT_TRUE(std::equal(zeichnung.begin(), zeichnung.end(), ziel.begin() + 1 + 6));
}

// The parser would make a line feed of a written carriage return and drop
// a name of white space alone.
TEST_F(ZeichnungDatei, NamenMitTabsUndZeilenendenKommenUnveraendertZurueck) {
  std::vector<zeichnen::Zeichnungselement> zeichnung;
  for (const char* name :
       {"\t", "\r", "\r\n", "\n", " \t ", "a\tb", "Zeile 1\r\nZeile 2", "\t\t"}) {
    zeichnung.push_back(figur_aus(1, 1, 2, 3, 4, 1, 1, 0, name));
  }
  const fs::path datei = pfad("F_zeichnung.xml");
  zeichnen::zeichnung_schreiben(zeichnung, datei);
  EXPECT_EQ(lesen(datei), zeichnung);
}

// The size that decides whether a loaded file could be saved again is
// counted, not written: it must be the size the writer writes.
TEST_F(ZeichnungDatei, GezaehlteGroesseIstDieGeschriebene) {
  // An empty drawing, an all-zero figure, and extremes plus names that need escaping. For each,
  // the counted size must equal the written file's size exactly.
  const std::vector<std::vector<zeichnen::Zeichnungselement>> zeichnungen = {
      {},
      {figur_aus(0, 0, 0, 0, 0, 0, 0, 0)},
      {figur_aus(2, kleinste, groesste, -1, 10, kleinste, groesste, 123456),
       figur_aus(-7, 5, 6, 7, 8, 0, -4, 12, "Grüße an Ödön <&> \"'"),
       figur_aus(1, 1, 1, 1, 1, 1, 1, 1, "\t\r\n x\ty")},
  };
  const fs::path datei = pfad("F_zeichnung.xml");
  for (const auto& zeichnung : zeichnungen) {
    zeichnen::zeichnung_schreiben(zeichnung, datei);
    EXPECT_EQ(zeichnen::zeichnung_groesse(zeichnung), fs::file_size(datei)) << zeichnung.size();
  }
}

TEST_F(ZeichnungDatei, NamenKommenInJederLocaleUnveraendert) {
  // The file holds the name as UTF-8. It is read under the plain C locale, and the bytes must
  // arrive unchanged.
  const fs::path datei = schreiben(zeichnung_xml(element_xml(" Figur=\"1\"", "1", "Grüße")));
  Locale ascii("C");
  ASSERT_EQ(lesen(datei).size(), 1u);
  EXPECT_EQ(lesen(datei).front().name, "Grüße");
}

TEST_F(ZeichnungDatei, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen) {
  const std::vector<zeichnen::Zeichnungselement> neu = {figur_aus(1, 1, 1, 1, 1, 1, 1, 0)};
  // A folder under the file's name: the new file cannot be put in place.
  fs::create_directory(pfad("Ordner_zeichnung.xml"));
  // The target path is a folder, so the save must throw and the folder must still be there
  // afterwards.
  EXPECT_ANY_THROW(zeichnen::zeichnung_schreiben(neu, pfad("Ordner_zeichnung.xml")));
  EXPECT_TRUE(fs::is_directory(pfad("Ordner_zeichnung.xml")));

  try {
    // The parent folder does not exist. The message gives the full path and a readable reason.
    zeichnen::zeichnung_schreiben(neu, pfad("fehlt/F_zeichnung.xml"));
    ADD_FAILURE() << "kein Fehler";
  } catch (const zeichnen::Zeichnung_fehler& fehler) {
    EXPECT_EQ(fehler.what(), "Die Datei \"" + pfad("fehlt/F_zeichnung.xml").string() +
                                 "\" konnte nicht gespeichert werden: Die Datei oder der Ordner "
                                 "existiert nicht");
  }

  // Too many figures: refused before the disk is touched.
  const std::string alt = zeichnung_xml(figur_xml("3"));
  const fs::path datei = schreiben(alt);
  // One more than the limit, using default-built figures. The message shows this as 100001 against
  // 100000.
  const std::vector<zeichnen::Zeichnungselement> zu_viele(zeichnen::hoechstzahl_figuren + 1);
  try {
    zeichnen::zeichnung_schreiben(zu_viele, datei);
    ADD_FAILURE() << "kein Fehler";
  } catch (const zeichnen::Zeichnung_fehler& fehler) {
    EXPECT_STREQ(fehler.what(), "Die Zeichnung hat 100001 Figuren, erlaubt sind höchstens 100000");
  }
  // The earlier file keeps its bytes. The check of the folder counts files only, so the folder
  // made above is not counted; exactly one file means no temporary file was left beside it.
  EXPECT_EQ(inhalt(datei), alt);
  EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files).size(), 1) << "keine Reste daneben";
}

// Also for root, whom the system would let write it.
TEST_F(ZeichnungDatei, SchreibgeschuetzteDateiBleibtUnveraendert) {
  const std::string alt = zeichnung_xml(figur_xml("3"));
  const fs::path datei = schreiben(alt);
  // Without perm_options, fs::permissions replaces every bit, so the file is left with owner read
  // only.
  fs::permissions(datei, fs::perms::owner_read);
  try {
    zeichnen::zeichnung_schreiben({}, datei);
    ADD_FAILURE() << "kein Fehler";
  } catch (const zeichnen::Zeichnung_fehler& fehler) {
    EXPECT_EQ(fehler.what(), "Die Datei \"" + datei.string() +
                                 "\" konnte nicht gespeichert werden: Die Datei ist "
                                 "schreibgeschützt");
  }
  // The refused save must leave the old bytes in place.
  EXPECT_EQ(inhalt(datei), alt);
}

// ---- reader: what it accepts ---------------------------------------------------

struct Lesbar {
  // A name for the case, shown through SCOPED_TRACE.
  const char* fall;
  std::string xml;
  zeichnen::Zeichnungselement erwartet;
};

// Each case is written to the same default file name, replacing the one before, and must give
// exactly one figure.
TEST_F(ZeichnungDatei, LiestKinderNachNamenUndJedesWurzelkindAlsFigur) {
  const zeichnen::Zeichnungselement standard = figur_aus(1, 1, 2, 3, 4, 1, 1, 0);
  // In "fremde Kinder und Attribute", startx holds 1, then Startx holds 99, then startx again
  // holds 50. The expected startx is 1, so names are matched with case, and only the first child
  // of a name counts. In "anderes Tag", the substring drops "<element" and "</element>", so the
  // figure's tag name is never checked.
  const std::vector<Lesbar> faelle = {
      {"wie geschrieben", zeichnung_xml(figur_xml()), standard},
      {"andere Reihenfolge",
       zeichnung_xml("<element Figur=\"1\"><name/><nummer>0</nummer><dick>1</dick><ebene>1</ebene>"
                     "<endy>4</endy><endx>3</endx><starty>2</starty><startx>1</startx></element>"),
       standard},
      {"fremde Kinder und Attribute",
       zeichnung_xml("<element farbe=\"rot\" Figur=\"1\"><startx>1</startx><Startx>99</Startx>"
                     "<starty>2</starty><x/><endx>3</endx><endy>4</endy><ebene>1</ebene>"
                     "<dick>1</dick><nummer>0</nummer><name></name><startx>50</startx></element>"),
       standard},
      {"anderes Tag",
       zeichnung_xml("<Kreis" + figur_xml().substr(8, figur_xml().size() - 18) + "</Kreis>"),
       standard},
      {"eingerückt mit Deklaration und Kommentar",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Bild -->\n<Zeichnung>\n  " + figur_xml() +
           "\n</Zeichnung>\n",
       standard},
      {"Name als CDATA", zeichnung_xml(element_xml(" Figur=\"1\"", "1", "<![CDATA[a<b]]>")),
       figur_aus(1, 1, 2, 3, 4, 1, 1, 0, "a<b")},
      {"Figur außerhalb der Arten", zeichnung_xml(element_xml(" Figur=\"-7\"", "0")),
       figur_aus(-7, 1, 2, 3, 4, 1, 0, 0)},
      {"Figur hexadezimal mit Leerzeichen", zeichnung_xml(element_xml(" Figur=\"  $2\"")),
       figur_aus(2, 1, 2, 3, 4, 1, 1, 0)},
  };
  for (const Lesbar& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    const auto gelesen = lesen(schreiben(fall.xml));
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen.front(), fall.erwartet);
  }
}

TEST_F(ZeichnungDatei, LeereWurzelHaengtNichtsAn) {
  // A figure already in the list must survive a root with no children.
  std::vector<zeichnen::Zeichnungselement> ziel = {figur_aus(1, 9, 9, 9, 9, 1, 1, 0)};
  zeichnen::zeichnung_anhaengen(schreiben("<Zeichnung/>"), ziel);
  EXPECT_EQ(ziel.size(), 1u);
}

struct Zahltext {
  const char* text;
  // Used only when `fehler` is empty.
  std::int32_t wert;  // when `fehler` is empty
  const char* fehler;
};

// The integer texts follow the class library's StrToInt, not the strict
// conversion of the persons file.
TEST_F(ZeichnungDatei, ZahlenNachDenRegelnVonStrToInt) {
  // Each text is read as the width. Leading spaces, a sign, leading zeros and the hex prefixes $,
  // x and 0x are accepted; trailing characters are not. A hex value wraps into the negatives:
  // 0xFFFFFFFF reads as -1, while the decimal 2147483648 is refused.
  const std::vector<Zahltext> faelle = {
      {"5", 5, ""},
      {"   5", 5, ""},
      {"+7", 7, ""},
      {"-0", 0, ""},
      {"-12", -12, ""},
      {"007", 7, ""},
      {"$1F", 31, ""},
      {"x1f", 31, ""},
      {"X1F", 31, ""},
      {"0x1F", 31, ""},
      {"0X1f", 31, ""},
      {"0x7FFFFFFF", groesste, ""},
      {"0xFFFFFFFF", -1, ""},
      {"$80000000", kleinste, ""},
      {"2147483647", groesste, ""},
      {"-2147483648", kleinste, ""},
      {"2147483648", 0, "'2147483648' ist kein gültiger Integerwert"},
      {"-2147483649", 0, "'-2147483649' ist kein gültiger Integerwert"},
      {"0x100000000", 0, "'0x100000000' ist kein gültiger Integerwert"},
      {"99999999999999999999999999", 0,
       "'99999999999999999999999999' ist kein gültiger Integerwert"},
      {"", 0, "'' ist kein gültiger Integerwert"},
      // White space alone is no text node: the element reads as empty.
      {" ", 0, "'' ist kein gültiger Integerwert"},
      {"5 ", 0, "'5 ' ist kein gültiger Integerwert"},
      {"5x", 0, "'5x' ist kein gültiger Integerwert"},
      {"1e3", 0, "'1e3' ist kein gültiger Integerwert"},
      {"abc", 0, "'abc' ist kein gültiger Integerwert"},
      {"$", 0, "'$' ist kein gültiger Integerwert"},
      {"--1", 0, "'--1' ist kein gültiger Integerwert"},
  };
  for (const Zahltext& fall : faelle) {
    SCOPED_TRACE(fall.text);
    const fs::path datei = schreiben(zeichnung_xml(figur_xml(fall.text)));
    std::vector<zeichnen::Zeichnungselement> ziel;
    // An empty C string marks a case that must succeed. Otherwise the whole message is compared,
    // and the list must stay empty.
    if (*fall.fehler == '\0') {
      zeichnen::zeichnung_anhaengen(datei, ziel);
      ASSERT_EQ(ziel.size(), 1u);
      EXPECT_EQ(ziel.front().dick, fall.wert);
    } else {
      EXPECT_EQ(lesefehler(datei, ziel), fall.fehler);
      EXPECT_TRUE(ziel.empty());
    }
  }
}

// ---- reader: how it fails --------------------------------------------------------

struct Lesefehler {
  const char* fall;
  std::string xml;
  // Set when the end of the message comes from the XML parser and is not fixed.
  std::string meldung;  // the whole message, or its start when `nur_anfang`
  bool nur_anfang = false;
};

// A fault anywhere appends none of the figures, also not those before it.
TEST_F(ZeichnungDatei, FehlerNenntDieUrsacheUndHaengtNichtsAn) {
  const std::string f = figur_xml();
  // The message the reader gives when the Figur attribute is missing, or when text stands between
  // the figures.
  const std::string variante =
      "Variante des Typs (Null) konnte nicht in Typ (OleStr) konvertiert werden";
  // Figures are counted from 1. In "Kind fehlt", the second element lacks ebene, so the message
  // names Figur 2.
  const std::vector<Lesefehler> faelle = {
      {"kein wohlgeformtes XML", "<Zeichnung>" + f, "Die Datei \"", true},
      {"ohne Wurzel Zeichnung", "<zeichnung>" + f + "</zeichnung>",
       "Die Datei \"" + pfad("F_zeichnung.xml").string() +
           "\" enthält kein Wurzelelement \"Zeichnung\""},
      {"Figur fehlt", zeichnung_xml(f + element_xml("")), variante},
      {"Figur leer", zeichnung_xml(f + element_xml(" Figur=\"\"")),
       "'' ist kein gültiger Integerwert"},
      {"Figur mit Buchstaben", zeichnung_xml(element_xml(" Figur=\"Kreis\"")),
       "'Kreis' ist kein gültiger Integerwert"},
      {"dritte Figur mit abc", zeichnung_xml(f + f + figur_xml("abc") + f),
       "'abc' ist kein gültiger Integerwert"},
      {"leere Zahl", zeichnung_xml(figur_xml("")), "'' ist kein gültiger Integerwert"},
      {"Element in der Zahl", zeichnung_xml(f + figur_xml("<b>4</b>")),
       "Element \"dick\" enthält keinen einzelnen Textknoten"},
      {"Text und Element im Namen", zeichnung_xml(element_xml(" Figur=\"1\"", "1", "a<b/>")),
       "Element \"name\" enthält keinen einzelnen Textknoten"},
      {"Kind fehlt",
       zeichnung_xml(f + "<element Figur=\"1\"><startx>1</startx><starty>2</starty><endx>3</endx>"
                         "<endy>4</endy><dick>1</dick><nummer>0</nummer><name/></element>"),
       "Der Figur 2 der Zeichnung fehlt das Element \"ebene\""},
      {"Name fehlt",
       zeichnung_xml("<element Figur=\"1\"><startx>1</startx><starty>2</starty><endx>3</endx>"
                     "<endy>4</endy><ebene>1</ebene><dick>1</dick><nummer>0</nummer></element>"),
       "Der Figur 1 der Zeichnung fehlt das Element \"name\""},
      {"Text zwischen den Figuren", zeichnung_xml(f + "Text" + f), variante},
      // Of several faults the first in reading order counts.
      {"Figur fehlt und dick falsch", zeichnung_xml(element_xml("", "abc")), variante},
      {"startx falsch und ebene fehlt",
       zeichnung_xml("<element Figur=\"1\"><startx>x</startx></element>"),
       "'x' ist kein gültiger Integerwert"},
  };
  for (const Lesefehler& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    const fs::path datei = schreiben(fall.xml);
    // One figure to begin with. After any failure the list must hold exactly that figure, so a
    // reader that appends some figures before it throws is caught.
    std::vector<zeichnen::Zeichnungselement> ziel = {figur_aus(2, 0, 0, 0, 0, 0, 0, 0)};
    const std::string meldung = lesefehler(datei, ziel);
    if (fall.nur_anfang) {
      EXPECT_TRUE(meldung.starts_with(fall.meldung)) << meldung;
    } else {
      EXPECT_EQ(meldung, fall.meldung);
    }
    EXPECT_EQ(ziel, std::vector<zeichnen::Zeichnungselement>{figur_aus(2, 0, 0, 0, 0, 0, 0, 0)});
  }
}

// ---- the reader against the tree ------------------------------------------------

// What a read leaves: the figures appended, or the message.
template <typename Leser>
std::string ergebnis(Leser&& leser, const fs::path& datei) {
  // The figure named "vorher" marks what came before the read. The result is "Fehler: …" if the
  // read threw, then one line per figure with its eight numbers and its name in brackets. For
  // example, one standard figure read without error gives "2 0 0 0 0 0 0 0 [vorher]" followed by
  // "1 1 2 3 4 1 1 0 []".
  std::vector<zeichnen::Zeichnungselement> ziel = {figur_aus(2, 0, 0, 0, 0, 0, 0, 0, "vorher")};
  std::string text;
  try {
    leser(datei, ziel);
  } catch (const std::exception& fehler) {
    text = std::string("Fehler: ") + fehler.what() + "\n";
  }
  for (const zeichnen::Zeichnungselement& e : ziel) {
    for (const std::int32_t zahl :
         {e.figur, e.startx, e.starty, e.endx, e.endy, e.ebene, e.dick, e.nummer})
      text += std::to_string(zahl) + " ";
    text += "[" + e.name + "]\n";
  }
  return text;
}

// Every file is taken or refused as the tree takes or refuses it, with the
// same figures or the same message: the writer's form, what lies beyond it
// and faults, also past the first piece of a large file.
TEST_F(ZeichnungDatei, LiestUndVerweigertWieDerBaum) {
  const std::string f = figur_xml();
  auto mit_name = [](const std::string& name) {
    return zeichnung_xml(element_xml(" Figur=\"1\"", "1", name));
  };
  std::string viele;
  // 30000 figures whose kinds cycle through 0, 1 and 2. That is large enough to reach past the
  // first piece of a read, as the case names suggest.
  for (int i = 0; i < 30000; ++i) viele += element_xml(" Figur=\"" + std::to_string(i % 3) + "\"");
  // 3 << 20 gives a name of 3145728 letters.
  const std::string langer_name(3 << 20, 'n');
  std::string zu_viele;
  // The loop runs while i <= hoechstzahl_figuren, so it makes one figure more than allowed.
  for (std::size_t i = 0; i <= zeichnen::hoechstzahl_figuren; ++i) zu_viele += f;
  // "viele, mitten im Tag abgeschnitten" stops the file at (1 << 20) + 5 = 1048581 bytes. "beim
  // Speichern zu groß" puts hoechste_dateigroesse / 5 + 1 tabs in the name; with the 67108864-byte
  // limit, that is 13421773 tabs, and 13421773 × 5 = 67108865.
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"leer", ""},
      {"leere Wurzel", "<Zeichnung/>"},
      {"wie geschrieben", zeichnung_xml(f + f)},
      {"Entitäten im Namen", mit_name("a&amp;b&lt;c&gt;d&quot;e&apos;")},
      {"Zeichenverweise im Namen", mit_name("&#x9;&#xA;&#xD;&#228;&#x1F600;")},
      {"UTF-8 im Namen", mit_name("Gr\xC3\xB6\xC3\x9F"
                                  "e \xE2\x82\xAC")},
      {"CR im Namen", mit_name("a\r\nb\rc")},
      {"Zwischenraum im Namen", mit_name("  a  ")},
      {"nur Zwischenraum im Namen", mit_name(" \t\n ")},
      {"Größer im Namen", mit_name("a>b]]>")},
      {"fremde Entität im Namen", mit_name("&uuml;")},
      {"verbotener Verweis", mit_name("&#0;")},
      {"Großes X im Verweis", mit_name("&#X41;")},
      {"langer Verweis", mit_name("&#x0000000041;")},
      {"ungültiges UTF-8", mit_name("\xC3(")},
      {"Steuerzeichen", mit_name("\x01")},
      {"CDATA", mit_name("<![CDATA[x]]>")},
      {"Kommentar im Namen", mit_name("a<!-- b -->c")},
      {"Verarbeitungsanweisung", "<?xml version=\"1.0\"?>" + zeichnung_xml(f)},
      {"Dokumenttyp", "<!DOCTYPE Zeichnung>" + zeichnung_xml(f)},
      {"UTF-8-Signatur", "\xEF\xBB\xBF" + zeichnung_xml(f)},
      {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + mit_name("\xE4")},
      {"Figur in einfachen Anführungszeichen", zeichnung_xml(element_xml(" Figur='2'"))},
      {"Figur mit Entität", zeichnung_xml(element_xml(" Figur=\"&#50;\""))},
      {"Figur mit Tab", zeichnung_xml(element_xml(" Figur=\"\t2\""))},
      {"Figur zweimal", zeichnung_xml(element_xml(" Figur=\"1\" Figur=\"2\""))},
      {"Figur hexadezimal", zeichnung_xml(element_xml(" Figur=\" $2\""))},
      {"Figur fehlt", zeichnung_xml(f + element_xml(""))},
      {"Figur leer", zeichnung_xml(element_xml(" Figur=\"\""))},
      {"Zahl falsch", zeichnung_xml(f + figur_xml("abc"))},
      {"Zahl leer", zeichnung_xml(figur_xml(""))},
      {"Zahl mit Leerzeichen", zeichnung_xml(figur_xml(" 5"))},
      {"Zahl mit Element", zeichnung_xml(figur_xml("<b>4</b>"))},
      {"Kind doppelt", zeichnung_xml("<element Figur=\"1\"><dick>7</dick>" + f.substr(21))},
      {"fremdes Kind mit Kindern",
       zeichnung_xml("<element Figur=\"1\"><x><y>1</y></x>" + f.substr(21))},
      {"Text in der Figur", zeichnung_xml("<element Figur=\"1\">t" + f.substr(21))},
      {"Text zwischen den Figuren", zeichnung_xml(f + "Text" + f)},
      {"Kind fehlt",
       zeichnung_xml("<element Figur=\"1\"><startx>1</startx><starty>2</starty><endx>3</endx>"
                     "<endy>4</endy><dick>1</dick><nummer>0</nummer><name/></element>")},
      {"anderes Tag", zeichnung_xml("<k Figur=\"1\">" + f.substr(21, f.size() - 31) + "</k>")},
      {"falsche Wurzel", "<zeichnung>" + f + "</zeichnung>"},
      {"zwei Wurzeln", zeichnung_xml(f) + "<Zeichnung/>"},
      {"abgeschnitten", zeichnung_xml(f).substr(0, 60)},
      {"falsches End-Tag", "<Zeichnung>" + f + "</Zeichnun>"},
      {"viele", zeichnung_xml(viele)},
      {"viele, die letzte falsch", zeichnung_xml(viele + figur_xml("x"))},
      {"viele, am Ende ein Kommentar", zeichnung_xml(viele) + "<!-- -->"},
      {"viele, mitten im Tag abgeschnitten", zeichnung_xml(viele).substr(0, (1 << 20) + 5)},
      {"langer Name", mit_name(langer_name)},
      {"langer Name mit Verweisen", mit_name(langer_name + "&amp;")},
      {"zu viele Figuren", zeichnung_xml(zu_viele)},
      {"beim Speichern zu groß",
       mit_name("a" + std::string(zeichnen::hoechste_dateigroesse / 5 + 1, '\t'))},
  };
  for (const auto& [fall, xml] : faelle) {
    const fs::path datei = schreiben(xml);
    // Both readers get the same file, and both start from the same sentinel figure in ergebnis.
    // Their figures and their messages must be identical, text for text.
    EXPECT_EQ(ergebnis(zeichnen::zeichnung_anhaengen, datei),
              ergebnis(zeichnung_baum::anhaengen, datei))
        << fall;
  }
}

// ---- hostile files -------------------------------------------------------------

TEST_F(ZeichnungDatei, ZuVieleFigurenWerdenAbgewiesenBevorEineAngehaengtWird) {
  std::string kinder;
  // Empty elements with no Figur attribute. The expected message is the count message and not the
  // conversion message, so the count is checked before the first figure is read.
  for (std::size_t i = 0; i <= zeichnen::hoechstzahl_figuren; ++i) kinder += "<e/>";
  const fs::path datei = schreiben(zeichnung_xml(kinder));
  std::vector<zeichnen::Zeichnungselement> ziel;
  EXPECT_EQ(lesefehler(datei, ziel), "Die Datei \"" + datei.string() +
                                         "\" hat 100001 Figuren, erlaubt sind höchstens 100000");
  EXPECT_TRUE(ziel.empty());
}

TEST_F(ZeichnungDatei, ZuGrosseDateiWirdNichtGelesen) {
  const fs::path datei = schreiben(zeichnung_xml(figur_xml()));
  // The file is extended to 67108865 bytes, one more than the limit. The message shows that the
  // size is refused before any parsing.
  fs::resize_file(datei, zeichnen::hoechste_dateigroesse + 1);  // sparse, so cheap
  std::vector<zeichnen::Zeichnungselement> ziel;
  EXPECT_EQ(lesefehler(datei, ziel), "Die Datei \"" + datei.string() +
                                         "\" ist mit 67108865 Bytes zu groß für eine Zeichnung, "
                                         "erlaubt sind höchstens 67108864 Bytes");
  EXPECT_TRUE(ziel.empty());
}

TEST_F(ZeichnungDatei, TiefeVerschachtelungIstEinFehlerKeinAbsturz) {
  std::string tief;
  // Nesting 200000 deep. Inside the width it gives the "no single text node" message. Directly
  // under the root, the first <a> has no Figur attribute, which gives the conversion message. Both
  // are thrown, and the same list is reused because neither read appends.
  for (int i = 0; i < 200000; ++i) tief += "<a>";
  for (int i = 0; i < 200000; ++i) tief += "</a>";
  std::vector<zeichnen::Zeichnungselement> ziel;
  EXPECT_EQ(lesefehler(schreiben(zeichnung_xml(figur_xml(tief))), ziel),
            "Element \"dick\" enthält keinen einzelnen Textknoten");
  EXPECT_EQ(lesefehler(schreiben(zeichnung_xml(tief)), ziel),
            "Variante des Typs (Null) konnte nicht in Typ (OleStr) konvertiert werden");
  EXPECT_TRUE(ziel.empty());
}

// A name the writer could not put back refuses the whole file before any
// figure is appended, so the drawing in memory can still be saved.
TEST_F(ZeichnungDatei, VerboteneZeichenImNamenLadenNichtsUndSpeichernBleibtMoeglich) {
  // Character references to code points outside XML's allowed characters, and an undefined entity.
  // Each name sits in the third figure, after two good ones.
  for (const char* name : {"&#1;", "&#xFFFE;", "&#xD800;", "a&#0;", "M&uuml;ller"}) {
    const fs::path datei = schreiben(
        zeichnung_xml(figur_xml() + figur_xml() + element_xml(" Figur=\"2\"", "3", name)));
    std::vector<zeichnen::Zeichnungselement> ziel = {figur_aus(1, 9, 9, 9, 9, 1, 1, 0)};
    const std::string meldung = lesefehler(datei, ziel);
    EXPECT_TRUE(meldung.starts_with("Die Datei \"" + datei.string() +
                                    "\" ist kein wohlgeformtes XML-Dokument: "))
        << meldung;
    // The whole file is refused as not well-formed, so not even the two good figures are appended.
    EXPECT_EQ(ziel, std::vector<zeichnen::Zeichnungselement>{figur_aus(1, 9, 9, 9, 9, 1, 1, 0)})
        << name;
    // The list in memory, still only the sentinel, must save and read back unchanged.
    zeichnen::zeichnung_schreiben(ziel, pfad("G_zeichnung.xml"));
    EXPECT_EQ(lesen(pfad("G_zeichnung.xml")), ziel) << name;
  }
}

// A file within the reader's size limit can hold a name the writer would
// need more than that limit for (each tab is written as a reference):
// such a file is refused, one whose figures fit is read.
TEST_F(ZeichnungDatei, WasBeimSpeichernZuGrossWuerdeWirdNichtGeladen) {
  // With the 67108864-byte limit this is 13421773, so the tabs alone exceed the limit at 5 bytes
  // each.
  const std::size_t laenge = zeichnen::hoechste_dateigroesse / 5 + 1;
  const fs::path tabs =
      schreiben(zeichnung_xml(element_xml(" Figur=\"1\"", "1", "a" + std::string(laenge, '\t'))));
  std::vector<zeichnen::Zeichnungselement> ziel = {figur_aus(1, 9, 9, 9, 9, 1, 1, 0)};
  const std::string meldung = lesefehler(tabs, ziel);
  EXPECT_TRUE(meldung.starts_with("Die Datei \"" + tabs.string() + "\" ergäbe beim Speichern "))
      << meldung.substr(0, 200);
  EXPECT_TRUE(
      meldung.ends_with(" Bytes, erlaubt sind höchstens 67108864 Bytes; sie wird nicht "
                        "geladen"))
      << meldung.substr(0, 200);
  // Refused: the list keeps only the figure it started with.
  EXPECT_EQ(ziel.size(), 1u);

  // The same length as plain letters is written under another name. Its figure is appended after
  // the sentinel, with the whole name intact.
  const fs::path buchstaben = schreiben(
      zeichnung_xml(element_xml(" Figur=\"1\"", "1", std::string(laenge, 'a'))), "B_zeichnung.xml");
  zeichnen::zeichnung_anhaengen(buchstaben, ziel);
  ASSERT_EQ(ziel.size(), 2u);
  EXPECT_EQ(ziel.back().name.size(), laenge);
}

TEST_F(ZeichnungDatei, GroessteErlaubteZahlVonFigurenWirdGelesen) {
  // Exactly the allowed number of identical figures. The limit itself is accepted by the writer
  // and by the reader, and one more is refused by each.
  const std::vector<zeichnen::Zeichnungselement> zeichnung(zeichnen::hoechstzahl_figuren,
                                                           figur_aus(1, -1, 2, 3, 4, 1, 8, 0));
  const fs::path datei = pfad("F_zeichnung.xml");
  zeichnen::zeichnung_schreiben(zeichnung, datei);
  EXPECT_EQ(lesen(datei), zeichnung);
}

}  // namespace
}  // namespace merovalquint
