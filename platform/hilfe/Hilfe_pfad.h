// Where a link in a help page leads. Pages are addressed by their path in
// the help file ("/ordner/seite.htm"); links are relative to the page's
// folder, absolute inside the file ("/seite.htm"), in the "ms-its:" form
// that help compilers write ("ms-its:datei.chm::/seite.htm"), or in the
// viewer's own "hilfe:" form. Links to the web and to mail leave the file.
#pragma once

#include <QString>
#include <optional>

namespace merovalquint::plattform {

// The viewer addresses a page of the open help file as "hilfe:/<path>".
inline constexpr char hilfe_schema[] = "hilfe";

struct Verweis_ziel {
  QString pfad;   // absolute path in the help file, never empty
  QString anker;  // what follows "#", empty when there is none
};

// The target of `verweis` on the page `seite` inside the help file; nothing
// for a link that leaves the file or climbs above its root.
std::optional<Verweis_ziel> verweis_aufloesen(const QString& seite, const QString& verweis);

// Whether the link is one for the desktop's web browser or mail program.
bool verweis_ist_extern(const QString& verweis);

}  // namespace merovalquint::plattform
