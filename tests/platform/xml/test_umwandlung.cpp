// The three conversions differ only in which spellings they accept; each
// table lists the borders between accepted and refused.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Testordner_und_meldung.h"
#include "Umwandlung.h"

namespace merovalquint::plattform {
namespace {

using test::meldung_von;

// Exact int32 bounds, used as the last accepted values in the tables below.
constexpr std::int32_t groesste = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();

struct Gut {
  const char* text;
  std::int32_t wert;
};

// The message every refusal of either string conversion must give, with the input quoted byte for
// byte.
std::string kein_integer(std::string_view text) {
  return "'" + std::string(text) + "' ist kein gültiger Integerwert";
}

// Accepted input is an optional + or - followed by decimal digits, with any number of leading
// zeros, up to exactly both int32 bounds.
TEST(StrengeUmwandlung, NimmtNurVorzeichenUndDezimalziffern) {
  const std::vector<Gut> faelle = {
      {"0", 0},
      {"5", 5},
      {"+5", 5},
      {"-0", 0},
      {"-3", -3},
      {"007", 7},
      {"2147483647", groesste},
      {"-2147483648", kleinste},
      {"00000000000000000000042", 42},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(str_to_int_streng(fall.text), fall.wert) << fall.text;
  }
}

// Refused input includes whitespace on either side, hex forms, exponents, fractions, bare or
// doubled signs, and each bound exceeded by one.
TEST(StrengeUmwandlung, WeistAllesAndereMitDerMeldungAb) {
  for (const char* text :
       {"", " 5", "5 ", "\t5", "0x10", "$10", "1e3", "1.0", "12a", "+", "-", "+-1", "--1",
        "2147483648", "-2147483649", "99999999999999999999", "\xD9\xA3"}) {
    EXPECT_EQ(meldung_von<Umwandlungs_fehler>([&] { str_to_int_streng(text); }), kein_integer(text))
        << "'" << text << "'";
  }
}

// Beyond decimal, str_to_int accepts leading blanks and the hex prefixes $, x, X, 0x and 0X. A
// sign is allowed only in front of the prefix.
TEST(StrToInt, NimmtLeerzeichenVornUndHexadezimaleFormen) {
  const std::vector<Gut> faelle = {
      {"42", 42},
      {"  42", 42},
      {" -7", -7},
      {"+8", 8},
      {"$10", 16},
      {"x1F", 31},
      {"X1f", 31},
      {"0x10", 16},
      {"0X10", 16},
      {" $ff", 255},
      {"-$10", -16},
      {"$0", 0},
      {"00012", 12},
      {"2147483647", groesste},
      {"-2147483648", kleinste},
      // Hexadecimal is a 32-bit pattern: the top half reads negative, and a
      // sign negates the pattern modulo 2^32.
      {"$7FFFFFFF", groesste},
      {"$80000000", kleinste},
      {"$FFFFFFFF", -1},
      {"0xFFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"-$80000000", kleinste},
  };
  // Worked example for "-$80000000": the pattern 0x80000000 reads as kleinste, and negating it
  // modulo 2^32 gives 0x80000000 again, so the result stays kleinste.
  for (const auto& fall : faelle) {
    EXPECT_EQ(str_to_int(fall.text), fall.wert) << fall.text;
  }
}

// Refused here are trailing blanks, tabs, a prefix or sign with no digits, a sign or blank after
// the prefix, other bases, a bad hex digit, more than 32 bits of hex, decimal one past either
// bound, and a comma.
TEST(StrToInt, WeistAllesAndereMitDerMeldungAb) {
  for (const char* text : {"", " ", "5 ", "\t5", "$", "0x", "x", "-", "- 5", "$-1", "$ 1", "1e3",
                           "0b1", "0x1G", "$100000000", "2147483648", "-2147483649", "1,5"}) {
    EXPECT_EQ(meldung_von<Umwandlungs_fehler>([&] { str_to_int(text); }), kein_integer(text))
        << "'" << text << "'";
  }
}

// Takes an optional string. Unlike str_to_int it also tolerates a blank after the number, as " 7 "
// shows.
TEST(VarianteZuInt, NimmtZahlenWieStrToIntUndBlanksDanach) {
  const std::vector<Gut> faelle = {
      {"7", 7}, {"-3", -3}, {" 7 ", 7}, {"$10", 16}, {"2147483647", groesste}};
  for (const auto& fall : faelle) {
    EXPECT_EQ(variante_zu_int(std::string(fall.text)), fall.wert) << fall.text;
  }
}

// nullopt stands for an absent value and gets the Null-type message, which differs from the OleStr
// message for unusable text.
TEST(VarianteZuInt, FehlendesAttributIstDerNullwert) {
  EXPECT_EQ(meldung_von<Varianten_fehler>([] { variante_zu_int(std::nullopt); }),
            "Variante des Typs (Null) konnte nicht in Typ (Integer) konvertiert werden");
}

TEST(VarianteZuInt, TextOhneZahlOderAusserhalbVon32BitScheitert) {
  // The trailing tab fails, while a trailing blank is accepted in the test above.
  for (const char* text : {"", "abc", "12a", "1.5", "2147483648", "-2147483649", "7\t"}) {
    EXPECT_EQ(meldung_von<Varianten_fehler>([&] { variante_zu_int(std::string(text)); }),
              "Variante des Typs (OleStr) konnte nicht in Typ (Integer) konvertiert werden")
        << "'" << text << "'";
  }
}

TEST(VarianteZuText, GibtDenTextOderScheitertAmNullwert) {
  EXPECT_EQ(variante_zu_text(std::string("Ärger")), "Ärger");
  // An empty string is a value, not the null value, so it converts to "" instead of throwing.
  EXPECT_EQ(variante_zu_text(std::string()), "");
  EXPECT_EQ(meldung_von<Varianten_fehler>([] { variante_zu_text(std::nullopt); }),
            "Variante des Typs (Null) konnte nicht in Typ (OleStr) konvertiert werden");
}

}  // namespace
}  // namespace merovalquint::plattform
