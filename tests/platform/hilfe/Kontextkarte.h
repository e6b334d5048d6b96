// The little-endian numbers and context maps ("#IVB") that tests build
// help files from by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace merovalquint::plattform::test {

inline std::string zahl32(std::uint32_t wert) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((wert >> (8 * i)) & 0xFFu));
  return s;
}

// A context map of `anzahl` pairs numbered from 0, the offsets counting up
// by `schritt` from `versatz`.
inline std::string paare(std::size_t anzahl, std::uint32_t versatz, std::uint32_t schritt = 0) {
  std::string ivb = zahl32(static_cast<std::uint32_t>(8 * anzahl));
  for (std::size_t i = 0; i < anzahl; ++i) {
    ivb += zahl32(static_cast<std::uint32_t>(i)) +
           zahl32(versatz + static_cast<std::uint32_t>(i) * schritt);
  }
  return ivb;
}

}  // namespace merovalquint::plattform::test
