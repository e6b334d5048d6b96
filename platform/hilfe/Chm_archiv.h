// The files of a compiled help file, unpacked: path -> content. Paths are
// absolute inside the file ("/seite.htm") and, as in every help file,
// looked up without regard to case.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace merovalquint::plattform {

class Chm_archiv {
 public:
  // A path without a leading "/" gets one; "\" counts as "/". A second
  // file under the same path (in any case) is ignored.
  void hinzufuegen(const QString& pfad, const QByteArray& inhalt);

  // The content of the file, or nullptr when there is none.
  const QByteArray* inhalt(const QString& pfad) const;
  bool enthaelt(const QString& pfad) const { return inhalt(pfad) != nullptr; }
  // The path as it is stored in the file, or empty when there is none.
  QString gespeicherter_pfad(const QString& pfad) const;

  QStringList pfade() const;
  qsizetype anzahl() const { return dateien_.size(); }

  static QString normalisiert(const QString& pfad);

 private:
  struct Datei {
    QString pfad;
    QByteArray inhalt;
  };
  QHash<QString, Datei> dateien_;  // key: normalised path in lower case
};

}  // namespace merovalquint::plattform
