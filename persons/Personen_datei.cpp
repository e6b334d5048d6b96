#include "Personen_datei.h"

#include <string>

#include "Datei.h"
#include "Ganzzahl_text.h"
#include "Umwandlung.h"
#include "Xml_dokument.h"

namespace merovalquint::personen::personendatei {

namespace {

using plattform::Xml_fehler;
using plattform::Xml_knoten;

std::string anzeige(const QString& datei) { return datei.toStdString(); }

std::string ordinal(std::size_t index) { return std::to_string(index + 1) + "."; }

// Calls lesen(person, index) for every person of the file in order.
template <typename Lesen>
void personen_lesen(const QString& datei, Lesen&& lesen) {
  plattform::Xml_dokument dokument;
  dokument.laden(plattform::datei_pfad(datei));
  const Xml_knoten wurzel = dokument.wurzel("personendaten");
  std::size_t index = 0;
  for (const Xml_knoten person : wurzel.kinder()) {
    if (!person.ist_element()) {
      throw Xml_fehler("Die Datei \"" + anzeige(datei) + "\" enthält an der Stelle der " +
                       ordinal(index) + " Person Text statt eines Elements");
    }
    lesen(person, index);
    ++index;
  }
}

std::string text_von(const Xml_knoten& person, std::size_t index, std::string_view kind,
                     const QString& datei) {
  const auto gefunden = person.kind_finden(kind);
  if (!gefunden) {
    throw Xml_fehler("Die " + ordinal(index) + " Person (Element \"" + std::string(person.name()) +
                     "\") der Datei \"" + anzeige(datei) + "\" hat kein Element \"" +
                     std::string(kind) + "\"");
  }
  return gefunden->text();
}

std::int32_t punkte_von(const Xml_knoten& person, std::size_t index, const QString& datei) {
  return ganzzahl_text::lesen(text_von(person, index, "punkte", datei));
}

}  // namespace

Personendaten daten_lesen(const QString& datei) {
  Personendaten daten;
  personen_lesen(datei, [&](const Xml_knoten& person, std::size_t index) {
    daten.nummern.push_back(plattform::variante_zu_int(person.attribut("nummer")));
    daten.punkte.push_back(punkte_von(person, index, datei));
  });
  return daten;
}

QStringList namen_lesen(const QString& datei) {
  QStringList namen;
  personen_lesen(datei, [&](const Xml_knoten& person, std::size_t index) {
    const std::string name = text_von(person, index, "name", datei);
    const std::string vorname = text_von(person, index, "vorname", datei);
    namen.push_back(QString::fromStdString(name + " " + vorname));
  });
  return namen;
}

std::vector<std::int32_t> punkte_lesen(const QString& datei) {
  std::vector<std::int32_t> punkte;
  personen_lesen(datei, [&](const Xml_knoten& person, std::size_t index) {
    punkte.push_back(punkte_von(person, index, datei));
  });
  return punkte;
}

}  // namespace merovalquint::personen::personendatei
