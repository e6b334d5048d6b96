// Writing a side file: the bytes on disk, reading them back, and what the
// writer refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Testordner_und_meldung.h"
#include "Xml_dokument.h"

namespace merovalquint::plattform {
namespace {

using test::datei_inhalt;
using test::meldung_von;
using test::Temp_ordner;

// The expected bytes show that saving adds no XML declaration, no indentation and no line breaks,
// writes integers as decimal text, writes "ü" as its UTF-8 bytes, and writes an element with empty
// text as a start and end tag pair.
TEST(XmlSchreiben, OhneDeklarationOhneEinrueckungInUtf8) {
  Temp_ordner ordner;
  Xml_dokument dokument;
  auto wurzel = dokument.wurzel_erzeugen("StartMatrix");
  for (int i = 0; i < 2; ++i) {
    auto person = wurzel.kind_anhaengen("Person");
    // The int overloads turn numbers into text: for i = 0 the element gets Nummer="0" and its
    // Nachbar0 child gets the text 1 - 0 = 1.
    person.attribut_setzen("Nummer", i);
    person.kind_anhaengen("Nachbar0").text_setzen(1 - i);
  }
  wurzel.kind_anhaengen("name").text_setzen("Müller");
  wurzel.kind_anhaengen("leer").text_setzen("");
  const auto datei = ordner.pfad("m.xml");
  dokument.speichern(datei);
  EXPECT_EQ(datei_inhalt(datei),
            "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
            "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person>"
            "<name>M\xC3\xBCller</name><leer></leer></StartMatrix>");
}

TEST(XmlSchreiben, HinUndZurueckMitUmlautenUndSonderzeichen) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("rund.xml");
  // The texts cover letters outside ASCII, all five characters XML must escape, characters of
  // three and four UTF-8 bytes, the empty string, and blanks at both ends.
  const std::string texte[] = {"Jürgen Müßig-Öztürk", "<&>\"'", "€ ẞ 𝄞", "", " vorn und hinten "};
  {
    // The file is written by one document and read by a fresh one, so the check sees only what
    // went through the file.
    Xml_dokument dokument;
    auto wurzel = dokument.wurzel_erzeugen("optionen");
    for (const auto& text : texte) {
      auto kriterium = wurzel.kind_anhaengen("kriterium");
      kriterium.attribut_setzen("wert", text);
      kriterium.text_setzen(text);
    }
    // Written as -2147483647 - 1 so the expression stays an int: the literal 2147483648 does not
    // fit in int, so -2147483648 would have a wider type and could pick another overload.
    wurzel.attribut_setzen("grenze", -2147483647 - 1);
    dokument.speichern(datei);
  }
  Xml_dokument dokument;
  dokument.laden(datei);
  const auto wurzel = dokument.wurzel("optionen");
  // An assertion rather than an expectation, so the loop below never calls kind(i) past the
  // children that were read.
  ASSERT_EQ(wurzel.anzahl_kinder(), std::size(texte));
  for (std::size_t i = 0; i < std::size(texte); ++i) {
    EXPECT_EQ(wurzel.kind(i).text(), texte[i]);
    EXPECT_EQ(wurzel.kind(i).attribut("wert"), texte[i]);
  }
  // Attributes come back as strings, so the smallest int is compared as its decimal text.
  EXPECT_EQ(wurzel.attribut("grenze"), "-2147483648");
}

// The parser turns a carriage return into a line feed, drops text of white
// space alone and makes blanks of all white space in attributes; written
// as references, every such text comes back as it went out.
TEST(XmlSchreiben, LeerraumAusserBlanksKommtUnveraendertZurueck) {
  // Every entry holds at least one tab, carriage return or line feed, alone or mixed with blanks
  // and letters, so none is made only of blanks.
  const std::string texte[] = {"\t",     "\r",   "\n",       "\r\n",     " \t ",    "a\tb",
                               "a\r\nb", "a\rb", "\t\r\n\t", "  vorn\r", "\r\n\r\n"};
  Temp_ordner ordner;
  const auto datei = ordner.pfad("leerraum.xml");
  {
    Xml_dokument dokument;
    auto wurzel = dokument.wurzel_erzeugen("optionen");
    for (const auto& text : texte) {
      auto kriterium = wurzel.kind_anhaengen("kriterium");
      kriterium.attribut_setzen("wert", text);
      kriterium.kind_anhaengen("name").text_setzen(text);
    }
    dokument.speichern(datei);
  }
  Xml_dokument dokument;
  dokument.laden(datei);
  const auto wurzel = dokument.wurzel("optionen");
  ASSERT_EQ(wurzel.anzahl_kinder(), std::size(texte));
  for (std::size_t i = 0; i < std::size(texte); ++i) {
    // Streaming i names the failing entry, because the texts print as invisible white space.
    EXPECT_EQ(wurzel.kind(i).kind(0).text(), texte[i]) << i;
    EXPECT_EQ(wurzel.kind(i).attribut("wert"), texte[i]) << i;
  }
}

TEST(XmlSchreiben, MaskiertWasDerLeserSonstVeraendernWuerde) {
  Xml_dokument dokument;
  auto wurzel = dokument.wurzel_erzeugen("w");
  wurzel.attribut_setzen("a", "\t\n\r<>&\"' ");
  wurzel.kind_anhaengen("t").text_setzen("\t\n\r<>&\"' ");
  // The same input differs in the two places: in the attribute the double quote becomes &quot;,
  // while in element text it stays literal. Tab, line feed and carriage return become hexadecimal
  // references in both; apostrophe and blank are never escaped.
  EXPECT_EQ(dokument.als_text(),
            "<w a=\"&#x9;&#xA;&#xD;&lt;&gt;&amp;&quot;' \">"
            "<t>&#x9;&#xA;&#xD;&lt;&gt;&amp;\"' </t></w>");
}

// Blanks are not written as references, so three blanks reach the file unchanged, and the parser
// then drops them as text of white space alone.
TEST(XmlSchreiben, TextNurAusBlanksKommtLeerZurueck) {
  Temp_ordner ordner;
  const auto datei = ordner.pfad("blank.xml");
  {
    Xml_dokument dokument;
    dokument.wurzel_erzeugen("w").text_setzen("   ");
    dokument.speichern(datei);
  }
  Xml_dokument dokument;
  dokument.laden(datei);
  EXPECT_EQ(dokument.wurzel("w").text(), "");
}

// After text_setzen the root counts exactly one child and reads as "neu", although the child "a"
// was appended before.
TEST(XmlSchreiben, TextSetzenErsetztDenInhaltAttributSetzenDenWert) {
  Xml_dokument dokument;
  auto wurzel = dokument.wurzel_erzeugen("w");
  wurzel.kind_anhaengen("a");
  wurzel.text_setzen("neu");
  EXPECT_EQ(wurzel.anzahl_kinder(), 1u);
  EXPECT_EQ(wurzel.text(), "neu");
  wurzel.attribut_setzen("x", "1");
  // Setting "x" again, here through the int overload, overwrites the earlier string value instead
  // of adding a second "x", so reading it gives "2".
  wurzel.attribut_setzen("x", 2);
  EXPECT_EQ(wurzel.attribut("x"), "2");
}

TEST(XmlSchreiben, ZweiteWurzelUndUngueltigeNamenOderTexteWerdenAbgewiesen) {
  Xml_dokument dokument;
  auto wurzel = dokument.wurzel_erzeugen("w");
  // A second wurzel_erzeugen throws Xml_fehler; the first root stays, and the checks below keep
  // using it.
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.wurzel_erzeugen("v"); }),
            "Das XML-Dokument hat bereits ein Wurzelelement");
  // The refused names are empty, start with a digit or a hyphen, or hold a blank, "<", ">", "&" or
  // a double quote; kind_anhaengen and attribut_setzen both refuse each of them.
  for (const char* name : {"", "1a", "a b", "<x", "a>", "-a", "a&b", "a\"b"}) {
    EXPECT_EQ(meldung_von<Xml_fehler>([&] { wurzel.kind_anhaengen(name); }),
              "\"" + std::string(name) + "\" ist kein gültiger XML-Name");
    EXPECT_THROW(wurzel.attribut_setzen(name, "1"), Xml_fehler) << name;
  }
  for (const std::string& text :
       {std::string("a\x01"), std::string("\xFC"), std::string("a\0b", 3)}) {
    EXPECT_EQ(
        meldung_von<Xml_fehler>([&] { wurzel.text_setzen(text); }),
        "Der Text für \"w\" enthält ungültiges UTF-8 oder ein in XML nicht erlaubtes Zeichen");
    EXPECT_THROW(wurzel.attribut_setzen("a", text), Xml_fehler);
  }
  // None of the refused calls left a child behind.
  EXPECT_EQ(wurzel.anzahl_kinder(), 0u);
  EXPECT_NO_THROW(wurzel.kind_anhaengen("Nachbar10"));
  // After the first character, digits, a colon, a dot and a hyphen are allowed, and letters
  // outside ASCII are allowed anywhere in a name.
  EXPECT_NO_THROW(wurzel.kind_anhaengen("_über:x.y-z"));
}

