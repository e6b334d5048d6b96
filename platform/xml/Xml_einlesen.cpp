/*
 * Turns a file into a buffer of checked UTF-8 text for the XML layer. datei_lesen takes the raw
 * bytes of a regular file. kodierung_erkennen picks the encoding from a Unicode signature, the
 * byte shape of a leading "<" or "<?", or the declaration. UTF-8 input then only loses its
 * signature, while any other encoding goes through iconv. pruefen finally requires well-formed
 * UTF-8 made only of characters XML allows. Every failure is raised as Xml_fehler carrying the
 * file's display name, and als_utf8_lesen runs the steps in that order.
 */
#include "Xml_einlesen.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <pugixml.hpp>

#include "Systemfehler.h"
#include "Xml_fehler.h"

namespace merovalquint::plattform::xml_intern {

namespace fs = std::filesystem;

// The buffer comes from pugixml's allocation function and is released by its matching deallocation
// function, so both must stay paired. Asking for at least one byte gives even an empty file a real
// pointer.
Puffer::Puffer(std::size_t groesse)
    : daten_(static_cast<char*>(
          pugi::get_memory_allocation_function()(std::max<std::size_t>(groesse, 1)))),
      groesse_(groesse) {
  // A null pointer from the allocation function becomes std::bad_alloc, which als_utf8_lesen turns
  // into a "too large" error.
  if (!daten_) throw std::bad_alloc();
}

void Puffer::Freigabe::operator()(char* daten) const {
  pugi::get_memory_deallocation_function()(daten);
}

// u8string yields char8_t text, copied byte for byte into an ordinary string for messages.
std::string pfad_als_text(const fs::path& datei) {
  const auto text = datei.u8string();
  return std::string(text.begin(), text.end());
}

namespace {

[[noreturn]] void fehler(const std::string& anzeige, const std::string& was) {
  throw Xml_fehler("Die Datei \"" + anzeige + "\" " + was);
}

// ---- the file's bytes -------------------------------------------------------

// Closes the descriptor on every way out.
class Lesedeskriptor {
 public:
  // Takes ownership of an already opened descriptor. Copying is deleted so it is never closed
  // twice.
  explicit Lesedeskriptor(int deskriptor) : deskriptor_(deskriptor) {}
  ~Lesedeskriptor() { ::close(deskriptor_); }
  Lesedeskriptor(const Lesedeskriptor&) = delete;
  Lesedeskriptor& operator=(const Lesedeskriptor&) = delete;
  int operator*() const { return deskriptor_; }

 private:
  int deskriptor_;
};

[[noreturn]] void nicht_lesbar(const std::string& anzeige, int fehlernummer) {
  fehler(anzeige, "konnte nicht gelesen werden: " + systemfehler_text(fehlernummer));
}

// Only regular files are read, and only as far as their size: a pipe or a
// device could deliver bytes without end. Opening without blocking keeps
// a pipe planted under the name from stopping the program before the test
// sees what it is.
Puffer datei_lesen(const fs::path& datei, const std::string& anzeige) {
  // O_CLOEXEC keeps the descriptor out of any child process started meanwhile.
  const int deskriptor = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (deskriptor < 0 && errno == ENOENT) fehler(anzeige, "wurde nicht gefunden");
  if (deskriptor < 0) nicht_lesbar(anzeige, errno);
  // Wrapped only after the failure checks, so a negative descriptor is never closed.
  const Lesedeskriptor offen(deskriptor);
  struct ::stat status {};
  if (::fstat(*offen, &status) != 0) nicht_lesbar(anzeige, errno);
  if (S_ISDIR(status.st_mode)) fehler(anzeige, "ist ein Ordner");
  if (!S_ISREG(status.st_mode)) {
    fehler(anzeige, "konnte nicht gelesen werden: Sie ist keine gewöhnliche Datei");
  }
  // Sized from st_size, so bytes added after fstat are not read.
  Puffer puffer(static_cast<std::size_t>(status.st_size));
  std::size_t gelesen = 0;
  while (gelesen < puffer.groesse()) {
    const ::ssize_t stueck = ::read(*offen, puffer.daten() + gelesen, puffer.groesse() - gelesen);
    // A read interrupted by a signal is simply retried.
    if (stueck < 0 && errno == EINTR) continue;
    if (stueck < 0) nicht_lesbar(anzeige, errno);
    if (stueck == 0) break;  // the file became shorter meanwhile
    gelesen += static_cast<std::size_t>(stueck);
  }
  // Keeps only the bytes actually read when the file shrank.
  puffer.kuerzen(gelesen);
  return puffer;
}

// ---- which encoding ---------------------------------------------------------

struct Erkannt {
  std::string kodierung;  // empty: UTF-8
  std::size_t bom;        // bytes of the Unicode signature to drop
};

// Folds only ASCII letters, independent of the locale; bytes above 0x7F must match exactly.
// "utf-8" equals "UTF-8".
bool gleich_ohne_gross(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto klein = [](char c) {
             return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
           };
           return klein(x) == klein(y);
         });
}

