#include "Optionsdatei.h"

#include <cstddef>
#include <filesystem>

#include "Datei.h"
#include "Xml_dokument.h"

namespace merovalquint::optionen {

namespace {

constexpr std::size_t anzahl_kriterien = 6;

}  // namespace

void optionsdatei_schreiben(const QString& datei, const Optionstexte& texte) {
  plattform::Xml_dokument dokument;
  plattform::Xml_knoten wurzel = dokument.wurzel_erzeugen("optionen");
  for (std::size_t i = 0; i < anzahl_kriterien; ++i) {
    plattform::Xml_knoten kriterium = wurzel.kind_anhaengen("kriterium");
    kriterium.attribut_setzen("nummer", static_cast<std::int32_t>(i));
    kriterium.kind_anhaengen("name").text_setzen(texte[2 * i].toStdString());
    kriterium.kind_anhaengen("wert").text_setzen(texte[2 * i + 1].toStdString());
  }
  dokument.speichern(plattform::datei_pfad(datei));
}

std::optional<Optionstexte> optionsdatei_lesen(const QString& datei) {
  // Only a plain file counts: a folder or a pipe of that name is no
  // options file, and reading a pipe could wait forever.
  if (!plattform::datei_vorhanden(datei)) return std::nullopt;
  plattform::Xml_dokument dokument;
  dokument.laden(plattform::datei_pfad(datei));
  const plattform::Xml_knoten wurzel = dokument.wurzel("optionen");
  Optionstexte texte;
  for (std::size_t i = 0; i < anzahl_kriterien; ++i) {
    const plattform::Xml_knoten kriterium = wurzel.kind(i);
    for (std::size_t j = 0; j < 2; ++j) {
      texte[2 * i + j] = QString::fromStdString(kriterium.kind(j).text());
    }
  }
  return texte;
}

}  // namespace merovalquint::optionen
