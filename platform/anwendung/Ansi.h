// The 8-bit text the program narrows names to where the class library used
// the Windows ANSI code page: side-file names, page titles, the project in
// the status bar, figure names. On Windows it is that code page, and text
// passing through it loses what the code page cannot hold. On Linux file
// names are UTF-8 whatever the locale, so the narrow form is UTF-8 and
// loses nothing: a festivity's files have the same names in every locale.
#pragma once

#include <QByteArray>
#include <QString>

namespace merovalquint::plattform {

// Narrow text; on Windows characters the code page lacks become "?".
QByteArray in_ansi(const QString& text);
// Bytes that are no valid narrow text become U+FFFD.
QString aus_ansi(const QByteArray& bytes);

// The text as it comes back from a trip through the narrow form.
inline QString ueber_ansi(const QString& text) { return aus_ansi(in_ansi(text)); }

}  // namespace merovalquint::plattform