bool beginnt_ohne_gross(std::string_view text, std::string_view anfang) {
  return text.size() >= anfang.size() && gleich_ohne_gross(text.substr(0, anfang.size()), anfang);
}

// The four characters of XML's whitespace production.
bool ist_leerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The grammar's EncName; it also keeps options of the converter (such as
// "//TRANSLIT") out of what a file can ask for.
bool ist_kodierungsname(std::string_view name) {
  auto buchstabe = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (name.empty() || !buchstabe(name.front())) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) {
    return buchstabe(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
  });
}

std::optional<std::string> deklarierte_kodierung(std::string_view text) {
  // The declaration must start at byte 0 and "<?xml" must be followed by whitespace, so
  // "<?xml-stylesheet" does not count.
  if (text.size() < 6 || !text.starts_with("<?xml") || !ist_leerraum(text[5])) return std::nullopt;
  // Without "?>" the whole text is searched.
  const std::string_view deklaration = text.substr(0, text.find("?>"));
  for (std::size_t pos = deklaration.find("encoding"); pos != std::string_view::npos;
       pos = deklaration.find("encoding", pos + 1)) {
    // The text must begin with "<?xml" plus whitespace, so any "encoding" lies at position 6 or
    // later and pos - 1 is always valid. The preceding whitespace rejects names such as
    // "xencoding".
    if (!ist_leerraum(deklaration[pos - 1])) continue;
    // 8 is the length of "encoding".
    std::size_t i = pos + 8;
    while (i < deklaration.size() && ist_leerraum(deklaration[i])) ++i;
    if (i >= deklaration.size() || deklaration[i] != '=') continue;
    ++i;
    while (i < deklaration.size() && ist_leerraum(deklaration[i])) ++i;
    if (i >= deklaration.size() || (deklaration[i] != '"' && deklaration[i] != '\'')) continue;
    // The value closes with the same quote that opened it: encoding='ISO-8859-1' gives ISO-8859-1.
    const std::size_t ende = deklaration.find(deklaration[i], i + 1);
    if (ende == std::string_view::npos) continue;
    return std::string(deklaration.substr(i + 1, ende - i - 1));
  }
  return std::nullopt;
}

// Prefix match ignoring case, so "utf-16le" or "UCS-4BE" count as well.
bool ist_mehrbyte_unicode(std::string_view name) {
  for (const char* familie :
       {"UTF-16", "UTF16", "UTF-32", "UTF32", "UCS-2", "UCS2", "UCS-4", "UCS4"}) {
    if (beginnt_ohne_gross(name, familie)) return true;
  }
  return false;
}

