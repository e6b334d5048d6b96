// Stands in for the drawing editor's own table until drawing/ publishes
// it; then the window takes that table and this file goes.
#include <array>

#include "Hilfeprojekt.h"
#include "Stuhl_aktionen.h"
#include "Stuhl_main.h"

namespace merovalquint {

namespace {

using plattform::Freigabe;
using plattform::Knopf;

// Five rows, each a command's description and the handler it runs; the lambda passes the window's
// own action member as sender, so a row's handler reaches the same code as the window's direct
// call. The name must equal the QAction's object name, since aktion_namens looks commands up by
// that name. The three drawing tools are radio buttons in rib_paint, enabled only with a project
// open; loading and saving sit in rib_speichern and are always enabled.
constexpr std::array<plattform::Aktion<Tmain_stuhl>, 5> tabelle{{
    {{.name = "act_rechteck",
      .kategorie = "zeichnen",
      .caption = "Rechteck",
      .hinweis = "Rechteck|Rechteck zeichnen",
      .bild = 18,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_paint",
      .ribbon_text = "&Rechteck",
      .knopf = Knopf::radio},
     [](Tmain_stuhl& f) { f.act_rechteckExecute(f.act_rechteck); }},
    {{.name = "act_kreis",
      .kategorie = "zeichnen",
      .caption = "Kreis",
      .hinweis = "Kreis|Kreis zeichnen",
      .bild = 17,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_paint",
      .ribbon_text = "&Kreis",
      .knopf = Knopf::radio},
     [](Tmain_stuhl& f) { f.act_kreisExecute(f.act_kreis); }},
    {{.name = "act_linie",
      .kategorie = "zeichnen",
      .caption = "Linie",
      .hinweis = "",
      .bild = 19,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_paint",
      .ribbon_text = "&Linie",
      .knopf = Knopf::radio},
     [](Tmain_stuhl& f) { f.act_linieExecute(f.act_linie); }},
    {{.name = "act_loadimage",
      .kategorie = "zeichnen",
      .caption = "Laden Zeichnung",
      .hinweis = "",
      .bild = 21,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "rib_speichern",
      .ribbon_text = "&Laden Zeichnung"},
     [](Tmain_stuhl& f) { f.act_loadimageExecute(f.act_loadimage); }},
    {{.name = "act_savepicture",
      .kategorie = "zeichnen",
      .caption = "Speichern Zeichnung",
      .hinweis = "",
      .bild = 20,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "rib_speichern",
      .ribbon_text = "&Speichern Zeichnung"},
     [](Tmain_stuhl& f) { f.act_savepictureExecute(f.act_savepicture); }},
}};

}  // namespace

// The span views the namespace-level constexpr table, which has static storage, so it stays valid
// for the whole run and nothing is copied.
std::span<const plattform::Aktion<Tmain_stuhl>> zeichnung_aktionen_vorlaeufig() { return tabelle; }

}  // namespace merovalquint
