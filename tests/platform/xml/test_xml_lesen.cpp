// Reading a side file: the root by name among the top-level nodes, children
// by position and by name, element text, attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Testordner_und_meldung.h"
#include "Xml_dokument.h"

namespace merovalquint::plattform {
namespace {

using test::meldung_von;
using test::Temp_ordner;

// Each test gets its own folder and document. laden overwrites d.xml and reloads it into the same
// document, so loops reuse both.
class XmlLesen : public ::testing::Test {
 protected:
  // Loads `inhalt` from a file into the test's document.
  void laden(std::string_view inhalt) { dokument.laden(ordner.schreiben("d.xml", inhalt)); }

  Temp_ordner ordner;
  Xml_dokument dokument;
};

// Declaration, comments, processing instruction and DOCTYPE around the root are all skipped when
// the root is looked up by name.
TEST_F(XmlLesen, WurzelNachDeklarationKommentarVerarbeitungsanweisungUndDoctype) {
  laden(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- von Hand -->\n<?person version=\"2\"?>\n"
      "<!DOCTYPE personendaten>\n<personendaten><person/></personendaten>\n<!-- danach -->\n");
  EXPECT_EQ(dokument.wurzel("personendaten").anzahl_kinder(), 1u);
}

// The root lookup is case-sensitive: Personendaten does not match personendaten.
TEST_F(XmlLesen, FalscheWurzelNenntDateiUndNamen) {
  const auto datei = ordner.schreiben("falsch.xml", "<Personendaten><person/></Personendaten>");
  dokument.laden(datei);
  EXPECT_FALSE(dokument.wurzel_finden("personendaten"));
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.wurzel("personendaten"); }),
            "Die Datei \"" + datei.string() + "\" enthält kein Wurzelelement \"personendaten\"");
}

// Text made only of whitespace between elements produces no node, not even inside <c>, so the
// positions count only the three elements.
TEST_F(XmlLesen, LeerraumZwischenElementenBildetKeinenKnoten) {
  laden("<r>\n  <a/>\r\n\t<b>x</b>   <c> </c>\n</r>");
  const auto r = dokument.wurzel("r");
  ASSERT_EQ(r.anzahl_kinder(), 3u);
  EXPECT_EQ(r.kind(0).name(), "a");
  EXPECT_EQ(r.kind(1).name(), "b");
  EXPECT_EQ(r.kind(2).name(), "c");
  EXPECT_EQ(r.kind(2).anzahl_kinder(), 0u);
}

TEST_F(XmlLesen, KommentareUndVerarbeitungsanweisungenZaehlenNicht) {
  laden("<r><a/><!-- zwischen --><?pi x?><b/></r>");
  const auto r = dokument.wurzel("r");
  ASSERT_EQ(r.anzahl_kinder(), 2u);
  EXPECT_EQ(r.kind(1).name(), "b");
}

// Text with content becomes a child named "#text". It is not an element and takes a position
// between the elements.
TEST_F(XmlLesen, TextMitInhaltZwischenElementenIstEinKnoten) {
  laden("<r><a/>frei<b/></r>");
  const auto r = dokument.wurzel("r");
  ASSERT_EQ(r.anzahl_kinder(), 3u);
  EXPECT_FALSE(r.kind(1).ist_element());
  EXPECT_EQ(r.kind(1).name(), "#text");
  EXPECT_EQ(r.kind(1).text(), "frei");
}

// Returns the first element child whose name matches exactly, case included. Text nodes never
// match, not even under the name "#text".
TEST_F(XmlLesen, KindNachNamenErsterTrefferGrossKleinschreibungZaehlt) {
  laden("<p><Punkte>1</Punkte>text<punkte>2</punkte><punkte>3</punkte></p>");
  const auto p = dokument.wurzel("p");
  EXPECT_EQ(p.kind_namens("punkte").text(), "2");
  EXPECT_EQ(p.kind_namens("Punkte").text(), "1");
  EXPECT_FALSE(p.kind_finden("PUNKTE"));
  EXPECT_FALSE(p.kind_finden("#text"));
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { p.kind_namens("name"); }),
            "Element \"p\" hat kein Kindelement \"name\"");
}

// Positions count from 0, so two children allow 0 and 1. A childless element has no position 0 at
// all.
TEST_F(XmlLesen, PositionAusserhalbScheitertMitMeldung) {
  laden("<r><a/><b/></r>");
  const auto r = dokument.wurzel("r");
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { r.kind(2); }),
            "Element \"r\" hat keinen Kindknoten an Position 2 (es hat 2)");
  EXPECT_THROW(r.kind(0).kind(0), Xml_fehler);
}

struct Textfall {
  const char* element;
  const char* text;
};

