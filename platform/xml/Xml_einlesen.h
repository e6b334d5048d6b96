// Inside the XML layer only: turns a file's bytes into the UTF-8 text the
// parser reads, whatever encoding the XML rules derive for it, and checks
// that every character is one XML allows, written out or as a reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace merovalquint::plattform::xml_intern {

// Memory from the parser's own allocator, so that the parser can take the
// buffer over instead of copying it.
class Puffer {
 public:
  explicit Puffer(std::size_t groesse);
  char* daten() const { return daten_.get(); }
  std::size_t groesse() const { return groesse_; }
  void kuerzen(std::size_t neue_groesse) { groesse_ = neue_groesse; }
  std::string_view text() const { return {daten_.get(), groesse_}; }
  // Hands the memory to its new owner, which frees it with the parser's
  // deallocator.
  char* abgeben() { return daten_.release(); }

 private:
  struct Freigabe {
    void operator()(char* daten) const;
  };
  std::unique_ptr<char[], Freigabe> daten_;
  std::size_t groesse_;
};

// The whole file as UTF-8 without a byte order mark. Raises Xml_fehler for
// a missing or unreadable file, an encoding that is unknown or contradicts
// the bytes, bytes invalid in the encoding and characters XML forbids.
// `anzeige` is the file's name as the messages show it.
Puffer als_utf8_lesen(const std::filesystem::path& datei, const std::string& anzeige);

// The characters XML allows in a document: tab, line feed, carriage
// return and everything from U+0020 on, except the surrogates, U+FFFE and
// U+FFFF.
bool xml_zeichen_erlaubt(std::uint32_t zeichen);

// Checks every entity and character reference where the parser would
// replace it, in text and in attribute values. The five predefined
// entities and character references to characters XML allows pass; any
// other entity, a reference to a forbidden character and an "&" that
// begins no reference raise Xml_fehler naming the file, the reference,
// its line and column. Comments, CDATA sections, processing instructions
// and the document type declaration are passed over.
void verweise_pruefen(std::string_view utf8, const std::string& anzeige);

// The position of the first byte that does not belong to a well-formed UTF-8
// character that XML allows, or npos when there is none.
std::size_t erstes_ungueltiges_zeichen(std::string_view utf8);

// Line and column (both from 1, the column in characters) of a byte offset.
struct Stelle {
  std::size_t zeile;
  std::size_t spalte;
};
Stelle stelle_von(std::string_view utf8, std::size_t offset);

std::string pfad_als_text(const std::filesystem::path& datei);

}  // namespace merovalquint::plattform::xml_intern