// The Unicode signature first, then the bytes of "<?" or "<" in the wide
// forms, then the declaration of an ASCII-compatible file; nothing of these
// means UTF-8.
Erkannt kodierung_erkennen(std::string_view roh, const std::string& anzeige) {
  struct Muster {
    std::string_view bytes;
    const char* kodierung;
    bool ist_bom;
  };
  // UTF-32LE's signature FF FE 00 00 must come before UTF-16LE's FF FE, which is its prefix,
  // because the first match wins. Entries without a signature drop no bytes.
  static constexpr Muster muster[] = {
      {{"\xEF\xBB\xBF", 3}, "", true},
      {{"\x00\x00\xFE\xFF", 4}, "UTF-32BE", true},
      {{"\xFF\xFE\x00\x00", 4}, "UTF-32LE", true},
      {{"\xFE\xFF", 2}, "UTF-16BE", true},
      {{"\xFF\xFE", 2}, "UTF-16LE", true},
      {{"\x00\x00\x00\x3C", 4}, "UTF-32BE", false},
      {{"\x3C\x00\x00\x00", 4}, "UTF-32LE", false},
      {{"\x00\x3C\x00\x3F", 4}, "UTF-16BE", false},
      {{"\x3C\x00\x3F\x00", 4}, "UTF-16LE", false},
  };
  for (const auto& m : muster) {
    if (roh.starts_with(m.bytes)) return {m.kodierung, m.ist_bom ? m.bytes.size() : 0};
  }
  const auto name = deklarierte_kodierung(roh);
  // No declaration, or a declared UTF-8, means UTF-8 with no signature to drop.
  if (!name || gleich_ohne_gross(*name, "UTF-8") || gleich_ohne_gross(*name, "UTF8"))
    return {"", 0};
  if (!ist_kodierungsname(*name))
    fehler(anzeige, "gibt die unbekannte Zeichenkodierung \"" + *name + "\" an");
  // Reaching this point means no wide-form pattern matched, so the bytes are ASCII-compatible and
  // contradict a declared UTF-16 or UTF-32.
  if (ist_mehrbyte_unicode(*name)) {
    fehler(anzeige, "gibt die Zeichenkodierung \"" + *name + "\" an, ist aber nicht so kodiert");
  }
  // Any other well-formed name is left to iconv_open to accept or refuse.
  return {*name, 0};
}

// ---- conversion -------------------------------------------------------------

class Umkodierer {
 public:
  Umkodierer(const std::string& kodierung, const std::string& anzeige)
      : wandler_(iconv_open("UTF-8", kodierung.c_str())) {
    // An unknown name gives the same message as a malformed one.
    if (wandler_ == ungueltig()) {
      fehler(anzeige, "gibt die unbekannte Zeichenkodierung \"" + kodierung + "\" an");
    }
  }
  ~Umkodierer() { iconv_close(wandler_); }
  Umkodierer(const Umkodierer&) = delete;
  Umkodierer& operator=(const Umkodierer&) = delete;

  // Converts all of `roh`; on bytes the encoding does not define, returns
  // their offset in `roh` instead.
  std::optional<std::size_t> umkodieren(std::string_view roh, std::string& ziel) {
    // Three UTF-8 bytes per input byte cover every 8-bit code page and the
    // wide Unicode forms; the loop below grows the room for anything else.
    ziel.resize(roh.size() * 3 + 16);
    // iconv takes a non-const char** for its input.
    char* ein = const_cast<char*>(roh.data());
    std::size_t ein_rest = roh.size();
    std::size_t geschrieben = 0;
    for (bool fertig = false; !fertig;) {
      char* aus = ziel.data() + geschrieben;
      std::size_t aus_rest = ziel.size() - geschrieben;
      // Once the input is used up, a call with null input flushes any pending shift state.
      const bool ende = ein_rest == 0;
      const std::size_t ergebnis = ende ? iconv(wandler_, nullptr, nullptr, &aus, &aus_rest)
                                        : iconv(wandler_, &ein, &ein_rest, &aus, &aus_rest);
      // errno is saved at once, since resize may change it.
      const int grund = errno;
      // Recomputed from aus because a resize can move the data; iconv advances aus even on E2BIG.
      geschrieben = static_cast<std::size_t>(aus - ziel.data());
      if (ergebnis == static_cast<std::size_t>(-1) && grund == E2BIG) {
        // ein and ein_rest are already advanced, so the next pass continues where this one
        // stopped.
        ziel.resize(ziel.size() * 2);
      } else if (ergebnis == static_cast<std::size_t>(-1)) {
        // Any other failure, such as an illegal or incomplete sequence, reports where input
        // stopped.
        return static_cast<std::size_t>(ein - roh.data());
      } else {
        // A successful pass over the input leads to one more pass for the flush; only the flush
        // ends the loop.
        fertig = ende;
      }
    }
    ziel.resize(geschrieben);
    return std::nullopt;
  }

