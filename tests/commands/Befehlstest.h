// What the command tests share: five guests with their start matrix, a
// collector that answers every box and dialog, and a search that ends
// after a fixed number of candidates.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "Boxen.h"
#include "Fest.h"
#include "Schutel_klasse.h"
#include "Typen.h"

namespace merovalquint::test {

inline const std::vector<Gast> fuenf = {{"Berger", "Anna", 36},
                                        {"Sommer", "Paul", 15},
                                        {"Krause", "Lena", 23},
                                        {"Vogel", "Jonas", 30},
                                        {"Roth", "Mia", 19}};
inline const Startmatrix fuenf_matrix = {
    {3, 2, 4, 1}, {4, 2, 3, 0}, {4, 3, 1, 0}, {0, 2, 4, 1}, {1, 2, 3, 0}};

inline Personendaten daten_von(const std::vector<Gast>& gaeste) {
  Personendaten d;
  std::int32_t nummer = 100;
  for (const Gast& g : gaeste) {
    d.nummern.push_back(nummer++);
    d.punkte.push_back(g.punkte);
  }
  return d;
}

// Answers every message box and every dialog while it lives and notes
// them in order; a dialog is cancelled unless the test answers it.
struct Sammler : Boxen {
  Sammler() {
    dialog = [](QDialog* d) { d->reject(); };
  }
};

// Ends every search after a fixed number of candidates.
struct Kurze_suche {
  static inline int kandidaten = 0;
  static inline int grenze = 0;
  static inline std::function<void()> waehrenddessen;
  static std::int64_t uhr() {
    if (++kandidaten == 3 && waehrenddessen) waehrenddessen();
    return kandidaten > grenze ? 4'000'000'000 : 0;
  }
  explicit Kurze_suche(int n) {
    kandidaten = 0;
    grenze = n;
    Schutel::uhr_setzen(&uhr);
  }
  ~Kurze_suche() {
    Schutel::uhr_setzen(nullptr);
    waehrenddessen = nullptr;
  }
  Kurze_suche(const Kurze_suche&) = delete;
  Kurze_suche& operator=(const Kurze_suche&) = delete;
};

}  // namespace merovalquint::test
