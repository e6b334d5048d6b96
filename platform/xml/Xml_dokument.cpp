#include "Xml_dokument.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <utility>

#include "Sicher_speichern.h"
#include "Xml_einlesen.h"

namespace merovalquint::plattform {

namespace {

// Whitespace-only text, comments, processing instructions, the declaration
// and the document type stay out of the tree; the document type is skipped
// without reading its entities. Any other entity reference never reaches
// the parser: the file is refused before.
constexpr unsigned int lese_optionen =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_eol;

std::string zahl_text(std::size_t zahl) { return std::to_string(zahl); }

bool ist_ascii_buchstabe(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// ASCII is checked against the grammar; characters beyond it need only be
// well-formed, which is wider than XML's name rule only for rare symbols.
bool ist_xml_name(std::string_view name) {
  auto anfang_erlaubt = [](unsigned char c) {
    return ist_ascii_buchstabe(c) || c == '_' || c == ':' || c >= 0x80;
  };
  if (name.empty() || !anfang_erlaubt(static_cast<unsigned char>(name.front()))) return false;
  bool nur_ascii = true;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (!anfang_erlaubt(b) && !(b >= '0' && b <= '9') && b != '-' && b != '.') return false;
    nur_ascii = nur_ascii && b < 0x80;
  }
  return nur_ascii || xml_intern::erstes_ungueltiges_zeichen(name) == std::string_view::npos;
}

void name_pruefen(std::string_view name) {
  if (!ist_xml_name(name))
    throw Xml_fehler("\"" + std::string(name) + "\" ist kein gültiger XML-Name");
}

void wert_pruefen(std::string_view wert, std::string_view wofuer) {
  if (xml_intern::erstes_ungueltiges_zeichen(wert) != std::string_view::npos) {
    throw Xml_fehler("Der Text für \"" + std::string(wofuer) +
                     "\" enthält ungültiges UTF-8 oder ein in XML nicht erlaubtes Zeichen");
  }
}

std::string_view dezimal(std::int32_t zahl, char (&puffer)[12]) {
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  return {puffer, static_cast<std::size_t>(ergebnis.ptr - puffer)};
}

bool ist_text(const pugi::xml_node& knoten) {
  const pugi::xml_node_type art = knoten.type();
  return art == pugi::node_pcdata || art == pugi::node_cdata;
}

pugi::xml_node element_namens(const pugi::xml_node& eltern, std::string_view name) {
  for (pugi::xml_node kind = eltern.first_child(); kind; kind = kind.next_sibling()) {
    if (kind.type() == pugi::node_element && name == kind.name()) return kind;
  }
  return {};
}

[[noreturn]] void kein_speicher() { throw Xml_fehler("Zu wenig Speicher für das XML-Dokument"); }

std::size_t abstand(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

[[noreturn]] void keine_position(std::string_view tag, std::size_t index, std::size_t anzahl) {
  throw Xml_fehler("Element \"" + std::string(tag) + "\" hat keinen Kindknoten an Position " +
                   zahl_text(index) + " (es hat " + zahl_text(anzahl) + ")");
}

// ---- writing text -------------------------------------------------------------

// Tab, line feed and carriage return go out as references: the parser
// turns a written carriage return into a line feed, drops text made only
// of white space and, in attributes, turns all three into blanks. As
// references they come back as they went out. Blanks stay as they are, so
// a text of blanks alone still reads back empty.
// What stands in the file for `c`, or nothing when it stands for itself.
std::string_view maskierung(char c, bool im_attribut) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return im_attribut ? "&quot;" : std::string_view();
    case '\t':
      return "&#x9;";
    case '\n':
      return "&#xA;";
    case '\r':
      return "&#xD;";
    default:
      return {};
  }
}

// Runs of characters that stand for themselves go out in one piece.
void maskiert_anhaengen(std::string& aus, const char* text, bool im_attribut) {
  const char* lauf = text;
  for (const char* c = text; *c != '\0'; ++c) {
    const std::string_view ersatz = maskierung(*c, im_attribut);
    if (ersatz.empty()) continue;
    aus.append(lauf, c);
    aus += ersatz;
    lauf = c + 1;
  }
  aus += lauf;
}

void start_tag_anhaengen(std::string& aus, const pugi::xml_node& element) {
  aus += '<';
  aus += element.name();
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    aus += ' ';
    aus += a.name();
    aus += "=\"";
    maskiert_anhaengen(aus, a.value(), true);
    aus += '"';
  }
  aus += element.first_child() ? ">" : "/>";
}

