// The matrix file as it was written and read before it was streamed: the
// whole document built as a tree and saved at once, and read back through
// the tree. The reference for the bytes the writer must still write and
// for which files the reader must accept or refuse, with which message.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "Datei.h"
#include "Ganzzahl_text.h"
#include "Typen.h"
#include "Xml_dokument.h"

namespace merovalquint::matrix_baum {

inline void schreiben(const QString& datei, std::int32_t n, const Startmatrix& matrix) {
  std::vector<std::string> tags;
  for (std::int32_t k = 0; k + 1 < n; ++k) tags.push_back("Nachbar" + std::to_string(k));
  plattform::Xml_dokument dokument;
  plattform::Xml_knoten wurzel = dokument.wurzel_erzeugen("StartMatrix");
  for (std::int32_t i = 0; i < n; ++i) {
    plattform::Xml_knoten person = wurzel.kind_anhaengen("Person");
    person.attribut_setzen("Nummer", i);
    const auto& zeile = matrix[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < tags.size(); ++k)
      person.kind_anhaengen(tags[k]).text_setzen(zeile[k]);
  }
  dokument.speichern(plattform::datei_pfad(datei));
}

inline void element_pruefen(const plattform::Xml_knoten& knoten, const char* was,
                            const QString& datei) {
  if (!knoten.ist_element()) {
    throw plattform::Xml_fehler("Die Datei \"" + datei.toStdString() + "\" enthält Text, wo " +
                                was + " der Startmatrix stehen muss");
  }
}

inline Startmatrix lesen(const QString& datei) {
  plattform::Xml_dokument dokument;
  dokument.laden(plattform::datei_pfad(datei));
  const plattform::Xml_knoten wurzel = dokument.wurzel("StartMatrix");
  Startmatrix matrix;
  for (const plattform::Xml_knoten person : wurzel.kinder()) {
    element_pruefen(person, "eine Zeile", datei);
    std::vector<std::int32_t> zeile;
    for (const plattform::Xml_knoten zelle : person.kinder()) {
      element_pruefen(zelle, "eine Zelle", datei);
      zeile.push_back(personen::ganzzahl_text::lesen(zelle.text()));
    }
    matrix.push_back(std::move(zeile));
  }
  return matrix;
}

}  // namespace merovalquint::matrix_baum
