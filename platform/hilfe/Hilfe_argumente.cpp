#include "Hilfe_argumente.h"

#include <QDir>
#include <QFileInfo>

#include "Hilfe_fehler.h"

namespace merovalquint::plattform {

Hilfe_auftrag auftrag_lesen(const QStringList& argumente) {
  if (argumente.size() < 3 || argumente.front() != QLatin1String("-mapid")) {
    throw Hilfe_fehler(QStringLiteral(
        "Die Hilfe wurde falsch aufgerufen. Erwartet wird: -mapid Hilfenummer Hilfedatei"));
  }
  bool ok = false;
  const int kontext = argumente[1].toInt(&ok, 10);
  if (!ok) {
    throw Hilfe_fehler(QStringLiteral("„%1“ ist keine gültige Hilfenummer.").arg(argumente[1]));
  }
  return Hilfe_auftrag{kontext, argumente.mid(2).join(QLatin1Char(' '))};
}

QString hilfedatei_suchen(const QString& datei, const QString& arbeitsordner,
                          const QString& programmordner) {
  if (datei.isEmpty()) return {};
  if (QFileInfo(datei).isAbsolute()) return QFileInfo(datei).isFile() ? datei : QString();
  for (const QString& ordner : {arbeitsordner, programmordner}) {
    QString kandidat = QDir::cleanPath(QDir(ordner).filePath(datei));
    if (QFileInfo(kandidat).isFile()) return kandidat;
  }
  return {};
}

}  // namespace merovalquint::plattform
