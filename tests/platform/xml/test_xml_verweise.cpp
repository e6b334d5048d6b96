// References in a file that someone else wrote: the five predefined
// entities and references to characters XML allows are read; any other
// entity, a reference to a forbidden character, a malformed reference and
// a bare "&" refuse the whole file with the place they stand, so nothing
// is read that could not be written again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Testordner_und_meldung.h"
#include "Xml_dokument.h"

namespace merovalquint::plattform {
namespace {

using test::meldung_von;
using test::Temp_ordner;

// A file the reader must refuse: fall labels the case in failure output and inhalt is the exact
// file content.
struct Verweigert {
  const char* fall;
  std::string inhalt;
  std::string meldung;  // what follows the file's name
};

// Builds the part of every load message that follows the quoted file name.
std::string nicht_wohlgeformt(const std::string& was) {
  return "ist kein wohlgeformtes XML-Dokument: " + was;
}

// spalte is the 1-based character column of the "&". For "<r>&#1;</r>" the "&" follows the three
// characters "<r>", giving column 4.
std::string verbotenes_zeichen(const std::string& verweis, int spalte) {
  return nicht_wohlgeformt("der Zeichenverweis \"" + verweis +
                           "\" steht für ein Zeichen, das in XML nicht erlaubt ist (Zeile 1, "
                           "Spalte " +
                           std::to_string(spalte) + ")");
}

TEST(XmlVerweise, UnaufloesbareVerweiseVerweigernDieDatei) {
  const std::vector<Verweigert> faelle = {
      {"Steuerzeichen", "<r>&#1;</r>", verbotenes_zeichen("&#1;", 4)},
      {"Steuerzeichen hexadezimal", "<r>a&#x1F;</r>", verbotenes_zeichen("&#x1F;", 5)},
      {"Nullzeichen", "<r>a&#0;b</r>", verbotenes_zeichen("&#0;", 5)},
      {"FFFE", "<r>&#xFFFE;</r>", verbotenes_zeichen("&#xFFFE;", 4)},
      {"FFFF", "<r>&#65535;</r>", verbotenes_zeichen("&#65535;", 4)},
      {"hohes Surrogat", "<r>&#xD800;</r>", verbotenes_zeichen("&#xD800;", 4)},
      {"tiefes Surrogat", "<r>&#57343;</r>", verbotenes_zeichen("&#57343;", 4)},
      {"jenseits von Unicode", "<r>&#x110000;</r>", verbotenes_zeichen("&#x110000;", 4)},
      // Both wrap around to "A" in 32 bits.
      {"Überlauf dezimal", "<r>&#4294967361;</r>", verbotenes_zeichen("&#4294967361;", 4)},
      {"Überlauf hexadezimal", "<r>&#x100000041;</r>", verbotenes_zeichen("&#x100000041;", 4)},
      {"im Attribut", "<r a=\"x&#1;\"/>", verbotenes_zeichen("&#1;", 8)},
      {"im Attribut in Apostrophen", "<r a='&#xFFFE;'/>", verbotenes_zeichen("&#xFFFE;", 7)},
      {"unbekannte Entität", "<r>\n  <n>M&uuml;ller</n>\n</r>",
       nicht_wohlgeformt("die Entität \"&uuml;\" ist nicht definiert (Zeile 2, Spalte 7)")},
      {"Entität im Attribut", "<r firma=\"&firma;\"/>",
       nicht_wohlgeformt("die Entität \"&firma;\" ist nicht definiert (Zeile 1, Spalte 11)")},
      {"Spalte zählt Zeichen", "<n>Jürgen &nbsp;</n>",
       nicht_wohlgeformt("die Entität \"&nbsp;\" ist nicht definiert (Zeile 1, Spalte 11)")},
      {"Großes X", "<r>&#X41;</r>",
       nicht_wohlgeformt("fehlerhafter Zeichenverweis \"&#\" "
                         "(Zeile 1, Spalte 4)")},
      {"ohne Ziffern", "<r>&#;</r>",
       nicht_wohlgeformt("fehlerhafter Zeichenverweis \"&#\" (Zeile 1, Spalte 4)")},
      {"hexadezimal ohne Ziffern", "<r>&#x;</r>",
       nicht_wohlgeformt("fehlerhafter Zeichenverweis \"&#x\" (Zeile 1, Spalte 4)")},
      {"Buchstabe in Dezimalzahl", "<r>&#12a;</r>",
       nicht_wohlgeformt("fehlerhafter Zeichenverweis \"&#12\" (Zeile 1, Spalte 4)")},
      {"ohne Semikolon", "<r>&#65</r>",
       nicht_wohlgeformt("fehlerhafter Zeichenverweis \"&#65\" (Zeile 1, Spalte 4)")},
      {"sehr lang", "<r>&#" + std::string(100000, '1') + "</r>",
       nicht_wohlgeformt("fehlerhafter Zeichenverweis \"&#" + std::string(38, '1') +
                         "…\" (Zeile 1, Spalte 4)")},
      {"einzelnes &", "<r>Müller & Söhne</r>",
       nicht_wohlgeformt("ein \"&\" leitet keinen gültigen Verweis ein (Zeile 1, Spalte 11)")},
      {"& mit Semikolon", "<r>&;</r>",
       nicht_wohlgeformt("ein \"&\" leitet keinen gültigen Verweis ein (Zeile 1, Spalte 4)")},
      {"Name mit Ziffer vorn", "<r>&1a;</r>",
       nicht_wohlgeformt("ein \"&\" leitet keinen gültigen Verweis ein (Zeile 1, Spalte 4)")},
      {"Entität ohne Semikolon", "<r>&amp</r>",
       nicht_wohlgeformt("ein \"&\" leitet keinen gültigen Verweis ein (Zeile 1, Spalte 4)")},
      {"nach CRLF-Zeilen", "<r>\r\n<a/>\r\n&#1;</r>",
       nicht_wohlgeformt("der Zeichenverweis \"&#1;\" steht für ein Zeichen, das in XML nicht "
                         "erlaubt ist (Zeile 3, Spalte 1)")},
      {"nach Kommentar und CDATA", "<r><!-- & --><![CDATA[&]]>&x;</r>",
       nicht_wohlgeformt("die Entität \"&x;\" ist nicht definiert (Zeile 1, Spalte 27)")},
  };
  // All cases share one folder; schreiben overwrites "verweis.xml" each time and returns its path.
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    const auto datei = ordner.schreiben("verweis.xml", fall.inhalt);
    Xml_dokument dokument;
    EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(datei); }),
              "Die Datei \"" + datei.string() + "\" " + fall.meldung)
        << fall.fall;
    // A refused load leaves no root "r" behind, so a file is read entirely or not at all.
    EXPECT_FALSE(dokument.wurzel_finden("r")) << fall.fall << ": nichts gelesen";
  }
}

