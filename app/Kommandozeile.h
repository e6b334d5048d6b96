// The project path from the command line.
#pragma once

#include <QFileInfo>
#include <QStringList>

namespace merovalquint {

// Linux hands over the arguments already split and unquoted; the project
// path is everything after the program name, joined with single blanks,
// so "a.pro b.pro" and a path with a blank come out whole. A relative path
// is made absolute here, once, against the folder the program was started
// in, its "." and ".." resolved: the page the browser is sent to needs the
// whole path, and in "./x.pro" or "../x.pro" the first "." of the path
// would stand before the name and spoil every side-file name. An absolute
// path stays as it was given.
inline QString projekt_aus_argumenten(const QStringList& argumente) {
  const QString pfad = argumente.mid(1).join(QLatin1Char(' '));
  const QFileInfo datei(pfad);
  return pfad.isEmpty() || datei.isAbsolute() ? pfad : datei.absoluteFilePath();
}

}  // namespace merovalquint
