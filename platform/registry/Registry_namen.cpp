#include "Registry_namen.h"

#include "Registry_fehler.h"

namespace merovalquint::plattform::registry_namen {

namespace {

bool enthaelt_null(const QString& teil) { return teil.contains(QChar(u'\0')); }

bool ist_punktname(const QString& teil) { return teil == u"." || teil == u".."; }

bool schluesselteil_gueltig(const QString& teil) {
  return !teil.isEmpty() && !ist_punktname(teil) && !teil.contains(u'/') && !enthaelt_null(teil) &&
         !teil.endsWith(QLatin1String(wert_endung));
}

}  // namespace

Schluesselpfad schluessel_zerlegen(const QString& schluessel) {
  Schluesselpfad pfad;
  pfad.absolut = schluessel.startsWith(u'\\');
  pfad.teile = schluessel.mid(pfad.absolut ? 1 : 0).split(u'\\');
  for (const QString& teil : pfad.teile) {
    if (!schluesselteil_gueltig(teil)) {
      throw Registry_fehler(
          QStringLiteral("Ungültiger Registry-Schlüssel '%1'").arg(anzeigbar(schluessel)));
    }
  }
  return pfad;
}

void wertname_pruefen(const QString& name) {
  if (name.isEmpty() || ist_punktname(name) || name.contains(u'/') || name.contains(u'\\') ||
      enthaelt_null(name)) {
    throw Registry_fehler(QStringLiteral("Ungültiger Registry-Wertname '%1'").arg(anzeigbar(name)));
  }
}

QString anzeigbar(const QString& name) {
  QString text = name;
  for (QChar& zeichen : text) {
    if (zeichen.category() == QChar::Other_Control) zeichen = u'?';
  }
  return text;
}

}  // namespace merovalquint::plattform::registry_namen
