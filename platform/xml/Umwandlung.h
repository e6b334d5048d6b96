// Text-to-integer conversions as the class library makes them, with its
// German messages. The side files hold their integers as text; which
// conversion a reader uses decides which spellings it accepts.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merovalquint::plattform {

// A text that is no integer: "'<text>' ist kein gültiger Integerwert".
class Umwandlungs_fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A general value of a type that cannot become the wanted one:
// "Variante des Typs (<von>) konnte nicht in Typ (<nach>) konvertiert werden".
class Varianten_fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Only an optionally signed ("+" or "-") decimal in the signed 32-bit range;
// no blanks, no other base, the empty text fails.
std::int32_t str_to_int_streng(std::string_view text);

// Leading spaces, an optional sign, then decimal digits (signed 32-bit
// range) or hexadecimal digits after "$", "x", "X", "0x" or "0X". A
// hexadecimal value must fit into 32 bits and is taken as its bit pattern,
// so "$FFFFFFFF" is -1; a sign before it negates that pattern modulo 2^32.
std::int32_t str_to_int(std::string_view text);

// An attribute read as a general value, converted to a 32-bit integer: a
// missing attribute is the null value and fails with the types (Null) and
// (Integer); a text fails with (OleStr) and (Integer) unless it is, apart
// from trailing spaces, a text that str_to_int accepts.
std::int32_t variante_zu_int(const std::optional<std::string>& wert);

// An attribute read as a general value, converted to text: a missing
// attribute fails with the types (Null) and (OleStr).
std::string variante_zu_text(const std::optional<std::string>& wert);

}  // namespace merovalquint::plattform
