// One registry value and its file. A value is held the way the Windows
// registry holds it (a type and the data bytes), so that the size rules of
// reading an integer come out the same; its file keeps it readable for a
// person: a first line naming the type, then the data.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace merovalquint::plattform::registry_wert {

enum class Werttyp { ganzzahl, text, binaer, unbekannt };

struct Wert {
  Werttyp typ = Werttyp::unbekannt;
  QByteArray daten;  // ganzzahl: 4 bytes little-endian; text: UTF-16LE with its closing NUL
};

Wert ganzzahl(std::int32_t zahl);
Wert text(const QString& inhalt);
Wert binaer(const QByteArray& daten);

// Data of a ganzzahl value as the number; only for exactly 4 bytes.
std::int32_t als_ganzzahl(const QByteArray& daten);

// "REG_DWORD" with the number in decimal, "REG_SZ" with the text in UTF-8,
// "REG_BINARY" with the raw bytes. An unknown value is never written.
QByteArray datei_inhalt(const Wert& wert);

// Never throws: a file that is not one of the forms above comes back as an
// unknown value holding the bytes after its first line.
Wert aus_datei_inhalt(const QByteArray& inhalt);

}  // namespace merovalquint::plattform::registry_wert
