// The persons file as the readers take it: persons by position whatever
// their tag, their children by name, "nummer" as a general value and
// "punkte" strictly converted, display names from "name" and "vorname",
// and a German error for everything that is missing or malformed.
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "Personen_datei.h"
#include "Testordner_und_meldung.h"
#include "Umwandlung.h"
#include "Xml_fehler.h"

namespace merovalquint {
namespace {

using plattform::test::meldung_von;
using plattform::test::Temp_ordner;

// The readers take QString paths, while Temp_ordner returns filesystem paths.
QString q(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

// nummer and punkte are inserted unescaped, so a case can put markup such as "<b>1</b>" inside
// "punkte".
std::string person(const std::string& nummer, const std::string& punkte) {
  return "<person nummer=\"" + nummer + "\"><name>N</name><vorname>V</vorname><punkte>" + punkte +
         "</punkte></person>";
}

std::string datei_mit(const std::string& personen) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><personendaten>" + personen +
         "</personendaten>";
}

// What a reader gives, or the message of what it raised.
template <typename Lesen>
std::string ergebnis_oder_meldung(Lesen&& lesen) {
  // Only exceptions derived from std::exception are turned into their message. Any other type
  // escapes and fails the test.
  try {
    lesen();
    return "ok";
  } catch (const std::exception& fehler) {
    return fehler.what();
  }
}

// Every test gets a fresh folder. schreiben always writes "f_person.xml", so each case of a loop
// overwrites the previous file.
class PersonenDatei : public testing::Test {
 protected:
  Temp_ordner ordner;