// Elements, attributes and texts, without declaration or indentation. The
// walk keeps no stack of its own beyond the tree's links, so any depth the
// reader accepts can be written again.
void text_schreiben(const pugi::xml_document& dokument, std::string& aus) {
  pugi::xml_node knoten = dokument.first_child();
  while (knoten) {
    if (knoten.type() == pugi::node_element) {
      start_tag_anhaengen(aus, knoten);
      if (knoten.first_child()) {
        knoten = knoten.first_child();
        continue;
      }
    } else if (ist_text(knoten)) {
      maskiert_anhaengen(aus, knoten.value(), false);
    }
    while (knoten && !knoten.next_sibling()) {
      knoten = knoten.parent();
      if (knoten.type() != pugi::node_element) return;
      aus += "</";
      aus += knoten.name();
      aus += '>';
    }
    if (knoten) knoten = knoten.next_sibling();
  }
}

}  // namespace

// ---- Xml_knoten -------------------------------------------------------------

Xml_knoten::Xml_knoten(pugi::xml_node_struct* knoten, std::uint64_t* stand)
    : knoten_(knoten), stand_(stand) {}

Xml_knoten::Merker& Xml_knoten::merker() const {
  if (merker_.stand != *stand_) {
    merker_ = Merker{};
    merker_.stand = *stand_;
  }
  return merker_;
}

std::string_view Xml_knoten::name() const {
  const pugi::xml_node knoten(knoten_);
  if (knoten.type() == pugi::node_pcdata) return "#text";
  if (knoten.type() == pugi::node_cdata) return "#cdata-section";
  return knoten.name();
}

bool Xml_knoten::ist_element() const {
  return pugi::xml_node(knoten_).type() == pugi::node_element;
}

std::size_t Xml_knoten::anzahl_kinder() const {
  Merker& m = merker();
  if (!m.anzahl) {
    std::size_t anzahl = 0;
    for (pugi::xml_node kind = pugi::xml_node(knoten_).first_child(); kind;
         kind = kind.next_sibling())
      ++anzahl;
    m.anzahl = anzahl;
  }
  return *m.anzahl;
}

// Starts from whichever known child lies nearest to the wanted position:
// the first, the one found last time, or the last once the count is known.
// So a loop over all positions, up or down, walks each link once.
Xml_knoten Xml_knoten::kind(std::size_t index) const {
  Merker& m = merker();
  const pugi::xml_node eltern(knoten_);
  if (m.anzahl && index >= *m.anzahl) keine_position(name(), index, *m.anzahl);
  pugi::xml_node kind = eltern.first_child();
  std::size_t position = 0;
  if (m.kind && abstand(m.index, index) < index) {
    kind = pugi::xml_node(m.kind);
    position = m.index;
  }
  if (m.anzahl && *m.anzahl - 1 - index < abstand(position, index)) {
    kind = eltern.last_child();
    position = *m.anzahl - 1;
  }
  for (; kind && position < index; ++position) kind = kind.next_sibling();
  for (; kind && position > index; --position) kind = kind.previous_sibling();
  if (!kind) keine_position(name(), index, anzahl_kinder());
  m.kind = kind.internal_object();
  m.index = index;
  return Xml_knoten(m.kind, stand_);
}

std::optional<Xml_knoten> Xml_knoten::kind_finden(std::string_view name) const {
  const pugi::xml_node kind = element_namens(pugi::xml_node(knoten_), name);
  if (!kind) return std::nullopt;
  return Xml_knoten(kind.internal_object(), stand_);
}

Xml_knoten Xml_knoten::kind_namens(std::string_view name) const {
  if (auto kind = kind_finden(name)) return *kind;
  throw Xml_fehler("Element \"" + std::string(this->name()) + "\" hat kein Kindelement \"" +
                   std::string(name) + "\"");
}

Xml_kinder Xml_knoten::kinder() const { return Xml_kinder(knoten_, stand_); }

std::string Xml_knoten::text() const {
  const pugi::xml_node knoten(knoten_);
  if (ist_text(knoten)) return knoten.value();
  const pugi::xml_node erstes = knoten.first_child();
  if (!erstes) return {};
  if (erstes.next_sibling() || !ist_text(erstes)) {
    throw Xml_fehler("Element \"" + std::string(name()) + "\" enthält keinen einzelnen Textknoten");
  }
  return erstes.value();
}

std::optional<std::string> Xml_knoten::attribut(std::string_view name) const {
  for (pugi::xml_attribute a = pugi::xml_node(knoten_).first_attribute(); a;
       a = a.next_attribute()) {
    if (name == a.name()) return std::string(a.value());
  }
  return std::nullopt;
}

