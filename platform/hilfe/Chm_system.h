// The bookkeeping files inside a compiled help file: "#SYSTEM" with the
// title, the default topic and the contents file, and the context map, in
// which "#IVB" pairs each context number with the offset of its topic's
// name in "#STRINGS". Every reader takes what is intact and stops where a
// file is cut short; nothing here trusts a length or an offset it reads.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

#include "Chm_archiv.h"

namespace merovalquint::plattform {

struct Chm_system {
  QString titel;
  QString standardthema;
  QString inhaltsdatei;
};

Chm_system system_lesen(const QByteArray& system);

// A help file maps a few hundred context numbers to topics whose names are
// paths; these bounds keep a hostile map from costing more than a moment.
inline constexpr std::size_t meiste_kontexte = 16384;    // pairs in "#IVB"
inline constexpr qsizetype laengster_themenname = 4096;  // bytes, as the longest path

// The context map of the archive, each number resolved to a file of it:
// the first pair of a number whose name is not empty decides, and a name
// that is no file (thema_finden) leaves the number without a page. A name
// ends at its zero byte or at the end of "#STRINGS"; an offset beyond it
// gives the empty name. Nothing when the map breaks a bound above.
std::optional<std::map<std::int32_t, QString>> kontexte_lesen(const Chm_archiv& archiv);

// The file of the archive that a topic name means. Some compilers store
// the path the topic had on the machine that compiled it, so when the name
// itself is no file, its longest tail that is one counts. Empty when none.
// Costs a few steps per character of the name (Chm_archiv::laengstes_ende).
QString thema_finden(const Chm_archiv& archiv, const QString& name);

// Text as help files store it: UTF-8 where it is valid, else Windows'
// Western code page, which in these files is mostly Latin-1.
QString chm_text(const QByteArray& bytes);

}  // namespace merovalquint::plattform