 private:
  // iconv_open's failure value is the handle (iconv_t)-1.
  static iconv_t ungueltig() {
    return reinterpret_cast<iconv_t>(std::intptr_t{-1});  // NOLINT(performance-no-int-to-ptr)
  }
  iconv_t wandler_;
};

Puffer umkodieren(std::string_view roh, std::size_t bom, const std::string& kodierung,
                  const std::string& anzeige) {
  std::string utf8;
  Umkodierer umkodierer(kodierung, anzeige);
  // Offsets are reported against the raw file and counted from 1. A stop at converted offset 10
  // after a two-byte signature reads "Byte 13".
  if (const auto stelle = umkodierer.umkodieren(roh.substr(bom), utf8)) {
    fehler(anzeige, "enthält ab Byte " + std::to_string(*stelle + bom + 1) +
                        " Bytes, die in der Zeichenkodierung \"" + kodierung + "\" ungültig sind");
  }
  Puffer puffer(utf8.size());
  std::memcpy(puffer.daten(), utf8.data(), utf8.size());
  return puffer;
}

Puffer ohne_bom(Puffer puffer, std::size_t bom) {
  if (bom > 0) {
    // The regions overlap, hence memmove.
    std::memmove(puffer.daten(), puffer.daten() + bom, puffer.groesse() - bom);
    puffer.kuerzen(puffer.groesse() - bom);
  }
  return puffer;
}

// ---- checking the characters ------------------------------------------------

bool ist_fortsetzung(unsigned char b) { return (b & 0xC0u) == 0x80u; }

// Length of the well-formed UTF-8 character at `i` (no overlong forms, no
// surrogates, nothing above U+10FFFF) with its code point, or 0.
std::size_t utf8_zeichen(std::string_view s, std::size_t i, std::uint32_t& zeichen) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t laenge = 0;
  // The second byte's bounds reject overlong forms (E0 needs A0 or more, F0 needs 90 or more),
  // surrogates (ED at most 9F) and values beyond U+10FFFF (F4 at most 8F). C0, C1 and F5 and above
  // never start a character.
  unsigned char min1 = 0x80, max1 = 0xBF;
  if (b0 < 0x80) {
    zeichen = b0;
    return 1;
  }
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    laenge = 2;
    zeichen = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    laenge = 3;
    zeichen = b0 & 0x0Fu;
    if (b0 == 0xE0) min1 = 0xA0;
    if (b0 == 0xED) max1 = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    laenge = 4;
    zeichen = b0 & 0x07u;
    if (b0 == 0xF0) min1 = 0x90;
    if (b0 == 0xF4) max1 = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off at the end of the text is malformed.
  if (i + laenge > s.size()) return 0;
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  if (b1 < min1 || b1 > max1) return 0;
  for (std::size_t k = 1; k < laenge; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!ist_fortsetzung(b)) return 0;
    // E2 82 AC gives 0x2 → 0x82 → 0x20AC.
    zeichen = (zeichen << 6) | (b & 0x3Fu);
  }
  return laenge;
}

// True when none of the eight bytes is a control character or above 0x7F.
bool acht_einfache_bytes(const char* p) {
  // memcpy avoids an unaligned load.
  std::uint64_t wort;
  std::memcpy(&wort, p, sizeof wort);
  constexpr std::uint64_t hoch = 0x8080808080808080u;
  constexpr std::uint64_t leerzeichen = 0x2020202020202020u;
  // Subtracting 0x20 borrows into a byte's high bit only for bytes below 0x20, and "| wort"
  // catches bytes from 0x80 up. Only when every byte lies between 0x20 and 0x7F does the result
  // become zero.
  return ((wort | ((wort - leerzeichen) & ~wort)) & hoch) == 0;
}

