// Files the program does not write itself: whatever they hold, loading
// ends in a German message or a document, never in a crash, a hang or a
// fetch from elsewhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "Testordner_und_meldung.h"
#include "Umwandlung.h"
#include "Xml_dokument.h"

namespace merovalquint::plattform {
namespace {

using test::meldung_von;
using test::Temp_ordner;

// The fixed seed gives the same bytes in every run, so a failure can be reproduced. Each call
// restarts the generator, so a shorter result is a prefix of a longer one.
std::string zufallsbytes(std::size_t anzahl) {
  std::mt19937 zufall(4711);
  std::string bytes(anzahl, '\0');
  for (auto& b : bytes) b = static_cast<char>(zufall() & 0xFF);
  return bytes;
}

// Wraps "innen" in tiefe nested <e> elements, optionally closing them. For example, tiefe 2 with
// closing gives "<e><e>innen</e></e>". Without closing, the input ends inside the innermost
// element.
std::string verschachtelt(int tiefe, bool geschlossen) {
  std::string inhalt;
  for (int i = 0; i < tiefe; ++i) inhalt += "<e>";
  inhalt += "innen";
  if (geschlossen) {
    for (int i = 0; i < tiefe; ++i) inhalt += "</e>";
  }
  return inhalt;
}

struct Fall {
  const char* name;
  std::string bytes;
  const char* meldung_ohne_datei;  // what follows the file's name
};

// Each case checks the whole message: the quoted file path, then the reason, with the line and
// column where the message has them. For the deep case, 100000 tags of three characters fill
// columns 1 to 300000, and "innen" ends at column 300005, the column named.
TEST(XmlFehlerhaft, JedeKaputteDateiGibtEineDeutscheMeldungMitDateinamen) {
  const std::vector<Fall> faelle = {
      {"leere Datei", "",
       "ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 1)"},
      {"nur Deklaration", "<?xml version=\"1.0\"?>\n",
       "ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 22)"},
      {"nur Text", "Hallo Welt",
       "ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 10)"},
      {"abgeschnitten", "<StartMatrix><Person Nummer=\"0\"><Nachbar0>2</Nach",
       "ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag (Zeile "
       "1, Spalte 46)"},
      {"nicht geschlossen", "<r>\n<a>\n",
       "ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag (Zeile "
       "2, Spalte 4)"},
      {"falsches End-Tag mit CRLF", "<r>\r\n<a>\r\n</b></r>",
       "ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag (Zeile "
       "3, Spalte 3)"},
      {"Attribut ohne Anfuehrungszeichen", "<r a=1/>",
       "ist kein wohlgeformtes XML-Dokument: fehlerhaftes Attribut (Zeile 1, Spalte 6)"},
      {"zwei Wurzeln", "<a/><b/>",
       "ist kein wohlgeformtes XML-Dokument: mehr als ein Wurzelelement"},
      {"tief verschachtelt und abgeschnitten", verschachtelt(100000, false),
       "ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag (Zeile "
       "1, Spalte 300005)"},
  };
  // One folder serves every case. Each case overwrites kaputt.xml and loads it into a new
  // document.
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    const auto datei = ordner.schreiben("kaputt.xml", fall.bytes);
    Xml_dokument dokument;
    EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(datei); }),
              "Die Datei \"" + datei.string() + "\" " + fall.meldung_ohne_datei)
        << fall.name;
    // After a failed load the document has no root, so wurzel throws instead of handing out
    // partial content.
    EXPECT_THROW(dokument.wurzel("StartMatrix"), Xml_fehler) << fall.name;
  }
}

TEST(XmlFehlerhaft, FehlendeDateiUndOrdner) {
  Temp_ordner ordner;
  Xml_dokument dokument;
  // The document first holds a valid file, so the test can show that a failed load drops it
  // instead of keeping it.
  dokument.laden(ordner.schreiben("gut.xml", "<w/>"));
  const auto fehlt = ordner.pfad("fehlt.xml");
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(fehlt); }),
            "Die Datei \"" + fehlt.string() + "\" wurde nicht gefunden");
  EXPECT_FALSE(dokument.wurzel_finden("w")) << "ein gescheitertes Laden hinterlässt nichts";
  const auto ordnerpfad = ordner.pfad("ordner.xml");
  std::filesystem::create_directory(ordnerpfad);
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(ordnerpfad); }),
            "Die Datei \"" + ordnerpfad.string() + "\" ist ein Ordner");
}

TEST(XmlFehlerhaft, UnlesbareDatei) {
  // Running as root bypasses read permission, so the expected refusal could not occur; the test is
  // skipped instead.
  if (geteuid() == 0) GTEST_SKIP() << "als root greift der Leseschutz nicht";
  Temp_ordner ordner;
  const auto datei = ordner.schreiben("gesperrt.xml", "<w/>");
  // perms::none clears every permission bit, including the owner's read bit.
  std::filesystem::permissions(datei, std::filesystem::perms::none);
  Xml_dokument dokument;
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(datei); }),
            "Die Datei \"" + datei.string() + "\" konnte nicht gelesen werden: Keine Berechtigung");
}

