// The parser replaces the five predefined entities and character
// references, but passes anything else it does not understand through as
// text: "&uuml;" would become a name "M&uuml;ller", "&#1;" a control
// character that no writer may put back, "&#0;" the end of a string. So
// every reference is checked here first, in one pass over the text, and
// only where the parser would replace it.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Xml_einlesen.h"
#include "Xml_fehler.h"

namespace merovalquint::plattform::xml_intern {

namespace {

constexpr std::string_view vordefiniert[] = {"lt", "gt", "amp", "quot", "apos"};

// ASCII is held to the grammar; bytes beyond it are taken as name
// characters, which is wider than XML only for rare symbols.
bool ist_namensanfang(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b == ':' || b >= 0x80;
}

bool ist_namenszeichen(char c) {
  return ist_namensanfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

int ziffernwert(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Verweispruefung {
 public:
  Verweispruefung(std::string_view text, const std::string& anzeige)
      : text_(text), anzeige_(anzeige) {}

  void pruefen() {
    while (pos_ < text_.size()) {
      const std::size_t stelle = text_.find_first_of("<&", pos_);
      if (stelle == std::string_view::npos) return;
      pos_ = stelle;
      if (text_[stelle] == '&') {
        verweis();
      } else {
        markup();
      }
    }
  }

 private:
  bool steht(std::string_view anfang) const { return text_.substr(pos_).starts_with(anfang); }

  // Past the first `ende` from `ab` characters on; to the end of the text
  // when there is none, where the parser will report what is missing.
  void hinter(std::string_view ende, std::size_t ab) {
    const std::size_t stelle = text_.find(ende, std::min(pos_ + ab, text_.size()));
    pos_ = stelle == std::string_view::npos ? text_.size() : stelle + ende.size();
  }

  void markup() {
    if (steht("<!--")) {
      hinter("-->", 4);
    } else if (steht("<![CDATA[")) {
      hinter("]]>", 9);
    } else if (steht("<?")) {
      hinter("?>", 2);
    } else if (steht("<!DOCTYPE")) {
      dokumenttyp();
    } else if (steht("</")) {
      hinter(">", 2);
    } else {
      start_tag();
    }
  }

  // A literal in quotes, whose references are checked when `pruefen` says.
  void literal(bool pruefen) {
    const char zeichen = text_[pos_];
    const std::size_t ende = std::min(text_.find(zeichen, pos_ + 1), text_.size());
    ++pos_;
    while (pruefen) {
      const std::size_t und = text_.find('&', pos_);
      if (und >= ende) break;
      pos_ = und;
      verweis();
    }
    pos_ = std::min(ende + 1, text_.size());
  }

  // Names cannot hold quotes, so every quote in a tag opens a value.
  void start_tag() {
    ++pos_;
    while (pos_ < text_.size()) {
      const std::size_t stelle = text_.find_first_of("\"'>", pos_);
      if (stelle == std::string_view::npos) {
        pos_ = text_.size();
      } else if (text_[stelle] == '>') {
        pos_ = stelle + 1;
        return;
      } else {
        pos_ = stelle;
        literal(true);
      }
    }
  }

  // The declaration is never read, only stepped over, and exactly where
  // the parser steps over it, or a reference behind it would go unchecked:
  // declarations "<!...>" nest, sections "<![...]]>" nest on their own,
  // literals, comments and processing instructions are taken whole, and
  // the first ">" outside all of them ends it. A "[" means nothing here.
  void dokumenttyp() {
    hat_dokumenttyp_ = true;
    pos_ += 9;
    std::size_t tiefe = 0;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (steht("<![")) {
        abschnitt();
      } else if (steht("<!--")) {
        hinter("-->", 4);
      } else if (steht("<?")) {
        hinter("?>", 2);
      } else if (steht("<!")) {
        pos_ += 2;
        ++tiefe;
      } else if (c == '"' || c == '\'') {
        literal(false);
      } else if (c == '>') {
        ++pos_;
        if (tiefe == 0) return;
        --tiefe;
      } else {
        ++pos_;
      }
    }
  }

  void abschnitt() {
    pos_ += 3;
    std::size_t tiefe = 0;
    while (pos_ < text_.size()) {
      if (steht("<![")) {
        pos_ += 3;
        ++tiefe;
      } else if (steht("]]>")) {
        pos_ += 3;
        if (tiefe == 0) return;
        --tiefe;
      } else {
        ++pos_;
      }
    }
  }

  void verweis() {
    const std::size_t anfang = pos_;
    std::size_t i = anfang + 1;
    if (i < text_.size() && text_[i] == '#') {
      zeichenverweis(anfang);
      return;
    }
    while (i < text_.size() && ist_namenszeichen(text_[i])) ++i;
    const bool hat_name = i > anfang + 1 && ist_namensanfang(text_[anfang + 1]);
    if (!hat_name || i >= text_.size() || text_[i] != ';') {
      fehler(anfang, "ein \"&\" leitet keinen gültigen Verweis ein");
    }
    const std::string_view name = text_.substr(anfang + 1, i - anfang - 1);
    pos_ = i + 1;
    if (std::find(std::begin(vordefiniert), std::end(vordefiniert), name) !=
        std::end(vordefiniert)) {
      return;
    }
    const std::string verweis = "\"" + zeige(anfang, pos_) + "\"";
    if (hat_dokumenttyp_) {
      throw Xml_fehler("Die Datei \"" + anzeige_ + "\" verwendet die Entität " + verweis +
                       wo(anfang) + "; Entitäten einer Dokumenttypdeklaration werden nicht " +
                       "aufgelöst");
    }
    fehler(anfang, "die Entität " + verweis + " ist nicht definiert");
  }

  // Digits beyond any character are counted without growing the value, so
  // that no number of them can overflow it into an allowed one.
  void zeichenverweis(std::size_t anfang) {
    std::size_t i = anfang + 2;
    const bool hex = i < text_.size() && text_[i] == 'x';
    if (hex) ++i;
    const std::size_t ziffern_ab = i;
    std::uint32_t wert = 0;
    while (i < text_.size()) {
      const int ziffer = ziffernwert(text_[i], hex);
      if (ziffer < 0) break;
      wert = std::min<std::uint32_t>(wert * (hex ? 16 : 10) + static_cast<std::uint32_t>(ziffer),
                                     0x110000);
      ++i;
    }
    if (i == ziffern_ab || i >= text_.size() || text_[i] != ';') {
      fehler(anfang, "fehlerhafter Zeichenverweis \"" + zeige(anfang, i) + "\"");
    }
    pos_ = i + 1;
    if (!xml_zeichen_erlaubt(wert)) {
      fehler(anfang, "der Zeichenverweis \"" + zeige(anfang, pos_) +
                         "\" steht für ein Zeichen, das in XML nicht erlaubt ist");
    }
  }

  // What the message quotes: the reference, cut short where a hostile
  // file makes it long, never inside a character.
  std::string zeige(std::size_t anfang, std::size_t ende) const {
    constexpr std::size_t hoechstens = 40;
    if (ende - anfang <= hoechstens) return std::string(text_.substr(anfang, ende - anfang));
    std::size_t schnitt = anfang + hoechstens;
    while (schnitt > anfang && (static_cast<unsigned char>(text_[schnitt]) & 0xC0u) == 0x80u) {
      --schnitt;
    }
    return std::string(text_.substr(anfang, schnitt - anfang)) + "…";
  }

  std::string wo(std::size_t stelle) const {
    const Stelle s = stelle_von(text_, stelle);
    return " (Zeile " + std::to_string(s.zeile) + ", Spalte " + std::to_string(s.spalte) + ")";
  }

  [[noreturn]] void fehler(std::size_t stelle, const std::string& was) const {
    throw Xml_fehler("Die Datei \"" + anzeige_ + "\" ist kein wohlgeformtes XML-Dokument: " + was +
                     wo(stelle));
  }

  std::string_view text_;
  const std::string& anzeige_;
  std::size_t pos_ = 0;
  bool hat_dokumenttyp_ = false;
};

}  // namespace

void verweise_pruefen(std::string_view utf8, const std::string& anzeige) {
  // Most side files hold no reference at all.
  if (utf8.find('&') == std::string_view::npos) return;
  Verweispruefung(utf8, anzeige).pruefen();
}

}  // namespace merovalquint::plattform::xml_intern
