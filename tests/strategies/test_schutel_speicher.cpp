// The search's loop makes no memory allocation: a search of many
// candidates allocates exactly as often as one of a few. A program of its
// own, because it counts every allocation through operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Schutel_klasse.h"
#include "Strategie_testdaten.h"
#include "Tauschschritt.h"
#include "Zufallsquelle.h"

namespace {
std::atomic<long> g_anforderungen{0};

void* anfordern(std::size_t groesse) noexcept {
  g_anforderungen.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(groesse == 0 ? 1 : groesse);
}

void* anfordern_oder_werfen(std::size_t groesse) {
  if (void* p = anfordern(groesse)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t groesse) { return anfordern_oder_werfen(groesse); }
void* operator new[](std::size_t groesse) { return anfordern_oder_werfen(groesse); }
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept {
  return anfordern(groesse);
}
void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept {
  return anfordern(groesse);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace merovalquint {
namespace {

using test::Gestellte_uhr;

TEST(SchutelSpeicher, DieSchleifeAlloziertNicht) {
  struct Fall {
    std::size_t n;
    std::int32_t tausch, resultate;
    Tauschschritt::Form form;
  };
  const std::vector<Fall> faelle = {
      {100, 10, 50, Tauschschritt::Form::tauschliste},
      {100, 500, 50, Tauschschritt::Form::permutation},
      {20, 5, 500, Tauschschritt::Form::tauschliste},
      {1100, 600, 5, Tauschschritt::Form::direkt},
      {30, 0, 10, Tauschschritt::Form::ohne_tausch},
  };
  Schutel::nachrichten_schritt_setzen(&Gestellte_uhr::schritt);
  Schutel::uhr_setzen(&Gestellte_uhr::lesen);
  std::mt19937 zufall(4);
  for (const auto& f : faelle) {
    ASSERT_EQ(Tauschschritt(f.n, f.tausch).form(), f.form);
    const auto punkte = test::zufalls_punkte(zufall, f.n, 50);
    const auto matrix = test::matrix_aus_punkte(punkte);
    const auto daten = test::daten_aus_punkte(punkte);
    const auto anforderungen = [&](int kandidaten) {
      Zufallsquelle::zustand_setzen(Zufallsquelle::anfangszustand);
      Gestellte_uhr::kandidaten = 0;
      Gestellte_uhr::halt_nach = kandidaten;
      const long vorher = g_anforderungen.load();
      const auto ergebnis = Schutel::schuteln(matrix, f.resultate, 0, daten, f.tausch, 60, {});
      const long nachher = g_anforderungen.load();
      EXPECT_EQ(Gestellte_uhr::kandidaten, kandidaten);
      return nachher - vorher;
    };
    EXPECT_EQ(anforderungen(f.resultate + 20'000), anforderungen(f.resultate + 2))
        << f.n << " Plätze, " << f.tausch << " Tausche";
  }
  Schutel::uhr_setzen(nullptr);
  Schutel::nachrichten_schritt_setzen(nullptr);
}

}  // namespace
}  // namespace merovalquint