TEST(XmlFehlerhaft, BinaerdatenScheiternSauber) {
  Temp_ordner ordner;
  // Sizes run from single bytes upward. Only the prefix naming the file is checked, because the
  // reason depends on which bytes the seed produced.
  for (std::size_t groesse : {1u, 2u, 3u, 4u, 100u, 100000u}) {
    const auto datei = ordner.schreiben("binaer.xml", zufallsbytes(groesse));
    Xml_dokument dokument;
    const auto meldung = meldung_von<Xml_fehler>([&] { dokument.laden(datei); });
    // rfind with start position 0 returns 0 exactly when the message begins with that prefix.
    EXPECT_EQ(meldung.rfind("Die Datei \"" + datei.string() + "\" ", 0), 0u)
        << groesse << ": " << meldung;
  }
}

TEST(XmlFehlerhaft, TiefeVerschachtelungWirdGelesen) {
  Temp_ordner ordner;
  Xml_dokument dokument;
  // Loading 100000 closed levels is expected to succeed. Following kind(0) 99999 times from the
  // root then reaches the innermost element.
  dokument.laden(ordner.schreiben("tief.xml", verschachtelt(100000, true)));
  auto knoten = dokument.wurzel("e");
  for (int i = 1; i < 100000; ++i) knoten = knoten.kind(0);
  EXPECT_EQ(knoten.text(), "innen");
  // The root's only child is an element, not a text node, so text() refuses.
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.wurzel("e").text(); }),
            "Element \"e\" enthält keinen einzelnen Textknoten");
}

TEST(XmlFehlerhaft, ZehnMegabyteTextInEinerZelle) {
  // 10 MiB, that is 10485760 digits, in the text of a single element.
  constexpr std::size_t groesse = std::size_t{10} * 1024 * 1024;
  Temp_ordner ordner;
  Xml_dokument dokument;
  dokument.laden(ordner.schreiben(
      "gross.xml", "<Person><Nachbar0>" + std::string(groesse, '7') + "</Nachbar0></Person>"));
  const std::string text = dokument.wurzel("Person").kind(0).text();
  EXPECT_EQ(text.size(), groesse);
  // Millions of digits lie far beyond int32, so the strict conversion must report an error.
  EXPECT_THROW(str_to_int_streng(text), Umwandlungs_fehler);
}

// The document type is skipped unread: no entity of it is expanded and
// none refers the parser to another file. A file that uses one is refused,
// since its text cannot be read as written; one that declares but does not
// use them reads normally.
TEST(XmlFehlerhaft, EntitaetenWerdenWederAufgeloestNochGeholt) {
  Temp_ordner ordner;
  const auto geheim = ordner.schreiben("geheim.txt", "GEHEIM");
  ordner.schreiben("extern.dtd", "<!ENTITY e \"GEHEIM\">");
  // An absolute file URL pointing at geheim.txt. Had it been resolved, the document's text would
  // contain GEHEIM.
  const std::string extern_entitaet = "<!DOCTYPE r [<!ENTITY xxe SYSTEM \"file://" +
                                      geheim.string() + "\">]><r a=\"&xxe;\">&xxe;</r>";
  // Relative reference to extern.dtd in the same folder, which is the only place entity e is
  // defined.
  const std::string externe_dtd = "<!DOCTYPE r SYSTEM \"extern.dtd\"><r a=\"&e;\">&e;</r>";
  // lol1 holds ten lol and each later level holds ten of the one before. Expanding lol9 would
  // therefore yield 10^9 copies of "lol", 3×10^9 characters.
  std::string bombe = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY lol \"lol\">";
  bombe += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">";
  for (int i = 2; i <= 9; ++i) {
    const std::string vorher = "&lol" + std::to_string(i - 1) + ";";
    std::string zehnmal;
    for (int k = 0; k < 10; ++k) zehnmal += vorher;
    bombe += "<!ENTITY lol" + std::to_string(i) + " \"" + zehnmal + "\">";
  }
  bombe += "]><r a=\"&lol9;\">&lol9;</r>";

  struct Entitaetsfall {
    const char* name;
    std::string inhalt;
    const char* verweis;
  };
  for (const auto& fall : {Entitaetsfall{"externe Entitaet", extern_entitaet, "&xxe;"},
                           Entitaetsfall{"externe DTD", externe_dtd, "&e;"},
                           Entitaetsfall{"Entitaetenbombe", bombe, "&lol9;"}}) {
    const auto datei = ordner.schreiben("entitaet.xml", fall.inhalt);
    Xml_dokument dokument;
    const std::string meldung = meldung_von<Xml_fehler>([&] { dokument.laden(datei); });
    // Only the text before the column number and the fixed ending are compared, because the column
    // depends on where each input first uses the entity.
    const std::string anfang = "Die Datei \"" + datei.string() + "\" verwendet die Entität \"" +
                               fall.verweis + "\" (Zeile 1, Spalte ";
    EXPECT_EQ(meldung.rfind(anfang, 0), 0u) << fall.name << ": " << meldung;
    EXPECT_TRUE(
        meldung.ends_with("); Entitäten einer Dokumenttypdeklaration werden nicht aufgelöst"))
        << fall.name << ": " << meldung;
    // A refused load leaves no root behind, the same as any other failed load.
    EXPECT_FALSE(dokument.wurzel_finden("r")) << fall.name;
  }

  Xml_dokument dokument;
  // Declares the external DTD but uses none of its entities, so the file loads and the text reads
  // as written.
  dokument.laden(ordner.schreiben("unbenutzt.xml", "<!DOCTYPE r SYSTEM \"extern.dtd\"><r>x</r>"));
  EXPECT_EQ(dokument.wurzel("r").text(), "x");
}

}  // namespace
}  // namespace merovalquint::plattform
