// What holds for every help file the viewer accepts, whatever it was read
// from: its start page, its context pages and its table of contents name
// files of the archive, and the table's depths step down one at a time.
#pragma once

#include <vector>

#include "Fuzz_eingabe.h"
#include "Hilfe_datei.h"
#include "Inhaltsverzeichnis.h"

namespace merovalquint::fuzz {

// The bounds of a table of contents, however it was read: no more entries
// than allowed, each with a name, the depths stepping down one at a time.
inline void inhalt_pruefen(const std::vector<plattform::Inhalt_eintrag>& inhalt) {
  pruefen(inhalt.size() <= plattform::meiste_eintraege, "zu viele Inhaltseinträge");
  int vorher = -1;
  for (const plattform::Inhalt_eintrag& eintrag : inhalt) {
    pruefen(!eintrag.name.isEmpty(), "ein Inhaltseintrag ohne Namen");
    pruefen(eintrag.tiefe >= 0 && eintrag.tiefe <= plattform::tiefste_ebene &&
                eintrag.tiefe <= vorher + 1,
            "ein Inhaltseintrag mit falscher Tiefe");
    vorher = eintrag.tiefe;
  }
}

inline void hilfedatei_pruefen(const plattform::Hilfe_datei& datei) {
  const plattform::Chm_archiv& archiv = datei.archiv();
  pruefen(archiv.gespeicherter_pfad(datei.startseite()) == datei.startseite(),
          "die Startseite ist keine Datei der Hilfe");
  for (const auto& [nummer, seite] : datei.kontexte()) {
    pruefen(archiv.gespeicherter_pfad(seite) == seite, "eine Kontextseite ist keine Datei");
  }
  inhalt_pruefen(datei.inhalt());
  for (const plattform::Inhalt_eintrag& eintrag : datei.inhalt()) {
    pruefen(eintrag.seite.isEmpty() || archiv.gespeicherter_pfad(eintrag.seite) == eintrag.seite,
            "ein Inhaltseintrag zeigt auf keine Datei");
  }
}

}  // namespace merovalquint::fuzz
