// The drawing file as it was read before it was streamed: the whole
// document as a tree, each child of the root a figure. The reference for
// which files the reader must accept or refuse, with which message, and
// what it must read from them.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Ansi.h"
#include "Umwandlung.h"
#include "Xml_dokument.h"
#include "Zeichnung_datei.h"

namespace merovalquint::zeichnung_baum {

// Collects figures in a local list and appends them to `zeichnung` only after every check has
// passed, so any throw leaves the caller's drawing unchanged.
inline void anhaengen(const std::filesystem::path& datei,
                      std::vector<zeichnen::Zeichnungselement>& zeichnung) {
  const std::string anzeige = datei.string();
  std::error_code fehler;
  // With the error_code overload a size that cannot be read does not throw; the size check is then
  // skipped and the file goes to the parser as it is.
  const std::uintmax_t groesse = std::filesystem::file_size(datei, fehler);
  if (!fehler && groesse > zeichnen::hoechste_dateigroesse) {
    throw zeichnen::Zeichnung_fehler("Die Datei \"" + anzeige + "\" ist mit " +
                                     std::to_string(groesse) +
                                     " Bytes zu groß für eine Zeichnung, erlaubt sind höchstens " +
                                     std::to_string(zeichnen::hoechste_dateigroesse) + " Bytes");
  }
  plattform::Xml_dokument dokument;
  dokument.laden(datei);
  const plattform::Xml_knoten wurzel = dokument.wurzel("Zeichnung");
  const std::size_t anzahl = wurzel.anzahl_kinder();
  // The count is taken from the root's children before any figure is read, so an oversized file is
  // refused without reading a single figure.
  if (anzahl > zeichnen::hoechstzahl_figuren) {
    throw zeichnen::Zeichnung_fehler("Die Datei \"" + anzeige + "\" hat " + std::to_string(anzahl) +
                                     " Figuren, erlaubt sind höchstens " +
                                     std::to_string(zeichnen::hoechstzahl_figuren));
  }
  using Zahlfeld = std::int32_t zeichnen::Zeichnungselement::*;
  // Maps each required child element's name to the field it fills, so one loop reads all seven
  // numbers by name, in any order in the file.
  const std::array<std::pair<const char*, Zahlfeld>, 7> zahl_kinder = {{
      {"startx", &zeichnen::Zeichnungselement::startx},
      {"starty", &zeichnen::Zeichnungselement::starty},
      {"endx", &zeichnen::Zeichnungselement::endx},
      {"endy", &zeichnen::Zeichnungselement::endy},
      {"ebene", &zeichnen::Zeichnungselement::ebene},
      {"dick", &zeichnen::Zeichnungselement::dick},
      {"nummer", &zeichnen::Zeichnungselement::nummer},
  }};
  std::vector<zeichnen::Zeichnungselement> gelesen;
  std::size_t position = 0;
  for (const plattform::Xml_knoten element : wurzel.kinder()) {
    // Counted from 1 before the lambda can throw, so the third child is reported as "Figur 3".
    ++position;
    // Any figure lacking one of these children aborts the whole file, not just that figure.
    auto kind_von = [&](const char* name) {
      if (auto kind = element.kind_finden(name)) return *kind;
      throw zeichnen::Zeichnung_fehler("Der Figur " + std::to_string(position) +
                                       " der Zeichnung fehlt das Element \"" + name + "\"");
    };
    zeichnen::Zeichnungselement figur;
    figur.figur = plattform::str_to_int(plattform::variante_zu_text(element.attribut("Figur")));
    for (const auto& [name, feld] : zahl_kinder) {
      figur.*feld = plattform::str_to_int(kind_von(name).text());
    }
    // The name child is required, but empty text leaves the figure's default name.
    const std::string name = kind_von("name").text();
    if (!name.empty()) figur.name = plattform::in_ansi(QString::fromStdString(name)).toStdString();
    gelesen.push_back(std::move(figur));
  }
  // The size the drawing would have when saved is checked too, so a file under the first limit can
  // still be refused here.
  const std::size_t bytes = zeichnen::zeichnung_groesse(gelesen);
  if (bytes > zeichnen::hoechste_dateigroesse) {
    throw zeichnen::Zeichnung_fehler("Die Datei \"" + anzeige + "\" ergäbe beim Speichern " +
                                     std::to_string(bytes) + " Bytes, erlaubt sind höchstens " +
                                     std::to_string(zeichnen::hoechste_dateigroesse) +
                                     " Bytes; sie wird nicht geladen");
  }
  zeichnung.insert(zeichnung.end(), gelesen.begin(), gelesen.end());
}

}  // namespace merovalquint::zeichnung_baum