TEST(XmlSchreiben, OhneWurzelIstDieSucheEinFehlerOhneDateinamen) {
  Xml_dokument dokument;
  // The message names no file because the document was never loaded from one.
  EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.wurzel("w"); }),
            "Das XML-Dokument enthält kein Wurzelelement \"w\"");
}

TEST(XmlSchreiben, FehlgeschlagenesSpeichernNenntDieDatei) {
  Temp_ordner ordner;
  Xml_dokument dokument;
  dokument.wurzel_erzeugen("w");
  // The parent folder "fehlt" is never created, so opening the file must fail.
  const auto ohne_ordner = ordner.pfad("fehlt") / "d.xml";
  EXPECT_EQ(meldung_von<Speicher_fehler>([&] { dokument.speichern(ohne_ordner); }),
            "Die Datei \"" + ohne_ordner.string() +
                "\" konnte nicht gespeichert werden: Die Datei oder der Ordner existiert nicht");
  const auto ist_ordner = ordner.pfad("ordner");
  std::filesystem::create_directory(ist_ordner);
  // Saving onto an existing folder is refused as well.
  EXPECT_THROW(dokument.speichern(ist_ordner), Speicher_fehler);
}

// Also for root, whom the system would let write it.
TEST(XmlSchreiben, SchreibgeschuetzteDateiWirdNichtUeberschrieben) {
  Temp_ordner ordner;
  const auto datei = ordner.schreiben("alt.xml", "<alt/>");
  // Leaving only the owner's read bit makes the file read-only.
  std::filesystem::permissions(datei, std::filesystem::perms::owner_read);
  Xml_dokument dokument;
  dokument.wurzel_erzeugen("neu");
  EXPECT_THROW(dokument.speichern(datei), Speicher_fehler);
  // The refused save must leave the old content in place, not truncate it.
  EXPECT_EQ(datei_inhalt(datei), "<alt/>");
}

// Writing stays iterative: a tree far deeper than any call stack allows
// is saved and read back.
TEST(XmlSchreiben, SehrTiefeVerschachtelungHinUndZurueck) {
  // One hundred thousand elements nested inside each other.
  constexpr int tiefe = 100000;
  Temp_ordner ordner;
  const auto datei = ordner.pfad("tief.xml");
  {
    Xml_dokument dokument;
    auto knoten = dokument.wurzel_erzeugen("e");
    // Each step moves knoten to the child it just appended, so the tree is one chain and only the
    // innermost element gets text.
    for (int i = 1; i < tiefe; ++i) knoten = knoten.kind_anhaengen("e");
    knoten.text_setzen("innen");
    dokument.speichern(datei);
  }
  Xml_dokument dokument;
  dokument.laden(datei);
  auto knoten = dokument.wurzel("e");
  // Reading walks down the chain with kind(0) in a loop as well.
  for (int i = 1; i < tiefe; ++i) knoten = knoten.kind(0);
  EXPECT_EQ(knoten.text(), "innen");
}

}  // namespace
}  // namespace merovalquint::plattform
