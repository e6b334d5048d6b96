// A festivity in a temporary folder for the command tests: project path,
// persons file and matrix file written as the program expects them.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "Typen.h"

namespace merovalquint::test {

// One guest; punkte is written unchanged into the persons file.
struct Gast {
  QString name;
  QString vorname;
  std::int32_t punkte;
};

// Each Fest owns a QTemporaryDir, so the folder and every file written into it are removed when
// the Fest is destroyed.
class Fest {
 public:
  explicit Fest(const QString& name = QStringLiteral("Hochzeit")) : name_(name) {}

  // With the default name, projekt is <folder>/Hochzeit.pro, basis is <folder>/Hochzeit and seite
  // is <folder>/Hochzeit_resultat.html; no project file is written here.
  QString projekt() const { return ordner_.filePath(name_ + QStringLiteral(".pro")); }
  QString basis() const { return ordner_.filePath(name_); }
  QString seite() const { return basis() + QStringLiteral("_resultat.html"); }

  void personen_schreiben(const std::vector<Gast>& gaeste) const {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<personendaten>\n");
    // Numbers start at 100 and rise by one in guest order, as in daten_von.
    int nummer = 100;
    for (const Gast& g : gaeste) {
      xml += QStringLiteral(
                 "  <person nummer=\"%1\"><name>%2</name><vorname>%3</vorname>"
                 "<punkte>%4</punkte></person>\n")
                 .arg(nummer++)
                 .arg(g.name, g.vorname)
                 .arg(g.punkte);
    }
    xml += QStringLiteral("</personendaten>\n");
    schreiben(basis() + QStringLiteral("_person.xml"), xml);
  }

  void matrix_schreiben(const Startmatrix& matrix) const {
    QString xml = QStringLiteral("<StartMatrix>");
    for (std::size_t i = 0; i < matrix.size(); ++i) {
      // Here persons are numbered by row index from 0, and column k becomes element Nachbar<k>;
      // for example, row {3, 2, 4, 1} gives <Nachbar0>3</Nachbar0> through <Nachbar3>1</Nachbar3>.
      xml += QStringLiteral("<Person Nummer=\"%1\">").arg(i);
      for (std::size_t k = 0; k < matrix[i].size(); ++k) {
        xml += QStringLiteral("<Nachbar%1>%2</Nachbar%1>").arg(k).arg(matrix[i][k]);
      }
      xml += QStringLiteral("</Person>");
    }
    xml += QStringLiteral("</StartMatrix>");
    schreiben(basis() + QStringLiteral("_matrix.xml"), xml);
  }

 private:
  static void schreiben(const QString& datei, const QString& inhalt) {
    QFile f(datei);
    // Truncate makes a second write replace the file; if the open fails, nothing is written and no
    // error is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(inhalt.toUtf8());
  }

  QTemporaryDir ordner_;
  QString name_;
};

}  // namespace merovalquint::test
