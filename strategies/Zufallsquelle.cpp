#include "Zufallsquelle.h"

namespace merovalquint {

namespace {
// Only the user-interface thread draws, so no lock is needed.
std::uint32_t g_zustand = Zufallsquelle::anfangszustand;
}  // namespace

std::int32_t Zufallsquelle::ziehen() { return weiter(g_zustand); }

std::uint32_t Zufallsquelle::zustand() { return g_zustand; }

void Zufallsquelle::zustand_setzen(std::uint32_t zustand) { g_zustand = zustand; }

}  // namespace merovalquint
