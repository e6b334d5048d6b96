#include "Umwandlung.h"

#include <limits>

namespace merovalquint::plattform {

namespace {

// Magnitudes are gathered in 64 bits; a bound just above the largest legal
// magnitude stops long digit strings before they could overflow.
constexpr std::uint64_t dezimal_grenze = 2147483648u;  // the magnitude of INT32_MIN
constexpr std::uint64_t hex_grenze = 0xFFFFFFFFu;

[[noreturn]] void kein_integer(std::string_view text) {
  throw Umwandlungs_fehler("'" + std::string(text) + "' ist kein gültiger Integerwert");
}

[[noreturn]] void nicht_konvertierbar(const char* von, const char* nach) {
  throw Varianten_fehler(std::string("Variante des Typs (") + von + ") konnte nicht in Typ (" +
                         nach + ") konvertiert werden");
}

template <int basis>
int ziffernwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (basis == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (basis == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

template <int basis>
std::optional<std::uint64_t> betrag_lesen(std::string_view ziffern, std::uint64_t grenze) {
  if (ziffern.empty()) return std::nullopt;
  std::uint64_t betrag = 0;
  for (const char c : ziffern) {
    const int wert = ziffernwert<basis>(c);
    if (wert < 0) return std::nullopt;
    betrag = betrag * basis + static_cast<std::uint64_t>(wert);
    if (betrag > grenze) return std::nullopt;
  }
  return betrag;
}

std::optional<std::int32_t> dezimal_lesen(std::string_view ziffern, bool negativ) {
  const auto betrag = betrag_lesen<10>(ziffern, dezimal_grenze);
  if (!betrag) return std::nullopt;
  const auto groesster = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  if (!negativ && *betrag > groesster) return std::nullopt;
  const auto wert = static_cast<std::int64_t>(*betrag);
  return static_cast<std::int32_t>(negativ ? -wert : wert);
}

std::optional<std::int32_t> hex_lesen(std::string_view ziffern, bool negativ) {
  const auto betrag = betrag_lesen<16>(ziffern, hex_grenze);
  if (!betrag) return std::nullopt;
  auto bits = static_cast<std::uint32_t>(*betrag);
  if (negativ) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

// Removes a leading "+" or "-" and tells whether it was a minus.
bool vorzeichen_abtrennen(std::string_view& rest) {
  if (rest.empty() || (rest.front() != '+' && rest.front() != '-')) return false;
  const bool negativ = rest.front() == '-';
  rest.remove_prefix(1);
  return negativ;
}

std::optional<std::int32_t> str_to_int_versuchen(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const bool negativ = vorzeichen_abtrennen(rest);
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    return hex_lesen(rest.substr(1), negativ);
  }
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    return hex_lesen(rest.substr(2), negativ);
  }
  return dezimal_lesen(rest, negativ);
}

}  // namespace

std::int32_t str_to_int_streng(std::string_view text) {
  std::string_view rest = text;
  const bool negativ = vorzeichen_abtrennen(rest);
  const auto wert = dezimal_lesen(rest, negativ);
  if (!wert) kein_integer(text);
  return *wert;
}

std::int32_t str_to_int(std::string_view text) {
  const auto wert = str_to_int_versuchen(text);
  if (!wert) kein_integer(text);
  return *wert;
}

std::int32_t variante_zu_int(const std::optional<std::string>& wert) {
  if (!wert) nicht_konvertierbar("Null", "Integer");
  // The class library tries its StrToInt first and then the system's
  // conversion, which also passes over blanks after the number.
  std::string_view text = *wert;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const auto zahl = str_to_int_versuchen(text);
  if (!zahl) nicht_konvertierbar("OleStr", "Integer");
  return *zahl;
}

std::string variante_zu_text(const std::optional<std::string>& wert) {
  if (!wert) nicht_konvertierbar("Null", "OleStr");
  return *wert;
}

}  // namespace merovalquint::plattform
