// The files of a compiled help file, unpacked: path -> content. Paths are
// absolute inside the file ("/seite.htm") and, as in every help file,
// looked up without regard to case.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_map>

namespace merovalquint::plattform {

class Chm_archiv {
 public:
  Chm_archiv();

  // A path without a leading "/" gets one; "\" counts as "/". A second
  // file under the same path (in any case) is ignored.
  void hinzufuegen(const QString& pfad, const QByteArray& inhalt);

  // The content of the file, or nullptr when there is none.
  const QByteArray* inhalt(const QString& pfad) const;
  bool enthaelt(const QString& pfad) const { return inhalt(pfad) != nullptr; }
  // The path as it is stored in the file, or empty when there is none.
  QString gespeicherter_pfad(const QString& pfad) const;

  // The stored path of the longest tail of `name` that is a file here, a
  // tail being the name itself or what follows any "/" (or "\") in it;
  // empty when none is. Costs a few steps per character of the name,
  // however many tails it has and however many files are stored.
  QString laengstes_ende(const QString& name) const;

  QStringList pfade() const;
  qsizetype anzahl() const { return dateien_.size(); }

  static QString normalisiert(const QString& pfad);

 private:
  struct Datei {
    QString pfad;
    QByteArray inhalt;
  };
  QHash<QString, Datei> dateien_;  // key: normalised path in lower case

  // Every key again under the hash of its text (Endwert in the .cpp), so
  // that all tails of a name are looked up in one pass over it.
  std::unordered_multimap<std::uint64_t, QString> nach_endwert_;
  qsizetype laengster_schluessel_ = 0;
  std::uint32_t basis_a_;
  std::uint32_t basis_b_;
};

}  // namespace merovalquint::plattform