bool Xml_knoten::hat_attribut(std::string_view name) const { return attribut(name).has_value(); }

Xml_knoten Xml_knoten::kind_anhaengen(std::string_view name) {
  name_pruefen(name);
  pugi::xml_node eltern(knoten_);
  if (eltern.type() != pugi::node_element) {
    throw Xml_fehler("An \"" + std::string(this->name()) + "\" kann kein Element angehängt werden");
  }
  pugi::xml_node neu = eltern.append_child(pugi::node_element);
  if (!neu || !neu.set_name(std::string(name).c_str())) kein_speicher();
  ++*stand_;
  return Xml_knoten(neu.internal_object(), stand_);
}

void Xml_knoten::text_setzen(std::string_view text) {
  wert_pruefen(text, name());
  text_ersetzen(text);
}

void Xml_knoten::text_setzen(std::int32_t zahl) {
  char puffer[12];
  text_ersetzen(dezimal(zahl, puffer));
}

void Xml_knoten::text_ersetzen(std::string_view text) {
  pugi::xml_node knoten(knoten_);
  if (knoten.type() != pugi::node_element) {
    throw Xml_fehler("\"" + std::string(name()) + "\" ist kein Element und bekommt keinen Text");
  }
  while (pugi::xml_node kind = knoten.first_child()) knoten.remove_child(kind);
  ++*stand_;
  pugi::xml_node neu = knoten.append_child(pugi::node_pcdata);
  if (!neu || !neu.set_value(text.data(), text.size())) kein_speicher();
}

void Xml_knoten::attribut_setzen(std::string_view name, std::string_view wert) {
  name_pruefen(name);
  wert_pruefen(wert, name);
  pugi::xml_node knoten(knoten_);
  if (knoten.type() != pugi::node_element) {
    throw Xml_fehler("\"" + std::string(this->name()) +
                     "\" ist kein Element und bekommt kein Attribut");
  }
  pugi::xml_attribute attribut;
  for (pugi::xml_attribute a = knoten.first_attribute(); a && !attribut; a = a.next_attribute()) {
    if (name == a.name()) attribut = a;
  }
  if (!attribut) attribut = knoten.append_attribute(std::string(name).c_str());
  if (!attribut || !attribut.set_value(wert.data(), wert.size())) kein_speicher();
}

void Xml_knoten::attribut_setzen(std::string_view name, std::int32_t zahl) {
  char puffer[12];
  attribut_setzen(name, dezimal(zahl, puffer));
}

// ---- Xml_kinder --------------------------------------------------------------

Xml_kinder::Iterator Xml_kinder::begin() const {
  return Iterator(pugi::xml_node(eltern_).first_child().internal_object(), stand_);
}

Xml_knoten Xml_kinder::Iterator::operator*() const { return Xml_knoten(knoten_, stand_); }

Xml_kinder::Iterator& Xml_kinder::Iterator::operator++() {
  knoten_ = pugi::xml_node(knoten_).next_sibling().internal_object();
  return *this;
}

// ---- Xml_dokument -----------------------------------------------------------

struct Xml_dokument::Zustand {
  pugi::xml_document dokument;
  std::string datei;  // as the messages name it; empty for a document built here
  // Counts every change of the tree, so handles know when what they
  // remember about their children no longer holds.
  std::uint64_t stand = 0;
};

namespace {

std::string status_text(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_out_of_memory:
      return "zu wenig Speicher";
    case pugi::status_unrecognized_tag:
      return "unbekanntes Markup";
    case pugi::status_bad_pi:
      return "fehlerhafte Deklaration oder Verarbeitungsanweisung";
    case pugi::status_bad_comment:
      return "fehlerhafter Kommentar";
    case pugi::status_bad_cdata:
      return "fehlerhafter CDATA-Abschnitt";
    case pugi::status_bad_doctype:
      return "fehlerhafte Dokumenttypdeklaration";
    case pugi::status_bad_pcdata:
      return "fehlerhafter Text";
    case pugi::status_bad_start_element:
      return "fehlerhaftes Start-Tag";
    case pugi::status_bad_attribute:
      return "fehlerhaftes Attribut";
    case pugi::status_bad_end_element:
      return "fehlerhaftes End-Tag";
    case pugi::status_end_element_mismatch:
      return "End-Tag fehlt oder passt nicht zum Start-Tag";
    case pugi::status_no_document_element:
      return "kein Wurzelelement";
    default:
      return "Fehler des XML-Parsers";
  }
}