// A file the reader must accept, with the expected text of the root "r" and the expected value of
// its attribute "a".
struct Gelesen {
  const char* fall;
  std::string inhalt;
  std::string text;
  std::string attribut;
};

TEST(XmlVerweise, ErlaubteVerweiseUndVerweiseAusserhalbDesInhalts) {
  // References inside a processing instruction, a comment, a CDATA section or an unused entity
  // declaration are neither resolved nor checked; CDATA content "&uuml; &#1;" is read as text
  // unchanged. A ">" inside an attribute, and "]>" inside quotes, comments and processing
  // instructions of the declaration, end nothing.
  const std::vector<Gelesen> faelle = {
      {"vordefinierte", "<r a=\"&lt;&gt;&amp;&quot;&apos;\">&lt;&gt;&amp;&quot;&apos;</r>",
       "<>&\"'", "<>&\"'"},
      {"Leerraum als Verweis", "<r a=\"&#9;&#xA;&#xD;\">&#9;&#xA;&#xD;</r>", "\t\n\r", "\t\n\r"},
      {"Grenzen des Erlaubten", "<r a=\"&#x20;&#xD7FF;\">&#xE000;&#xFFFD;&#x10000;&#x10FFFF;</r>",
       "\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", " \xED\x9F\xBF"},
      {"Umlaute und Euro", "<r a=\"&#252;\">&#xFC;&#8364;</r>", "ü€", "ü"},
      {"in Kommentar, CDATA und Verarbeitungsanweisung",
       "<?pi &x; &#1;?><r a='>&amp;'><!-- &uuml; & --><![CDATA[&uuml; &#1;]]></r>", "&uuml; &#1;",
       ">&"},
      {"in der Dokumenttypdeklaration, ohne Verwendung",
       "<!DOCTYPE r [<!ENTITY x \"&#1;]>\"><!-- ] > --><?p ]>?>]><r a=\"a\">b</r>", "b", "a"},
  };
  Temp_ordner ordner;
  for (const auto& fall : faelle) {
    // Each case loads into a fresh document.
    Xml_dokument dokument;
    dokument.laden(ordner.schreiben("verweis.xml", fall.inhalt));
    const auto wurzel = dokument.wurzel("r");
    EXPECT_EQ(wurzel.text(), fall.text) << fall.fall;
    EXPECT_EQ(wurzel.attribut("a"), fall.attribut) << fall.fall;
  }
}

