#include "Chm_archiv.h"

namespace merovalquint::plattform {

QString Chm_archiv::normalisiert(const QString& pfad) {
  QString ergebnis = pfad;
  ergebnis.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!ergebnis.startsWith(QLatin1Char('/'))) ergebnis.prepend(QLatin1Char('/'));
  return ergebnis;
}

void Chm_archiv::hinzufuegen(const QString& pfad, const QByteArray& inhalt) {
  const QString gespeichert = normalisiert(pfad);
  const QString schluessel = gespeichert.toLower();
  if (!dateien_.contains(schluessel)) dateien_.insert(schluessel, Datei{gespeichert, inhalt});
}

const QByteArray* Chm_archiv::inhalt(const QString& pfad) const {
  const auto treffer = dateien_.constFind(normalisiert(pfad).toLower());
  return treffer == dateien_.cend() ? nullptr : &treffer->inhalt;
}

QString Chm_archiv::gespeicherter_pfad(const QString& pfad) const {
  const auto treffer = dateien_.constFind(normalisiert(pfad).toLower());
  return treffer == dateien_.cend() ? QString() : treffer->pfad;
}

QStringList Chm_archiv::pfade() const {
  QStringList alle;
  for (const Datei& d : dateien_) alle << d.pfad;
  alle.sort();
  return alle;
}

}  // namespace merovalquint::plattform
