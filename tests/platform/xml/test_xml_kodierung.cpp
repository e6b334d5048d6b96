// A persons file may come from a Windows program in any encoding the XML
// rules allow; the layer hands out UTF-8 whatever the file used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Testordner_und_meldung.h"
#include "Xml_dokument.h"

namespace merovalquint::plattform {
namespace {

using test::meldung_von;
using test::Temp_ordner;

// Emits each 16-bit code unit as two bytes in the chosen order. For example, 'p' (0x0070) becomes
// 70 00 in little-endian and 00 70 in big-endian. A character held as a surrogate pair in the
// u16string yields four bytes.
std::string utf16(std::u16string_view text, bool little_endian) {
  std::string bytes;
  for (const char16_t einheit : text) {
    const auto hoch = static_cast<char>(einheit >> 8);
    const auto tief = static_cast<char>(einheit & 0xFF);
    bytes += little_endian ? tief : hoch;
    bytes += little_endian ? hoch : tief;
  }
  return bytes;
}

struct Fall {
  const char* name;
  std::string bytes;
  const char* text;
  const char* attribut;
};

std::vector<Fall> faelle() {
  const std::u16string_view dokument16 = u"<p name=\"Jürgen\">Müßig Ä 𝄞</p>";
  // This variant carries an encoding declaration and serves the UTF-16 case without a signature,
  // where no byte order mark is present.
  const std::u16string_view deklariert16 =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><p name=\"Jürgen\">Müßig Ä 𝄞</p>";
  // Each case pairs raw file bytes with the UTF-8 text and the name attribute expected back.
  return {
      {"UTF-8 ohne Signatur", "<p name=\"J\xC3\xBCrgen\">M\xC3\xBC\xC3\x9Fig \xC3\x84</p>",
       "Müßig Ä", "Jürgen"},
      {"UTF-8 mit Signatur",
       "\xEF\xBB\xBF<p name=\"J\xC3\xBCrgen\">M\xC3\xBC\xC3\x9Fig \xC3\x84</p>", "Müßig Ä",
       "Jürgen"},
      {"UTF-8 deklariert",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><p "
       "name=\"J\xC3\xBCrgen\">M\xC3\xBC\xC3\x9Fig</p>",
       "Müßig", "Jürgen"},
      {"UTF-16LE mit Signatur", "\xFF\xFE" + utf16(dokument16, true), "Müßig Ä 𝄞", "Jürgen"},
      {"UTF-16BE mit Signatur", "\xFE\xFF" + utf16(dokument16, false), "Müßig Ä 𝄞", "Jürgen"},
      {"UTF-16LE ohne Signatur", utf16(deklariert16, true), "Müßig Ä 𝄞", "Jürgen"},
      {"ISO-8859-1",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<p name=\"J\xFCrgen\">M\xFC\xDFig "
       "\xC4</p>",
       "Müßig Ä", "Jürgen"},
      {"windows-1252",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><p name=\"J\xFCrgen\">\x80 "
       "\x84M\xFC\xDFig\x93</p>",
       "€ „Müßig“", "Jürgen"},
      {"WINDOWS-1252 in einfachen Anfuehrungszeichen",
       "<?xml version='1.0' encoding = 'WINDOWS-1252' standalone='yes'?><p name=\"\x80\">\xC4</p>",
       "Ä", "€"},
      {"ISO-8859-15", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><p name=\"x\">\xA4</p>", "€",
       "x"},
  };
}

TEST(XmlKodierung, JedeKodierungKommtAlsUtf8Heraus) {
  Temp_ordner ordner;
  for (const auto& fall : faelle()) {
    Xml_dokument dokument;
    // Every case rewrites k.xml and loads it into a new document.
    dokument.laden(ordner.schreiben("k.xml", fall.bytes));
    const auto p = dokument.wurzel("p");
    EXPECT_EQ(p.text(), fall.text) << fall.name;
    EXPECT_EQ(p.attribut("name"), fall.attribut) << fall.name;
  }
}

struct Fehlerfall {
  const char* name;
  std::string bytes;
  const char* meldung_ohne_datei;
};

// Positions are given in two forms. UTF-8 errors name a line and a column. Errors found while
// converting another encoding name a byte offset counted from 1.
TEST(XmlKodierung, UnbekannteWiderspruechlicheOderFalscheBytesScheitern) {
  const std::vector<Fehlerfall> fehlerfaelle = {
      {"unbekannte Kodierung", "<?xml version=\"1.0\" encoding=\"x-unbekannt\"?><p/>",
       "gibt die unbekannte Zeichenkodierung \"x-unbekannt\" an"},
      {"Wandleroption im Namen", "<?xml version=\"1.0\" encoding=\"ISO-8859-1//TRANSLIT\"?><p/>",
       "gibt die unbekannte Zeichenkodierung \"ISO-8859-1//TRANSLIT\" an"},
      {"leerer Name", "<?xml version=\"1.0\" encoding=\"\"?><p/>",
       "gibt die unbekannte Zeichenkodierung \"\" an"},
      {"UTF-16 deklariert, aber 8 Bit", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><p/>",
       "gibt die Zeichenkodierung \"UTF-16\" an, ist aber nicht so kodiert"},
      {"Latin-1 ohne Deklaration", "<p>\n<n>M\xFCller</n></p>",
       "enthält in Zeile 2, Spalte 5 Bytes, die in der Zeichenkodierung \"UTF-8\" ungültig sind"},
      {"ueberlange UTF-8-Form", "<p>\xC0\xBC</p>",
       "enthält in Zeile 1, Spalte 4 Bytes, die in der Zeichenkodierung \"UTF-8\" ungültig sind"},
      {"UTF-8-Ersatzzeichen fuer Surrogat", "<p>\xED\xA0\x80</p>",
       "enthält in Zeile 1, Spalte 4 Bytes, die in der Zeichenkodierung \"UTF-8\" ungültig sind"},
      {"in windows-1252 undefiniertes Byte",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><p>\x81</p>",
       "enthält ab Byte 49 Bytes, die in der Zeichenkodierung \"windows-1252\" ungültig sind"},
      {"UTF-16 mit einzelnem Surrogat",
       "\xFF\xFE" + utf16(u"<p>", true) + std::string("\x00\xD8", 2) + utf16(u"</p>", true),
       "enthält ab Byte 9 Bytes, die in der Zeichenkodierung \"UTF-16LE\" ungültig sind"},
      {"UTF-16 abgeschnitten", "\xFF\xFE" + utf16(u"<p/>", true) + "<",
       "enthält ab Byte 11 Bytes, die in der Zeichenkodierung \"UTF-16LE\" ungültig sind"},
      {"Steuerzeichen", "<p>\n a\x01</p>",
       "enthält in Zeile 2, Spalte 3 ein Zeichen, das in XML nicht erlaubt ist"},
      {"Nullbyte", std::string("<p>\0</p>", 8),
       "enthält in Zeile 1, Spalte 4 ein Zeichen, das in XML nicht erlaubt ist"},
  };
  Temp_ordner ordner;
  for (const auto& fall : fehlerfaelle) {
    const auto datei = ordner.schreiben("k.xml", fall.bytes);
    Xml_dokument dokument;
    EXPECT_EQ(meldung_von<Xml_fehler>([&] { dokument.laden(datei); }),
              "Die Datei \"" + datei.string() + "\" " + fall.meldung_ohne_datei)
        << fall.name;
  }
}

}  // namespace
}  // namespace merovalquint::plattform
