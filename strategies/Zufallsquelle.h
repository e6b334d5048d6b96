// The shaking search's seed source: one sequence of integers 0..32767 for
// the whole run of the program. It is never seeded, so every run starts
// from the same state and the same first search makes the same candidates.
#pragma once

#include <cstdint>

namespace merovalquint {

class Zufallsquelle {
 public:
  Zufallsquelle() = delete;

  // Next value of the sequence, 0..32767.
  static std::int32_t ziehen();

  // The value that follows `zustand`, which moves on: the sequence seen
  // from any position without drawing from it.
  static std::int32_t weiter(std::uint32_t& zustand) {
    // The portable linear congruential generator of the C standard's example.
    zustand = zustand * 1103515245u + 12345u;
    return static_cast<std::int32_t>((zustand >> 16) & 0x7fffu);
  }

  // The sequence's position: to look ahead, and to repeat a search exactly
  // (tests, benchmarks).
  static std::uint32_t zustand();
  static void zustand_setzen(std::uint32_t zustand);

  static constexpr std::uint32_t anfangszustand = 1;
};

}  // namespace merovalquint
