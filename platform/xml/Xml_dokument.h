// The XML document layer of the program: one document object per read or
// write of a side file. Reading finds the root by name among the top-level
// nodes and takes children by position or by name; writing builds a root,
// appends children, sets texts and attributes and saves without a
// declaration and without indentation. All text is UTF-8.
//
// Loading drops whitespace-only text, comments and processing
// instructions, so positions count only elements and texts with content.
// A document type declaration is skipped unread: entities are never
// expanded and nothing is ever fetched. A file that refers to any entity
// but the five predefined ones, or to a character XML forbids, is refused
// as a whole, so whatever is read can be written again. Saving writes tab,
// line feed and carriage return as character references, so every text
// comes back as it went out (a text of blanks alone still comes back
// empty).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sicher_speichern.h"
#include "Xml_fehler.h"

namespace pugi {
struct xml_node_struct;
}

namespace merovalquint::plattform {

class Xml_kinder;

// A handle on one node of a document (an element, or a text or CDATA
// node). Cheap to copy; valid as long as its document lives and loads
// nothing new. Walking the children of one handle by ascending or
// descending position costs one step per position.
class Xml_knoten {
 public:
  // The tag; "#text" or "#cdata-section" for a text node. Points into the
  // document and lives as long as it.
  std::string_view name() const;
  bool ist_element() const;

  std::size_t anzahl_kinder() const;
  // Raises Xml_fehler when there is no child at that position.
  Xml_knoten kind(std::size_t index) const;
  // The first child element with exactly this tag; Xml_fehler when none.
  Xml_knoten kind_namens(std::string_view name) const;
  std::optional<Xml_knoten> kind_finden(std::string_view name) const;
  // All children in document order, for loops that need no position.
  Xml_kinder kinder() const;

  // One text or CDATA child gives its text, no child the empty text;
  // anything else raises Xml_fehler
  // "Element "<tag>" enthält keinen einzelnen Textknoten".
  // A text node gives its own text.
  std::string text() const;

  // Missing attributes are std::nullopt, never an empty text.
  std::optional<std::string> attribut(std::string_view name) const;
  bool hat_attribut(std::string_view name) const;

  // The writing side. Names must be XML names and texts valid UTF-8 of
  // characters XML allows; otherwise Xml_fehler.
  Xml_knoten kind_anhaengen(std::string_view name);
  // Replaces the element's content by exactly one text node.
  void text_setzen(std::string_view text);
  void text_setzen(std::int32_t zahl);
  void attribut_setzen(std::string_view name, std::string_view wert);
  void attribut_setzen(std::string_view name, std::int32_t zahl);

 private:
  friend class Xml_dokument;
  friend class Xml_kinder;
  Xml_knoten(pugi::xml_node_struct* knoten, std::uint64_t* stand);

  void text_ersetzen(std::string_view text);

  // Where the last positional lookup ended, and the child count once
  // known. Both hold only while the document's change count is `stand`.
  struct Merker {
    std::uint64_t stand = ~std::uint64_t{0};
    std::size_t index = 0;
    pugi::xml_node_struct* kind = nullptr;
    std::optional<std::size_t> anzahl;
  };
  Merker& merker() const;

  pugi::xml_node_struct* knoten_;
  std::uint64_t* stand_;
  mutable Merker merker_;
};

// The children of one node, one link per step. Changing that node's
// children while walking them ends the walk's validity.
class Xml_kinder {
 public:
  class Iterator {
   public:
    using value_type = Xml_knoten;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Xml_knoten operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator vorher = *this;
      ++*this;
      return vorher;
    }
    bool operator==(const Iterator& anderer) const { return knoten_ == anderer.knoten_; }

   private:
    friend class Xml_kinder;
    Iterator(pugi::xml_node_struct* knoten, std::uint64_t* stand)
        : knoten_(knoten), stand_(stand) {}
    pugi::xml_node_struct* knoten_ = nullptr;
    std::uint64_t* stand_ = nullptr;
  };

  Iterator begin() const;
  Iterator end() const { return {}; }

 private:
  friend class Xml_knoten;
  Xml_kinder(pugi::xml_node_struct* eltern, std::uint64_t* stand)
      : eltern_(eltern), stand_(stand) {}
  pugi::xml_node_struct* eltern_;
  std::uint64_t* stand_;
};

class Xml_dokument {
 public:
  Xml_dokument();
  ~Xml_dokument();
  // Handles point into the document, so it stays where it was made.
  Xml_dokument(const Xml_dokument&) = delete;
  Xml_dokument& operator=(const Xml_dokument&) = delete;

  // Reads the file in the encoding its signature or declaration names.
  // Raises Xml_fehler naming the file when it is missing, unreadable, not
  // well-formed, holds bytes its encoding does not allow or a reference
  // the layer does not resolve.
  void laden(const std::filesystem::path& datei);

  // The first top-level element with exactly this tag; Xml_fehler naming
  // the file when there is none.
  Xml_knoten wurzel(std::string_view name);
  std::optional<Xml_knoten> wurzel_finden(std::string_view name);

  // Only one root may exist; a second one raises Xml_fehler.
  Xml_knoten wurzel_erzeugen(std::string_view name);

  // UTF-8 without signature, declaration or indentation; an existing file
  // is replaced only once the new one is complete (sicher_speichern).
  // Raises Speicher_fehler naming the file and the reason.
  void speichern(const std::filesystem::path& datei) const;
  // The same bytes as text, for a caller that checks or places them itself.
  std::string als_text() const;

 private:
  struct Zustand;
  std::unique_ptr<Zustand> zustand_;
};

// The bytes the writer takes for `text` as the text of an element, for a
// caller that must know the size of a file before it builds it.
std::size_t geschriebene_textlaenge(std::string_view text);

}  // namespace merovalquint::plattform
