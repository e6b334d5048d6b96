// The table of contents of a help file, a "sitemap" page: nested <UL>
// lists whose <OBJECT type="text/sitemap"> items carry a "Name" and a
// "Local" (the page) as <param>s. Read leniently, as browsers read HTML;
// anything that is no such item is passed over.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace merovalquint::plattform {

struct Inhalt_eintrag {
  QString name;
  QString seite;  // as written in the file; empty for a heading without a page
  int tiefe = 0;  // 0 for the outermost list; never more than one below the entry before
};

inline constexpr int tiefste_ebene = 16;
inline constexpr std::size_t meiste_eintraege = 5000;

std::vector<Inhalt_eintrag> inhaltsverzeichnis_lesen(const QByteArray& sitemap);

// Resolves the character references of an attribute value.
QString html_text(const QString& roh);

}  // namespace merovalquint::plattform
