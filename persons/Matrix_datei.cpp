#include "Matrix_datei.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Datei.h"
#include "Seitendatei.h"
#include "Xml_dokument.h"

namespace merovalquint::matrixdatei {

namespace {

using plattform::Xml_fehler;
using plattform::Xml_knoten;

std::string anzeige(const QString& datei) { return datei.toStdString(); }

void groesse_pruefen(std::int32_t n, const Startmatrix& matrix) {
  if (n <= 0) return;
  const auto zeilen = static_cast<std::size_t>(n);
  bool passt = matrix.size() >= zeilen;
  for (std::size_t i = 0; passt && i < zeilen; ++i) passt = matrix[i].size() >= zeilen - 1;
  if (!passt) {
    throw std::invalid_argument("Die Startmatrix hat nicht " + std::to_string(n) +
                                " Zeilen mit je " + std::to_string(n - 1) +
                                " Nachbarn und wird nicht gespeichert");
  }
}

void element_pruefen(const Xml_knoten& knoten, const char* was, const QString& datei) {
  if (!knoten.ist_element()) {
    throw Xml_fehler("Die Datei \"" + anzeige(datei) + "\" enthält Text, wo " + was +
                     " der Startmatrix stehen muss");
  }
}

std::vector<std::int32_t> zeile_lesen(const Xml_knoten& person, const QString& datei) {
  std::vector<std::int32_t> zeile;
  for (const Xml_knoten zelle : person.kinder()) {
    element_pruefen(zelle, "eine Zelle", datei);
    zeile.push_back(seitendatei::ganzzahl(zelle.text()));
  }
  return zeile;
}

}  // namespace

void schreiben(const QString& datei, std::int32_t n, const Startmatrix& matrix) {
  groesse_pruefen(n, matrix);
  std::vector<std::string> tags;
  for (std::int32_t k = 0; k + 1 < n; ++k) tags.push_back("Nachbar" + std::to_string(k));

  plattform::Xml_dokument dokument;
  Xml_knoten wurzel = dokument.wurzel_erzeugen("StartMatrix");
  for (std::int32_t i = 0; i < n; ++i) {
    Xml_knoten person = wurzel.kind_anhaengen("Person");
    person.attribut_setzen("Nummer", i);
    const auto& zeile = matrix[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < tags.size(); ++k)
      person.kind_anhaengen(tags[k]).text_setzen(zeile[k]);
  }
  dokument.speichern(plattform::datei_pfad(datei));
}

Startmatrix lesen(const QString& datei) {
  plattform::Xml_dokument dokument;
  dokument.laden(plattform::datei_pfad(datei));
  const Xml_knoten wurzel = dokument.wurzel("StartMatrix");
  Startmatrix matrix;
  for (const Xml_knoten person : wurzel.kinder()) {
    element_pruefen(person, "eine Zeile", datei);
    matrix.push_back(zeile_lesen(person, datei));
  }
  return matrix;
}

}  // namespace merovalquint::matrixdatei
