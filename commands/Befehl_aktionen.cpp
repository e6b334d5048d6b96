/*
 * Holds the three placement actions as a compile-time table. Each entry pairs texts, image index,
 * help context and ribbon group with the Befehlsfenster handler it calls, and the table is handed
 * out as a span.
 */
#include "Befehl_aktionen.h"

#include <array>

#include "Hilfeprojekt.h"

namespace merovalquint::befehl {

namespace {

using plattform::Freigabe;

// All three need an open project and sit in ribbon group rib_platz and the quick access bar; each
// & marks an access key, and for Schütteln and Platzieren the menu key differs from the ribbon
// key.
constexpr std::array<plattform::Aktion<Befehlsfenster>, 3> tabelle{{
    {{.name = "act_schutel",
      .kategorie = "Platzieren",
      .caption = "Schütteln...",
      .hinweis = "Platzieren durch vertauschen von Gästen",
      .bild = 16,
      .hilfe_kontext = hilfe::schuetteln,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_platz",
      .ribbon_text = "&Schütteln...",
      .menue_text = "S&chütteln...",
      .schnellzugriff = true},
     &schuetteln},
    {{.name = "act_mitte",
      .kategorie = "Platzieren",
      .caption = "Platzieren...",
      .hinweis = "Platzieren von der Mitte aus",
      .bild = 15,
      .hilfe_kontext = hilfe::platzieren,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_platz",
      .ribbon_text = "&Platzieren...",
      .menue_text = "P&latzieren...",
      .schnellzugriff = true},
     &platzieren},
    {{.name = "act_Sitz",
      .kategorie = "Platzieren",
      .caption = "Setzen...",
      .hinweis = "Platzieren von links nach rechts",
      .bild = 14,
      .hilfe_kontext = hilfe::setzen,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_platz",
      .ribbon_text = "S&etzen...",
      .menue_text = "S&etzen...",
      .schnellzugriff = true},
     &setzen},
}};

}  // namespace

// The span views the static table, so it stays valid for the program's whole run.
std::span<const plattform::Aktion<Befehlsfenster>> aktionen() { return tabelle; }

}  // namespace merovalquint::befehl
