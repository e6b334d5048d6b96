// The project path from the command line.
#pragma once

#include <QStringList>

namespace merovalquint {

// Linux hands over the arguments already split and unquoted; the project
// path is everything after the program name, joined with single blanks,
// so "a.pro b.pro" and a path with a blank come out whole.
inline QString projekt_aus_argumenten(const QStringList& argumente) {
  return argumente.mid(1).join(QLatin1Char(' '));
}

}  // namespace merovalquint