TEST_F(XmlLesen, TextEinesElements) {
  // Whitespace-only text is dropped, so "<e>   </e>" gives "". " 5 " keeps its blanks because it
  // has other content. CRLF turns into LF, and entity and character references are decoded.
  const std::vector<Textfall> faelle = {
      {"<e/>", ""},
      {"<e></e>", ""},
      {"<e>   </e>", ""},
      {"<e>abc</e>", "abc"},
      {"<e> 5 </e>", " 5 "},
      {"<e><![CDATA[<&>]]></e>", "<&>"},
      {"<e><![CDATA[]]></e>", ""},
      {"<e>&lt;&amp;&gt;&quot;&apos;&#252;&#x20AC;</e>", "<&>\"'ü€"},
      {"<e>zwei\r\nZeilen</e>", "zwei\nZeilen"},
  };
  for (const auto& fall : faelle) {
    laden(fall.element);
    EXPECT_EQ(dokument.wurzel("e").text(), fall.text) << fall.element;
  }
}

TEST_F(XmlLesen, TextAusMehrAlsEinemTextknotenScheitert) {
  // text() needs exactly one text node. "<e><x/></e>" has none, and text next to an element, text
  // next to CDATA, or text split by a comment count as more than one.
  for (const char* element : {"<e>a<x/></e>", "<e><x/></e>", "<e><x>1</x></e>",
                              "<e>a<![CDATA[b]]></e>", "<e>1<!-- c -->2</e>"}) {
    laden(element);
    EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.wurzel("e").text(); }),
              "Element \"e\" enthält keinen einzelnen Textknoten")
        << element;
  }
}

// A missing attribute is nullopt, unlike an empty one, and attribute names are case-sensitive. The
// newline inside the value comes back as a blank.
TEST_F(XmlLesen, AttributeFehlendLeerOderMitWert) {
  laden("<p nummer=\"7\" leer=\"\" zeichen=\"a&amp;b&lt;&quot;\" umbruch=\"x\ny\"/>");
  const auto p = dokument.wurzel("p");
  EXPECT_EQ(p.attribut("nummer"), "7");
  EXPECT_EQ(p.attribut("leer"), "");
  EXPECT_TRUE(p.hat_attribut("leer"));
  EXPECT_EQ(p.attribut("Nummer"), std::nullopt);
  EXPECT_FALSE(p.hat_attribut("Nummer"));
  EXPECT_EQ(p.attribut("zeichen"), "a&b<\"");
  EXPECT_EQ(p.attribut("umbruch"), "x y");
}

// A loop over 200000 positions, up and down, as the readers walk their
// children: quadratic lookups would not finish within the time limit.
TEST_F(XmlLesen, PositionenAufUndAbInLinearerZeit) {
  constexpr int anzahl = 200000;
  std::string inhalt = "<r>";
  for (int i = 0; i < anzahl; ++i) inhalt += "<z>" + std::to_string(i) + "</z>";
  laden(inhalt + "</r>");
  const auto r = dokument.wurzel("r");
  for (std::size_t i = 0; i < r.anzahl_kinder(); ++i) {
    ASSERT_EQ(r.kind(i).text(), std::to_string(i));
  }
  // i-- > 0 runs from anzahl - 1 down to 0 without wrapping the unsigned counter.
  for (std::size_t i = anzahl; i-- > 0;) {
    ASSERT_EQ(r.kind(i).text(), std::to_string(i));
  }
  EXPECT_EQ(r.kind(anzahl - 1).text(), std::to_string(anzahl - 1));
  EXPECT_EQ(r.kind(0).text(), "0");
  int erwartet = 0;
  // The kinder() range visits the children in the same order as the positions.
  for (const auto kind : r.kinder()) {
    ASSERT_EQ(kind.text(), std::to_string(erwartet++));
  }
  EXPECT_EQ(erwartet, anzahl);
  // Child 0 of the first <z> is its text node, whose child range is empty.
  const auto text_knoten = r.kind(0).kind(0);
  EXPECT_EQ(text_knoten.kinder().begin(), text_knoten.kinder().end());
}

// Handles remember where they walked; a change through another handle
// must not leave them with a stale count or position.
TEST_F(XmlLesen, AenderungUeberAnderenGriffWirdGesehen) {
  laden("<r><a/><b/></r>");
  const auto lesend = dokument.wurzel("r");
  ASSERT_EQ(lesend.anzahl_kinder(), 2u);
  ASSERT_EQ(lesend.kind(1).name(), "b");
  auto schreibend = dokument.wurzel("r");
  schreibend.kind_anhaengen("c");
  // The reading handle sees the child appended through the other handle in both its count and its
  // positions.
  EXPECT_EQ(lesend.anzahl_kinder(), 3u);
  EXPECT_EQ(lesend.kind(2).name(), "c");
  // Setting the text replaces every child of r with one text node, so the count drops to 1 and
  // position 2 no longer exists.
  schreibend.text_setzen("ersetzt");
  ASSERT_EQ(lesend.anzahl_kinder(), 1u);
  EXPECT_EQ(lesend.kind(0).text(), "ersetzt");
  EXPECT_THROW(lesend.kind(2), Xml_fehler);
}

}  // namespace
}  // namespace merovalquint::plattform
