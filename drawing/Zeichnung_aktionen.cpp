#include "Zeichnung_aktionen.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "Figuren_malen.h"
#include "Hilfeprojekt.h"
#include "Zeichnung_editor.h"

namespace merovalquint::zeichnen {

namespace {

using Zeile = plattform::Aktion<Zeichenfenster>;

// A row's handler is a plain function that does not know its row, so a
// tool's row takes the handler of its place in the list of tools. There
// are handlers for more kinds than the drawing has.
constexpr std::size_t platz_fuer_werkzeuge = 16;

template <std::size_t stelle>
void werkzeug_an_stelle(Zeichenfenster& fenster) {
  werkzeug_waehlen(fenster, zeichnen::werkzeuge()[stelle].art);
}

template <std::size_t... stelle>
constexpr auto handler_der_stellen(std::index_sequence<stelle...>) {
  return std::array<void (*)(Zeichenfenster&), sizeof...(stelle)>{&werkzeug_an_stelle<stelle>...};
}

constexpr auto werkzeug_handler =
    handler_der_stellen(std::make_index_sequence<platz_fuer_werkzeuge>());

Zeile werkzeugzeile(const zeichnen::Werkzeugknopf& knopf, std::size_t stelle) {
  return {
      {knopf.name, "zeichnen", knopf.caption, knopf.hinweis, knopf.bild, hilfe::kein,
       plattform::Freigabe::mit_projekt, "rib_paint", knopf.ribbon_text, plattform::Knopf::radio},
      werkzeug_handler.at(stelle)};
}

std::vector<Zeile> tabelle() {
  std::vector<Zeile> zeilen;
  const auto werkzeuge = zeichnen::werkzeuge();
  zeilen.reserve(werkzeuge.size() + 2);
  for (std::size_t stelle = 0; stelle < werkzeuge.size(); ++stelle) {
    zeilen.push_back(werkzeugzeile(werkzeuge[stelle].knopf, stelle));
  }
  zeilen.push_back({{"act_loadimage", "zeichnen", "Laden Zeichnung", "", 21, hilfe::kein,
                     plattform::Freigabe::immer, "rib_speichern", "&Laden Zeichnung"},
                    &zeichnung_laden_gemeldet});
  zeilen.push_back({{"act_savepicture", "zeichnen", "Speichern Zeichnung", "", 20, hilfe::kein,
                     plattform::Freigabe::immer, "rib_speichern", "&Speichern Zeichnung"},
                    &zeichnung_speichern_gemeldet});
  return zeilen;
}

}  // namespace

std::span<const Zeile> aktionen() {
  static const std::vector<Zeile> zeilen = tabelle();
  return zeilen;
}

}  // namespace merovalquint::zeichnen