  QString schreiben(const std::string& inhalt) {
    return q(ordner.schreiben("f_person.xml", inhalt));
  }
};

// The persons are "person", "gast" and "x", taken by position. The order of their children does
// not matter, the first of two "punkte" wins (7, not 8), and the comment before the root is
// skipped.
TEST_F(PersonenDatei, NummernUndPunkteInPersonenreihenfolge) {
  const QString datei = schreiben(
      "<!-- vom Personenprogramm -->\n<personendaten>\n"
      "  <person nummer=\"17\"><name>A</name><vorname>a</vorname><punkte>10</punkte></person>\n"
      "  <gast nummer=\"3\"><punkte>-3</punkte><vorname>b</vorname><name>B</name></gast>\n"
      "  <x "
      "nummer=\"5\"><punkte>7</punkte><punkte>8</punkte><name>C</name><vorname>c</vorname></x>\n"
      "</personendaten>\n");
  const Personendaten daten = personen::personendatei::daten_lesen(datei);
  EXPECT_EQ(daten.nummern, (std::vector<std::int32_t>{17, 3, 5}));
  EXPECT_EQ(daten.punkte, (std::vector<std::int32_t>{10, -3, 7}));
  EXPECT_EQ(personen::personendatei::punkte_lesen(datei), daten.punkte);
  EXPECT_EQ(personen::personendatei::namen_lesen(datei), (QStringList{"A a", "B b", "C c"}));
}

TEST_F(PersonenDatei, WurzelOhnePersonenGibtLeereListen) {
  // Whitespace between the root tags counts neither as a person nor as text among persons.
  const QString datei = schreiben("<personendaten>\n  \n</personendaten>");
  const Personendaten daten = personen::personendatei::daten_lesen(datei);
  EXPECT_TRUE(daten.nummern.empty());
  EXPECT_TRUE(daten.punkte.empty());
  EXPECT_TRUE(personen::personendatei::namen_lesen(datei).isEmpty());
  EXPECT_TRUE(personen::personendatei::punkte_lesen(datei).empty());
}

TEST_F(PersonenDatei, LeererNameUndVornameGebenEinLeerzeichen) {
  const QString datei = schreiben(
      "<personendaten><p><name/><vorname></vorname></p><p><name>Öztürk</name><vorname/></p>"
      "<p><name><![CDATA[<Graf>]]></name><vorname>Zoë</vorname></p></personendaten>");
  // Each name is name + " " + first name, so "Öztürk" with an empty first name gives "Öztürk ".
  // CDATA content stays literal.
  EXPECT_EQ(personen::personendatei::namen_lesen(datei),
            (QStringList{" ", "Öztürk ", "<Graf> Zoë"}));
}

// The names reader needs no "nummer" and no "punkte".
TEST_F(PersonenDatei, NamenOhneNummerUndPunkte) {
  const QString datei =
      schreiben("<personendaten><p><name>A</name><vorname>a</vorname></p></personendaten>");
  EXPECT_EQ(personen::personendatei::namen_lesen(datei), QStringList{"A a"});
  // daten_lesen reads "nummer" first, so a missing attribute fails with the Null message before
  // "punkte" is looked at.
  EXPECT_EQ(ergebnis_oder_meldung([&] { personen::personendatei::daten_lesen(datei); }),
            "Variante des Typs (Null) konnte nicht in Typ (Integer) konvertiert werden");
}

// Comments and processing instructions among the persons are no persons;
// the person indexes stay the positions of the person elements.
TEST_F(PersonenDatei, KommentareZaehlenNichtAlsPersonen) {
  // A comment and a processing instruction stand among the persons, yet only two persons are
  // found, with points {5, 6}.
  const QString datei = schreiben(datei_mit("<!-- Gäste -->" + person("1", "5") + "<?notiz x?>" +
                                            person("2", "6") + "<!-- Ende -->"));
  EXPECT_EQ(personen::personendatei::daten_lesen(datei).punkte, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(personen::personendatei::namen_lesen(datei).size(), 2);
}

TEST_F(PersonenDatei, PunkteStrengUmgewandelt) {
  struct Fall {
    const char* text;
    std::string erwartet;  // the value, or the message
  };
  // Accepted are an optional sign and leading zeros within the 32-bit range -2147483648 to
  // 2147483647. Surrounding spaces, hex prefixes, decimals, an empty text and non-ASCII digits are
  // refused.
  const std::vector<Fall> faelle = {
      {"0", "0"},
      {"-3", "-3"},
      {"+7", "7"},
      {"007", "7"},
      {"2147483647", "2147483647"},
      {"-2147483648", "-2147483648"},
      {"2147483648", "'2147483648' ist kein gültiger Integerwert"},
      {"-2147483649", "'-2147483649' ist kein gültiger Integerwert"},
      {"12a", "'12a' ist kein gültiger Integerwert"},
      {"", "'' ist kein gültiger Integerwert"},
      {" 5", "' 5' ist kein gültiger Integerwert"},
      {"5 ", "'5 ' ist kein gültiger Integerwert"},
      {"0x10", "'0x10' ist kein gültiger Integerwert"},
      {"$10", "'$10' ist kein gültiger Integerwert"},
      {"1.5", "'1.5' ist kein gültiger Integerwert"},
      {"-", "'-' ist kein gültiger Integerwert"},
      {"٣", "'٣' ist kein gültiger Integerwert"},
  };
  for (const auto& fall : faelle) {
    const QString datei = schreiben(datei_mit(person("1", fall.text)));
    std::string ergebnis;
    try {
      // When daten_lesen succeeds, punkte_lesen must give the same value. When it throws,
      // punkte_lesen must throw the same type.
      ergebnis = std::to_string(personen::personendatei::daten_lesen(datei).punkte.at(0));
      EXPECT_EQ(personen::personendatei::punkte_lesen(datei).at(0), std::stoi(ergebnis))
          << fall.text;
    } catch (const plattform::Umwandlungs_fehler& fehler) {
      ergebnis = fehler.what();
      EXPECT_THROW(personen::personendatei::punkte_lesen(datei), plattform::Umwandlungs_fehler);
    }
    EXPECT_EQ(ergebnis, fall.erwartet) << "punkte \"" << fall.text << "\"";
  }
}

TEST_F(PersonenDatei, NummerAlsAllgemeinerWert) {
  struct Fall {
    const char* attribut;  // nullptr: no attribute
    std::string erwartet;
  };
  const std::string kein_integer =
      "Variante des Typs (OleStr) konnte nicht in Typ (Integer) konvertiert werden";
  // nummer is trimmed and accepts "$1F" (1 × 16 + 15 = 31) and "0x10" (16). A missing attribute
  // gives the Null message; every other refused text gives the OleStr message.
  const std::vector<Fall> faelle = {
      {"42", "42"},
      {"-1", "-1"},
      {" 5", "5"},
      {"5 ", "5"},
      {"$1F", "31"},
      {"0x10", "16"},
      {nullptr, "Variante des Typs (Null) konnte nicht in Typ (Integer) konvertiert werden"},
      {"", kein_integer},
      {"abc", kein_integer},
      {"2147483648", kein_integer},
      {"1.0", kein_integer},
  };
  for (const auto& fall : faelle) {
    const std::string attribut =
        fall.attribut ? " nummer=\"" + std::string(fall.attribut) + "\"" : "";
    // "punkte" is a valid 1, so only "nummer" can make the read fail.
    const QString datei = schreiben(datei_mit("<p" + attribut + "><punkte>1</punkte></p>"));
    std::string ergebnis;
    try {
      ergebnis = std::to_string(personen::personendatei::daten_lesen(datei).nummern.at(0));
    } catch (const plattform::Varianten_fehler& fehler) {
      ergebnis = fehler.what();
    }
    EXPECT_EQ(ergebnis, fall.erwartet) << "nummer " << (fall.attribut ? fall.attribut : "fehlt");
  }
}

// For one person "nummer" comes before "punkte"; an error ends the read at
// the person where it happens.
TEST_F(PersonenDatei, NummerVorPunkteUndFehlerBeiDerPerson) {
  // Both values of this person are invalid, yet the message is the one for "nummer", so "nummer"
  // is converted first.
  EXPECT_EQ(ergebnis_oder_meldung([&] {
              personen::personendatei::daten_lesen(schreiben(datei_mit(person("x", "y"))));
            }),
            "Variante des Typs (OleStr) konnte nicht in Typ (Integer) konvertiert werden");
  // The second person's "zwei" fails, so the third person's invalid "nummer" is never reached.
  EXPECT_EQ(ergebnis_oder_meldung([&] {
              personen::personendatei::daten_lesen(
                  schreiben(datei_mit(person("1", "1") + person("2", "zwei") + person("x", "3"))));
            }),
            "'zwei' ist kein gültiger Integerwert");
}

TEST_F(PersonenDatei, FehlendeTeileWerdenBenannt) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::string meldung;  // "<datei>" stands for the file's path
  };
  // The root must be the document element itself. "punkte" must be a direct child with exactly
  // this case. Text among persons is reported by its 1-based position. A comment or CDATA section
  // inside "punkte" breaks the single text node.
  const std::vector<Fall> faelle = {
      {"keine Wurzel", "<personen>" + person("1", "1") + "</personen>",
       "Die Datei \"<datei>\" enthält kein Wurzelelement \"personendaten\""},
      {"Wurzel nur tiefer", "<daten><personendaten/></daten>",
       "Die Datei \"<datei>\" enthält kein Wurzelelement \"personendaten\""},
      {"Person ohne punkte",
       datei_mit(person("1", "1") + "<gast nummer=\"2\"><name>N</name><vorname>V</vorname></gast>"),
       "Die 2. Person (Element \"gast\") der Datei \"<datei>\" hat kein Element \"punkte\""},
      {"punkte nur tiefer", datei_mit("<gast nummer=\"2\"><info><punkte>3</punkte></info></gast>"),
       "Die 1. Person (Element \"gast\") der Datei \"<datei>\" hat kein Element \"punkte\""},
      {"Groß und klein", datei_mit("<gast nummer=\"2\"><Punkte>3</Punkte></gast>"),
       "Die 1. Person (Element \"gast\") der Datei \"<datei>\" hat kein Element \"punkte\""},
      {"Text unter den Personen", datei_mit(person("1", "1") + "Gast"),
       "Die Datei \"<datei>\" enthält an der Stelle der 2. Person Text statt eines Elements"},
      {"punkte mit Kindelement", datei_mit(person("1", "<b>1</b>")),
       "Element \"punkte\" enthält keinen einzelnen Textknoten"},
      {"punkte mit Text und Kommentar", datei_mit(person("1", "1<!-- x -->2")),
       "Element \"punkte\" enthält keinen einzelnen Textknoten"},
      {"punkte mit Text und CDATA", datei_mit(person("1", "1<![CDATA[2]]>")),
       "Element \"punkte\" enthält keinen einzelnen Textknoten"},
  };
  for (const auto& fall : faelle) {
    const QString datei = schreiben(fall.inhalt);
    std::string erwartet = fall.meldung;
    if (const auto stelle = erwartet.find("<datei>"); stelle != std::string::npos)
      erwartet.replace(stelle, 7, datei.toStdString());
    EXPECT_EQ(ergebnis_oder_meldung([&] { personen::personendatei::daten_lesen(datei); }), erwartet)
        << fall.name;
    // punkte_lesen gives exactly the same message as daten_lesen in every case.
    EXPECT_EQ(ergebnis_oder_meldung([&] { personen::personendatei::punkte_lesen(datei); }),
              erwartet)
        << fall.name;
  }
}

TEST_F(PersonenDatei, NamenVerlangenNameUndVorname) {
  const QString ohne_vorname = schreiben(datei_mit("<p><name>N</name></p>"));
  // The names reader needs both "name" and "vorname", and it names the missing one with the
  // person's position and tag.
  EXPECT_EQ(ergebnis_oder_meldung([&] { personen::personendatei::namen_lesen(ohne_vorname); }),
            "Die 1. Person (Element \"p\") der Datei \"" + ohne_vorname.toStdString() +
                "\" hat kein Element \"vorname\"");
  const QString name_mit_kind = schreiben(datei_mit("<p><name><i>N</i></name><vorname/></p>"));
  EXPECT_EQ(ergebnis_oder_meldung([&] { personen::personendatei::namen_lesen(name_mit_kind); }),
            "Element \"name\" enthält keinen einzelnen Textknoten");
}

// A Windows person manager may write its file in any encoding XML allows.
TEST_F(PersonenDatei, UmlauteInJederKodierung) {
  const std::string latin1_person =
      "<p nummer=\"1\"><name>M\xFCller</name><vorname>J\xFCrgen</vorname><punkte>3</punkte></p>";
  struct Fall {
    const char* name;
    std::string bytes;
    QString erwartet;
  };
  // BOM FF FE followed by each UTF-16 code unit with its low byte first. There is no XML
  // declaration, so the BOM alone sets the encoding.
  std::string utf16le = "\xFF\xFE";
  for (const char16_t c : std::u16string_view(
           u"<personendaten><p><name>Groß</name><vorname>Änne</vorname></p></personendaten>")) {
    utf16le += static_cast<char>(c & 0xFF);
    utf16le += static_cast<char>(c >> 8);
  }
  // Without a declaration or BOM the bytes are read as UTF-8. The other two cases name their
  // encoding in the declaration.
  const std::vector<Fall> faelle = {
      {"UTF-8",
       "<personendaten><p><name>Gr\xC3\xB6\xC3\x9F"
       "e</name><vorname>\xC3\x84nne</vorname></p></personendaten>",
       QStringLiteral("Größe Änne")},
      {"UTF-16", utf16le, QStringLiteral("Groß Änne")},
      {"ISO-8859-1",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><personendaten>" + latin1_person +
           "</personendaten>",
       QStringLiteral("Müller Jürgen")},
      {"windows-1252",
       "<?xml version=\"1.0\" "
       "encoding=\"windows-1252\"?><personendaten><p><name>\x84M\xFCller\x93</name>"
       "<vorname>\x80</vorname></p></personendaten>",
       QStringLiteral("„Müller“ €")},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(personen::personendatei::namen_lesen(schreiben(fall.bytes)),
              QStringList{fall.erwartet})
        << fall.name;
  }
}

// The parser fetches nothing and expands no entity of a document type: a
// persons file can neither read another file nor blow up. One that uses
// such an entity is refused, as its names cannot be read as written.
TEST_F(PersonenDatei, EntitaetenBleibenWirkungslos) {
  // This file's content must never appear in a message.
  const auto geheim = ordner.schreiben("geheim.txt", "GEHEIM");
  // Entity "a" has 10 characters, and each of a1 to a9 refers ten times to the one before.
  // Expanded, a9 would therefore be 10^10 characters long.
  std::string bombe = "<!DOCTYPE personendaten [<!ENTITY a \"aaaaaaaaaa\">";
  std::string vorher = "a";
  for (int i = 1; i <= 9; ++i) {
    const std::string name = "a" + std::to_string(i);
    bombe += "<!ENTITY " + name + " \"";
    for (int k = 0; k < 10; ++k) bombe += "&" + vorher + ";";
    bombe += "\">";
    vorher = name;
  }
  bombe += "]><personendaten><p><name>&a9;</name><vorname>x</vorname></p></personendaten>";
  // The "name" of this document refers to an external entity pointing at the file written above.
  const std::string extern_ =
      "<!DOCTYPE personendaten [<!ENTITY xxe SYSTEM \"file://" + geheim.string() +
      "\">]><personendaten><p><name>&xxe;</name><vorname>x</vorname></p></personendaten>";
  // The 5-second limit at the end covers both reads, so it also catches a slow expansion that
  // still ends in the right message.
  const auto anfang = std::chrono::steady_clock::now();
  for (const auto& [inhalt, verweis] : {std::pair{bombe, "&a9;"}, std::pair{extern_, "&xxe;"}}) {
    const std::string meldung = ergebnis_oder_meldung(
        [&, &text = inhalt] { personen::personendatei::namen_lesen(schreiben(text)); });
    // Each refusal must name the entity the "name" element uses.
    EXPECT_NE(meldung.find(std::string("verwendet die Entität \"") + verweis + "\""),
              std::string::npos)
        << meldung;
    EXPECT_EQ(meldung.find("GEHEIM"), std::string::npos) << meldung;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
}

TEST_F(PersonenDatei, KaputteDateiIstEinLadefehler) {
  // The closing root tag is missing. Only the start of the message is compared, because the
  // parser's details follow it.
  const QString datei = schreiben("<personendaten><p nummer=\"1\"><punkte>1</punkte></p>");
  const std::string meldung =
      ergebnis_oder_meldung([&] { personen::personendatei::daten_lesen(datei); });
  EXPECT_TRUE(meldung.starts_with("Die Datei \"" + datei.toStdString() +
                                  "\" ist kein wohlgeformtes XML-Dokument"))
      << meldung;
}

}  // namespace
}  // namespace merovalquint
