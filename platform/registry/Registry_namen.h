// Which key and value names the store can hold. Every name ends up as a
// folder or file name below the store's root, so nothing may lead out of it.
#pragma once

#include <QString>
#include <QStringList>

namespace merovalquint::plattform::registry_namen {

// A value's file carries this ending, so that a key folder and a value of
// the same name can live side by side as they do in the Windows registry.
inline constexpr char wert_endung[] = ".wert";

struct Schluesselpfad {
  bool absolut = false;  // began with a backslash: counted from the root
  QStringList teile;
};

// Throws Registry_fehler for an empty key, an empty name between
// backslashes (doubled or trailing backslash), a name "." or "..", a "/" or
// NUL in a name, or a name that would be taken for a value's file.
Schluesselpfad schluessel_zerlegen(const QString& schluessel);

// Throws Registry_fehler for an empty name, ".", "..", or a "/", "\" or NUL.
void wertname_pruefen(const QString& name);

// The name as a message may show it: control characters (a NUL would cut
// the message short) become "?".
QString anzeigbar(const QString& name);

}  // namespace merovalquint::plattform::registry_namen