struct Befund {
  std::size_t stelle;
  bool utf8_fehler;
};

std::optional<Befund> pruefen(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Such bytes are single XML-allowed characters, so the fast path accepts them eight at a time.
    // Tab, line feed and carriage return take the slow path.
    if (i + 8 <= utf8.size() && acht_einfache_bytes(utf8.data() + i)) {
      i += 8;
      continue;
    }
    std::uint32_t zeichen = 0;
    const std::size_t laenge = utf8_zeichen(utf8, i, zeichen);
    // Malformed UTF-8 is reported before any check of allowed characters.
    if (laenge == 0) return Befund{i, true};
    if (!xml_zeichen_erlaubt(zeichen)) return Befund{i, false};
    i += laenge;
  }
  return std::nullopt;
}

void zeichen_pruefen(std::string_view utf8, const std::string& kodierung,
                     const std::string& anzeige) {
  const auto befund = pruefen(utf8);
  if (!befund) return;
  // The byte offset becomes a line and column for the message.
  const Stelle stelle = stelle_von(utf8, befund->stelle);
  const std::string wo =
      "in Zeile " + std::to_string(stelle.zeile) + ", Spalte " + std::to_string(stelle.spalte);
  if (befund->utf8_fehler) {
    fehler(anzeige, "enthält " + wo + " Bytes, die in der Zeichenkodierung \"" + kodierung +
                        "\" ungültig sind");
  }
  fehler(anzeige, "enthält " + wo + " ein Zeichen, das in XML nicht erlaubt ist");
}

}  // namespace

// XML 1.0's Char production, which excludes the C0 controls other than tab, LF and CR, the
// surrogates, U+FFFE and U+FFFF.
bool xml_zeichen_erlaubt(std::uint32_t zeichen) {
  return zeichen == 0x9 || zeichen == 0xA || zeichen == 0xD ||
         (zeichen >= 0x20 && zeichen <= 0xD7FF) || (zeichen >= 0xE000 && zeichen <= 0xFFFD) ||
         (zeichen >= 0x10000 && zeichen <= 0x10FFFF);
}

// npos when the whole text passes.
std::size_t erstes_ungueltiges_zeichen(std::string_view utf8) {
  const auto befund = pruefen(utf8);
  return befund ? befund->stelle : std::string_view::npos;
}

Stelle stelle_von(std::string_view utf8, std::size_t offset) {
  Stelle stelle{1, 1};
  // An offset past the end is clamped to the text's size.
  const std::size_t ende = std::min(offset, utf8.size());
  for (std::size_t i = 0; i < ende; ++i) {
    const char c = utf8[i];
    const bool zeilenende =
        c == '\n' || (c == '\r' && (i + 1 >= utf8.size() || utf8[i + 1] != '\n'));
    if (zeilenende) {
      ++stelle.zeile;
      stelle.spalte = 1;
    } else if (c != '\r' && !ist_fortsetzung(static_cast<unsigned char>(c))) {
      ++stelle.spalte;
    }
  }
  return stelle;
}

Puffer als_utf8_lesen(const fs::path& datei, const std::string& anzeige) {
  try {
    Puffer roh = datei_lesen(datei, anzeige);
    const Erkannt erkannt = kodierung_erkennen(roh.text(), anzeige);
    if (erkannt.kodierung.empty()) {
      // UTF-8 input keeps its own buffer and only drops the signature.
      Puffer utf8 = ohne_bom(std::move(roh), erkannt.bom);
      zeichen_pruefen(utf8.text(), "UTF-8", anzeige);
      return utf8;
    }
    Puffer utf8 = umkodieren(roh.text(), erkannt.bom, erkannt.kodierung, anzeige);
    // Checks run on the converted text, so line and column refer to it.
    zeichen_pruefen(utf8.text(), erkannt.kodierung, anzeige);
    return utf8;
  } catch (const std::bad_alloc&) {
    fehler(anzeige, "ist zu groß für den verfügbaren Speicher");
  }
}

}  // namespace merovalquint::plattform::xml_intern
