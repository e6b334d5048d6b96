// The XML layer on any bytes in any encoding: loading gives a document or
// a German error; positions and the walk over children agree; and what was
// read (names, texts, attributes) can be written again and reads back the
// same, which is what every saver of the program relies on.
#include <optional>
#include <string>
#include <vector>

#include "Fuzz_eingabe.h"
#include "Xml_dokument.h"

using namespace merovalquint;
using plattform::Xml_fehler;
using plattform::Xml_knoten;

namespace {

// The roots of the program's files and of the seed files.
constexpr std::string_view wurzeln[] = {"w", "personendaten", "StartMatrix", "Zeichnung",
                                        "optionen"};
constexpr std::string_view attributnamen[] = {"a", "nummer", "Nummer", "Figur"};
// Deeper trees are walked, but not copied: the copy recurses.
constexpr int tiefste_kopie = 200;

// An element as the program's readers see it: attributes by name, and a
// text or child elements.
struct Abbild {
  std::string name;
  std::vector<std::optional<std::string>> attribute;
  std::optional<std::string> text;  // when it holds one text or nothing
  std::vector<Abbild> kinder;
  friend bool operator==(const Abbild&, const Abbild&) = default;
};

void positionen_pruefen(const Xml_knoten& knoten) {
  std::vector<std::string_view> namen;
  for (const Xml_knoten kind : knoten.kinder()) namen.push_back(kind.name());
  fuzz::pruefen(knoten.anzahl_kinder() == namen.size(), "Anzahl der Kinder falsch");
  for (std::size_t i = namen.size(); i-- > 0;) {
    fuzz::pruefen(knoten.kind(i).name() == namen[i], "Kind an Position falsch (abwärts)");
  }
  for (std::size_t i = 0; i < namen.size(); ++i) {
    fuzz::pruefen(knoten.kind(i).name() == namen[i], "Kind an Position falsch (aufwärts)");
  }
}

std::optional<Abbild> abbilden(const Xml_knoten& element, int tiefe) {
  positionen_pruefen(element);
  Abbild abbild{std::string(element.name()), {}, {}, {}};
  for (const std::string_view name : attributnamen)
    abbild.attribute.push_back(element.attribut(name));
  try {
    abbild.text = element.text();
  } catch (const Xml_fehler&) {
  }
  bool ganz = tiefe < tiefste_kopie;
  for (const Xml_knoten kind : element.kinder()) {
    if (!kind.ist_element()) continue;
    auto teil = abbilden(kind, tiefe + 1);
    ganz = ganz && teil;
    if (ganz) abbild.kinder.push_back(std::move(*teil));
  }
  if (!ganz) return std::nullopt;
  return abbild;
}

void schreiben(Xml_knoten ziel, const Abbild& abbild) {
  for (std::size_t i = 0; i < abbild.attribute.size(); ++i) {
    if (abbild.attribute[i]) ziel.attribut_setzen(attributnamen[i], *abbild.attribute[i]);
  }
  if (abbild.text && abbild.kinder.empty()) {
    if (!abbild.text->empty()) ziel.text_setzen(*abbild.text);
    return;
  }
  for (const Abbild& kind : abbild.kinder) schreiben(ziel.kind_anhaengen(kind.name), kind);
}

std::optional<Abbild> laden_und_abbilden(plattform::Xml_dokument& dokument,
                                         const std::filesystem::path& datei) {
  try {
    dokument.laden(datei);
  } catch (const Xml_fehler&) {
    return std::nullopt;
  }
  for (const std::string_view name : wurzeln) {
    if (const auto wurzel = dokument.wurzel_finden(name)) return abbilden(*wurzel, 0);
  }
  return std::nullopt;
}

// Mixed content keeps its elements only, as the writer knows no other; an
// element of texts alone gives its reader an error, so nothing of it is
// ever written.
void nur_elemente(Abbild& abbild) {
  if (!abbild.kinder.empty()) abbild.text.reset();
  if (abbild.kinder.empty() && !abbild.text) abbild.text.emplace();
  for (Abbild& kind : abbild.kinder) nur_elemente(kind);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzz::Eingabedatei datei("eingabe.xml");
  static const fuzz::Eingabedatei zurueck("zurueck.xml");
  datei.schreiben(fuzz::als_text(daten, groesse));
  plattform::Xml_dokument dokument;
  auto gelesen = laden_und_abbilden(dokument, datei.pfad());
  if (!gelesen) return 0;
  nur_elemente(*gelesen);
  plattform::Xml_dokument neu;
  try {
    schreiben(neu.wurzel_erzeugen(gelesen->name), *gelesen);
  } catch (const Xml_fehler& fehler) {
    fuzz::verletzt(std::string("was gelesen wurde, lässt sich nicht schreiben: ") + fehler.what());
  }
  zurueck.schreiben(neu.als_text());
  plattform::Xml_dokument wieder;
  auto zurueckgelesen = laden_und_abbilden(wieder, zurueck.pfad());
  fuzz::pruefen(zurueckgelesen.has_value(), "das Geschriebene lässt sich nicht lesen");
  nur_elemente(*zurueckgelesen);
  fuzz::pruefen(*zurueckgelesen == *gelesen, "das Geschriebene kommt verändert zurück");
  return 0;
}
