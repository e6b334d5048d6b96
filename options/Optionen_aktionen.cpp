#include "Optionen_aktionen.h"

#include <array>

#include "Hilfeprojekt.h"
#include "Optionen_oeffnen.h"

namespace merovalquint::optionen {

namespace {

constexpr std::array<plattform::Aktion<Optionenfenster>, 1> tabelle{{
    {{.name = "act_optione",
      .kategorie = "Extras",
      .caption = "Optionen...",
      .hinweis = "Programmeinstellungen",
      .bild = 4,
      .hilfe_kontext = hilfe::kein,
      .freigabe = plattform::Freigabe::nie,
      .ribbon_gruppe = "rib_extra",
      .ribbon_text = "&Optionen..."},
     &optionen_aufrufen},
}};

}  // namespace

void optionen_aufrufen(Optionenfenster& fenster) { mit_datei_zeigen(fenster.basis()); }

std::span<const plattform::Aktion<Optionenfenster>> aktionen() { return tabelle; }

}  // namespace merovalquint::optionen
