#include "Zufallsquelle.h"

namespace merovalquint {

namespace {
// Only the user-interface thread draws, so no lock is needed.
std::uint32_t g_zustand = Zufallsquelle::anfangszustand;
}  // namespace

std::int32_t Zufallsquelle::ziehen() {
  // The portable linear congruential generator of the C standard's example.
  g_zustand = g_zustand * 1103515245u + 12345u;
  return static_cast<std::int32_t>((g_zustand >> 16) & 0x7fffu);
}

std::uint32_t Zufallsquelle::zustand() { return g_zustand; }

void Zufallsquelle::zustand_setzen(std::uint32_t zustand) { g_zustand = zustand; }

}  // namespace merovalquint
