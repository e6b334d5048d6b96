// Reads an XML file piece by piece instead of building its tree, for side
// files too large to hold twice. It understands only the plain form our
// writers produce: UTF-8 without signature or declaration, elements with
// ASCII names and attributes in quotes, texts with the five predefined
// entities and character references, white space between elements.
// Anything else (comments, CDATA, processing instructions, a document
// type, other encodings, a carriage return in a text, a file that is not
// well-formed) is reported as `fremd` at the point where it appears, and
// the caller reads the file through Xml_dokument instead, which accepts
// or refuses it with its own message. So whatever this reader takes reads
// the same as through the tree, and it never refuses anything itself.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merovalquint::plattform {

class Xml_strom {
 public:
  enum class Art {
    anfang,   // a start tag: name() and attribute()
    ende,     // its end tag, also after "<a/>": name()
    text,     // a text with content (white space alone is passed over): text()
    schluss,  // the end of the root and of the file
    fremd,    // anything beyond the plain form, or a fault; stays so
  };

  // A file that cannot be opened or read gives `fremd` at once.
  explicit Xml_strom(const std::filesystem::path& datei);
  ~Xml_strom();
  Xml_strom(const Xml_strom&) = delete;
  Xml_strom& operator=(const Xml_strom&) = delete;

  Art naechstes();

  // Valid until the next call of naechstes().
  std::string_view name() const { return name_; }
  // Names and values as written; a value holding a reference counts as
  // beyond the plain form.
  const std::vector<std::pair<std::string_view, std::string_view>>& attribute() const {
    return attribute_;
  }
  // The text with its references replaced.
  std::string_view text() const { return text_; }
  // The file's size as found when it was opened.
  std::size_t dateigroesse() const { return dateigroesse_; }

 private:
  bool vorraetig(std::size_t bytes);
  bool nachfuellen();
  Art start_tag();
  Art end_tag();
  std::optional<Art> text_lesen();  // nothing for white space alone
  bool attribute_lesen(std::size_t& i);
  bool verweis_anhaengen(std::size_t& i, std::size_t ende);
  Art fremd();

  int deskriptor_ = -1;
  std::size_t dateigroesse_ = 0;
  std::unique_ptr<char[]> puffer_;
  std::size_t platz_ = 0;
  std::size_t gelesen_ = 0;
  std::size_t pos_ = 0;
  std::size_t ende_ = 0;
  bool datei_zu_ende_ = false;
  bool fremd_ = false;
  bool wurzel_gesehen_ = false;
  bool leeres_element_ = false;
  std::size_t offen_ = 0;
  std::vector<std::string> namen_;  // the open elements, [0] the root
  std::string_view name_;
  std::vector<std::pair<std::string_view, std::string_view>> attribute_;
  std::string_view text_;
  std::string text_puffer_;
};

}  // namespace merovalquint::plattform
