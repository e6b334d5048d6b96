// The bookkeeping files inside a compiled help file: "#SYSTEM" with the
// title, the default topic and the contents file, and the context map, in
// which "#IVB" pairs each context number with the offset of its topic's
// name in "#STRINGS". Every reader takes what is intact and stops where a
// file is cut short; nothing here trusts a length or an offset it reads.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>

#include "Chm_archiv.h"

namespace merovalquint::plattform {

struct Chm_system {
  QString titel;
  QString standardthema;
  QString inhaltsdatei;
};

Chm_system system_lesen(const QByteArray& system);

// Context number -> topic name as compiled; the first entry of a number
// wins.
std::map<std::int32_t, QString> kontexte_lesen(const QByteArray& ivb, const QByteArray& strings);

// The file of the archive that a topic name means. Some compilers store
// the path the topic had on the machine that compiled it, so when the name
// itself is no file, its longest tail that is one counts. Empty when none.
QString thema_finden(const Chm_archiv& archiv, const QString& name);

// Text as help files store it: UTF-8 where it is valid, else Windows'
// Western code page, which in these files is mostly Latin-1.
QString chm_text(const QByteArray& bytes);

}  // namespace merovalquint::plattform
