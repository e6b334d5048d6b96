// The text-to-integer conversions of the side files, against a second,
// plain reading of the spellings each one accepts: every text gives the
// same number or the same German error.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "Fuzz_eingabe.h"
#include "Umwandlung.h"

using namespace merovalquint;

namespace {

using Ergebnis = std::optional<std::int32_t>;

// Digits only; leading zeros do not count towards the length.
template <int basis>
std::optional<std::uint64_t> betrag(std::string_view ziffern, std::size_t meiste_stellen) {
  const auto ist_ziffer = [](char c) {
    return basis == 10 ? std::isdigit(static_cast<unsigned char>(c)) != 0
                       : std::isxdigit(static_cast<unsigned char>(c)) != 0;
  };
  if (ziffern.empty() || !std::all_of(ziffern.begin(), ziffern.end(), ist_ziffer)) return {};
  ziffern.remove_prefix(std::min(ziffern.find_first_not_of('0'), ziffern.size()));
  if (ziffern.size() > meiste_stellen) return {};
  std::uint64_t wert = 0;
  std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert, basis);
  return wert;
}

Ergebnis dezimal(std::string_view ziffern, bool negativ) {
  const auto b = betrag<10>(ziffern, 10);
  if (!b) return {};
  const std::int64_t wert =
      negativ ? -static_cast<std::int64_t>(*b) : static_cast<std::int64_t>(*b);
  if (wert < INT32_MIN || wert > INT32_MAX) return {};
  return static_cast<std::int32_t>(wert);
}

Ergebnis hex(std::string_view ziffern, bool negativ) {
  const auto b = betrag<16>(ziffern, 8);
  if (!b) return {};
  const auto bits = static_cast<std::uint32_t>(*b);
  return static_cast<std::int32_t>(negativ ? 0u - bits : bits);
}

bool vorzeichen(std::string_view& text) {
  const bool da = !text.empty() && (text[0] == '+' || text[0] == '-');
  const bool negativ = da && text[0] == '-';
  if (da) text.remove_prefix(1);
  return negativ;
}

Ergebnis streng(std::string_view text) {
  const bool negativ = vorzeichen(text);
  return dezimal(text, negativ);
}

Ergebnis locker(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negativ = vorzeichen(text);
  for (const std::string_view kopf : {"$", "x", "X", "0x", "0X"}) {
    if (text.starts_with(kopf)) return hex(text.substr(kopf.size()), negativ);
  }
  return dezimal(text, negativ);
}

Ergebnis variante(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return locker(text);
}

template <typename Fehler, typename Umwandeln>
void vergleichen(Umwandeln umwandeln, Ergebnis erwartet, const std::string& meldung,
                 std::string_view was) {
  try {
    const std::int32_t zahl = umwandeln();
    fuzz::pruefen(erwartet == zahl, std::string(was) + ": falsche Zahl");
  } catch (const Fehler& fehler) {
    fuzz::pruefen(!erwartet, std::string(was) + ": gültiger Text abgelehnt");
    // A zero byte in the text ends the message there, as it does on screen.
    fuzz::pruefen(std::strcmp(fehler.what(), meldung.c_str()) == 0,
                  std::string(was) + ": falsche Meldung");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(fuzz::als_text(daten, groesse));
  const std::string kein_integer = "'" + text + "' ist kein gültiger Integerwert";
  vergleichen<plattform::Umwandlungs_fehler>([&] { return plattform::str_to_int_streng(text); },
                                             streng(text), kein_integer, "str_to_int_streng");
  vergleichen<plattform::Umwandlungs_fehler>([&] { return plattform::str_to_int(text); },
                                             locker(text), kein_integer, "str_to_int");
  vergleichen<plattform::Varianten_fehler>(
      [&] { return plattform::variante_zu_int(text); }, variante(text),
      "Variante des Typs (OleStr) konnte nicht in Typ (Integer) konvertiert werden",
      "variante_zu_int");
  fuzz::pruefen(plattform::variante_zu_text(text) == text, "variante_zu_text: Text verändert");
  return 0;
}
