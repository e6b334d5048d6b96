// A help file as the viewer shows it: its pages, its context map resolved
// to pages, its table of contents and its start page.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Chm_archiv.h"
#include "Chm_system.h"
#include "Inhaltsverzeichnis.h"

namespace merovalquint::plattform {

class Hilfe_datei {
 public:
  // Reads the help file `pfad` through the unpacking process `entpacker`
  // (Chm_leser.h). Throws Hilfe_fehler with a German message naming the
  // file when it is missing, unreadable, damaged or holds no page.
  static Hilfe_datei laden(const QString& pfad, const QString& entpacker);

  // The same from files already unpacked; `name` names the file in
  // messages.
  static Hilfe_datei aus_archiv(Chm_archiv archiv, const QString& name);

  const Chm_archiv& archiv() const { return archiv_; }
  const Chm_system& system() const { return system_; }
  // The entries of the table of contents; each page is resolved to a file
  // of the archive, or empty when the entry has none or names none.
  const std::vector<Inhalt_eintrag>& inhalt() const { return inhalt_; }
  // The page shown when nothing else is asked for.
  const QString& startseite() const { return startseite_; }
  // The page of a context number, if the map names one that exists.
  std::optional<QString> thema(std::int32_t kontext) const;
  const std::map<std::int32_t, QString>& kontexte() const { return kontexte_; }

 private:
  void inhalt_lesen();
  void startseite_bestimmen(const QString& name);

  Chm_archiv archiv_;
  Chm_system system_;
  std::map<std::int32_t, QString> kontexte_;  // to pages of the archive
  std::vector<Inhalt_eintrag> inhalt_;
  QString startseite_;
};

}  // namespace merovalquint::plattform
