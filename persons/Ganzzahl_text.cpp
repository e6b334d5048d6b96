#include "Ganzzahl_text.h"

#include <string>

#include "Umwandlung.h"

namespace merovalquint::personen::ganzzahl_text {

namespace {

constexpr std::size_t gezeigte_zeichen = 40;

// Cuts after whole UTF-8 characters only.
std::string_view anfang(std::string_view text) {
  std::size_t ende = gezeigte_zeichen;
  while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende;
  return text.substr(0, ende);
}

}  // namespace

std::int32_t lesen(std::string_view text) {
  if (text.size() <= 2 * gezeigte_zeichen) return plattform::str_to_int_streng(text);
  try {
    return plattform::str_to_int_streng(text);
  } catch (const plattform::Umwandlungs_fehler&) {
    throw plattform::Umwandlungs_fehler("'" + std::string(anfang(text)) + "…' (" +
                                        std::to_string(text.size()) +
                                        " Zeichen) ist kein gültiger Integerwert");
  }
}

}  // namespace merovalquint::personen::ganzzahl_text