// However a document type declaration is built, the check steps over it
// exactly where the parser does: the document after it is read when it
// holds nothing forbidden, and refused at the reference when it does, so
// nothing is read that no save could write again.
TEST(XmlVerweise, HinterDerDokumenttypdeklarationWirdGeprueftWoDerParserLiest) {
  // Each entry is only the document type declaration; both halves of the test append the same root
  // to it.
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"offene eckige Klammer", "<!DOCTYPE[>"},
      {"Klammer in geschachtelter Deklaration", "<!DOCTYPE r <!x [>>"},
      {"Anführungszeichen in ausgelassenem Abschnitt", "<!DOCTYPE r [<![ \" ]]> ]>"},
      {"geschachtelte Abschnitte", "<!DOCTYPE r [<![ <![ ]]> > ]]>]>"},
      {"interne Teilmenge", "<!DOCTYPE r [<!ENTITY x \"]>\"><!-- ] > --><?p ]>?>]>"},
      {"ohne Teilmenge", "<!DOCTYPE r SYSTEM \"r.dtd\">"},
  };
  Temp_ordner ordner;
  for (const auto& [fall, dokumenttyp] : faelle) {
    Xml_dokument gelesen;
    // First the declaration followed by a harmless root must load, showing the check resumes where
    // the parser does.
    gelesen.laden(ordner.schreiben("gut.xml", dokumenttyp + "<r>b</r>"));
    EXPECT_EQ(gelesen.wurzel("r").text(), "b") << fall;

    const auto datei = ordner.schreiben("verweis.xml", dokumenttyp + "<r>&#5;</r>");
    Xml_dokument dokument;
    EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(datei); }),
              "Die Datei \"" + datei.string() + "\" " +
                  verbotenes_zeichen("&#5;", static_cast<int>(dokumenttyp.size()) + 4))
        << fall;
  }
}

// A file of ten megabytes full of references is checked in one pass.
TEST(XmlVerweise, VieleVerweiseInLinearerZeit) {
  std::string inhalt = "<r>";
  // Each repetition is 11 bytes, about eleven megabytes in all, and resolves to the two characters
  // "&A".
  for (int i = 0; i < 1000000; ++i) inhalt += "&amp;&#x41;";
  inhalt += "</r>";
  Temp_ordner ordner;
  Xml_dokument dokument;
  dokument.laden(ordner.schreiben("viele.xml", inhalt));
  // One million repetitions of two characters give 2,000,000 bytes of text.
  EXPECT_EQ(dokument.wurzel("r").text().size(), 2000000u);
}

}  // namespace
}  // namespace merovalquint::plattform
