#include "Ansi.h"

namespace merovalquint::plattform {

// Qt's local 8-bit form is the ANSI code page on Windows and UTF-8 on
// every Unix, independent of the locale.
QByteArray in_ansi(const QString& text) { return text.toLocal8Bit(); }

QString aus_ansi(const QByteArray& bytes) { return QString::fromLocal8Bit(bytes); }

}  // namespace merovalquint::plattform