// The parser has changed its buffer in place by the time it fails, so the
// position is counted in a fresh reading of the file.
std::string fehlerstelle(const std::filesystem::path& datei, const std::string& anzeige,
                         std::size_t offset) {
  try {
    const auto original = xml_intern::als_utf8_lesen(datei, anzeige);
    const auto stelle = xml_intern::stelle_von(original.text(), offset);
    return " (Zeile " + zahl_text(stelle.zeile) + ", Spalte " + zahl_text(stelle.spalte) + ")";
  } catch (const Xml_fehler&) {
    return {};  // the file changed meanwhile; the message goes without a position
  }
}

[[noreturn]] void nicht_wohlgeformt(const std::string& anzeige, const std::string& was) {
  throw Xml_fehler("Die Datei \"" + anzeige + "\" ist kein wohlgeformtes XML-Dokument: " + was);
}

std::size_t anzahl_elemente(const pugi::xml_node& eltern) {
  std::size_t anzahl = 0;
  for (pugi::xml_node kind = eltern.first_child(); kind; kind = kind.next_sibling()) {
    if (kind.type() == pugi::node_element) ++anzahl;
  }
  return anzahl;
}

}  // namespace

Xml_dokument::Xml_dokument() : zustand_(std::make_unique<Zustand>()) {}

Xml_dokument::~Xml_dokument() = default;

void Xml_dokument::laden(const std::filesystem::path& datei) {
  Zustand& z = *zustand_;
  const std::string anzeige = xml_intern::pfad_als_text(datei);
  // Whatever the document held goes first, so a failed load leaves it empty.
  z.dokument.reset();
  ++z.stand;
  z.datei = anzeige;
  xml_intern::Puffer puffer = xml_intern::als_utf8_lesen(datei, anzeige);
  xml_intern::verweise_pruefen(puffer.text(), anzeige);
  const std::size_t groesse = puffer.groesse();
  // The document takes the buffer over, also when parsing fails.
  const pugi::xml_parse_result ergebnis = z.dokument.load_buffer_inplace_own(
      puffer.abgeben(), groesse, lese_optionen, pugi::encoding_utf8);
  if (!ergebnis) {
    z.dokument.reset();  // the parser keeps what it read before the fault
    nicht_wohlgeformt(anzeige,
                      status_text(ergebnis.status) +
                          fehlerstelle(datei, anzeige, static_cast<std::size_t>(ergebnis.offset)));
  }
  // The parser accepts several top-level elements; XML does not.
  if (anzahl_elemente(z.dokument) > 1) {
    z.dokument.reset();
    nicht_wohlgeformt(anzeige, "mehr als ein Wurzelelement");
  }
}

std::optional<Xml_knoten> Xml_dokument::wurzel_finden(std::string_view name) {
  const pugi::xml_node wurzel = element_namens(zustand_->dokument, name);
  if (!wurzel) return std::nullopt;
  return Xml_knoten(wurzel.internal_object(), &zustand_->stand);
}

Xml_knoten Xml_dokument::wurzel(std::string_view name) {
  if (auto wurzel = wurzel_finden(name)) return *wurzel;
  const std::string was = "kein Wurzelelement \"" + std::string(name) + "\"";
  if (zustand_->datei.empty()) throw Xml_fehler("Das XML-Dokument enthält " + was);
  throw Xml_fehler("Die Datei \"" + zustand_->datei + "\" enthält " + was);
}

Xml_knoten Xml_dokument::wurzel_erzeugen(std::string_view name) {
  name_pruefen(name);
  Zustand& z = *zustand_;
  if (anzahl_elemente(z.dokument) > 0)
    throw Xml_fehler("Das XML-Dokument hat bereits ein Wurzelelement");
  pugi::xml_node wurzel = z.dokument.append_child(pugi::node_element);
  if (!wurzel || !wurzel.set_name(std::string(name).c_str())) kein_speicher();
  ++z.stand;
  return Xml_knoten(wurzel.internal_object(), &z.stand);
}

void Xml_dokument::speichern(const std::filesystem::path& datei) const {
  sicher_speichern(datei, als_text());
}

std::size_t geschriebene_textlaenge(std::string_view text) {
  std::size_t laenge = 0;
  for (const char c : text) laenge += std::max<std::size_t>(maskierung(c, false).size(), 1);
  return laenge;
}

std::string Xml_dokument::als_text() const {
  std::string text;
  text_schreiben(zustand_->dokument, text);
  return text;
}

}  // namespace merovalquint::plattform
