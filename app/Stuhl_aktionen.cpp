/*
 * Holds the main window's six own commands as a compile-time table and hands it out as a span.
 * Each row pairs a command's description with a lambda that calls the window's handler, passing
 * that command's act_ member as sender. The description gives name, category, caption, tooltip,
 * image, help context, when it is enabled, and its ribbon group or application-menu place.
 */
#include "Stuhl_aktionen.h"

#include <array>

#include "Hilfeprojekt.h"
#include "Stuhl_main.h"

namespace merovalquint {

namespace {

using plattform::Freigabe;

// The lambdas read f.act_new and the others when a command runs, after aktionen_erstellen has
// assigned them, not when the table is built. Only act_save needs an open festivity
// (Freigabe::mit_projekt). act_ende has no ribbon group and sits at the application menu's foot
// instead.
constexpr std::array<plattform::Aktion<Tmain_stuhl>, 6> tabelle{{
    {{.name = "act_new",
      .kategorie = "Projekt",
      .caption = "Neues Fest",
      .hinweis = "Neues Fest anlegen",
      .bild = 0,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "rib_daten",
      .ribbon_text = "&Neues Fest"},
     [](Tmain_stuhl& f) { f.act_neuExecute(f.act_new); }},
    {{.name = "act_open",
      .kategorie = "Projekt",
      .caption = "&Fest öffnen",
      .hinweis = "Bestehendes Fest öffnen",
      .bild = 1,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "rib_daten"},
     [](Tmain_stuhl& f) { f.act_oeffnenExecute(f.act_open); }},
    {{.name = "act_save",
      .kategorie = "Projekt",
      .caption = "Fest &speichern",
      .hinweis = "Daten zum Fest speichern",
      .bild = 2,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_daten"},
     [](Tmain_stuhl& f) { f.act_saveExecute(f.act_save); }},
    {{.name = "act_ende",
      .kategorie = "Projekt",
      .caption = "Merovalquint Beenden",
      .hinweis = "Programm beenden",
      .bild = 8,
      .hilfe_kontext = hilfe::hauptfenster,
      .freigabe = Freigabe::immer,
      .menue_text = "Merovalquint Beenden",
      .menue_fuss = true},
     [](Tmain_stuhl& f) { f.act_endeExecute(f.act_ende); }},
    {{.name = "act_help",
      .kategorie = "Hilfe",
      .caption = "Hilfe",
      .hinweis = "Hilfe zum Programm",
      .bild = 6,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "rib_help",
      .ribbon_text = "&Hilfe"},
     [](Tmain_stuhl& f) { f.act_helpExecute(f.act_help); }},
    {{.name = "act_info",
      .kategorie = "Hilfe",
      .caption = "Über Merovalquint...",
      .hinweis = "Informationen zum Programm",
      .bild = 3,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "rib_help",
      .ribbon_text = "Ü&ber Merovalquint..."},
     [](Tmain_stuhl& f) { f.act_infoExecute(f.act_info); }},
}};

}  // namespace

// The span views a namespace-scope array, so it stays valid for the whole program and always has
// six rows.
std::span<const plattform::Aktion<Tmain_stuhl>> stuhl_aktionen() { return tabelle; }

}  // namespace merovalquint
