#include "Personen_aktionen.h"

#include <array>

#include "Hilfeprojekt.h"
#include "Matrix_befehl.h"
#include "Personen_verwaltung.h"

namespace merovalquint::personen {

namespace {

using plattform::Freigabe;

constexpr std::array<plattform::Aktion<Personenfenster>, 2> tabelle{{
    {{.name = "act_personen",
      .kategorie = "Extras",
      .caption = "Personenliste...",
      .hinweis = "PersonenVerwaltung aufrufen",
      .bild = 5,
      .hilfe_kontext = hilfe::kein,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_extra",
      .ribbon_text = "&Personenliste...",
      .menue_text = "&Personenliste..."},
     &personenliste_aufrufen},
    {{.name = "act_matix",
      .kategorie = "Platzieren",
      .caption = "Startmatix",
      .hinweis = "Startmatrix erstellen",
      .bild = 13,
      .hilfe_kontext = hilfe::startmatrix,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "rib_extra",
      .ribbon_text = "&Startmatix",
      .menue_text = "&Startmatix"},
     &startmatrix_aufrufen},
}};

}  // namespace

void personenliste_aufrufen(Personenfenster& fenster) {
  personenverwaltung_oeffnen(fenster.projekt());
}

void startmatrix_aufrufen(Personenfenster& fenster) {
  startmatrix_erstellen(fenster.basis(), fenster.waehrend_der_matrix_gesperrt());
}

std::span<const plattform::Aktion<Personenfenster>> aktionen() { return tabelle; }

}  // namespace merovalquint::personen
