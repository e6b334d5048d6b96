// The locale's 8-bit encoding, which stands in for the Windows ANSI code
// page: text that passes through it loses what the encoding cannot hold.
#pragma once

#include <QByteArray>
#include <QString>

namespace merovalquint::plattform {

// Text in the locale's encoding; characters it cannot represent become "?".
QByteArray in_ansi(const QString& text);
QString aus_ansi(const QByteArray& bytes);

// The text as it comes back from a trip through the locale's encoding.
inline QString ueber_ansi(const QString& text) { return aus_ansi(in_ansi(text)); }

}  // namespace merovalquint::plattform
