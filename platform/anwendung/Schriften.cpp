#include "Schriften.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace merovalquint::plattform {

int tahoma_laden(const QStringList& ordner) {
  for (const QString& pfad : ordner) {
    const QDir dir(pfad);
    if (!QFileInfo::exists(dir.filePath(QStringLiteral("tahoma.ttf")))) continue;
    int geladen = 0;
    for (const char* datei : {"tahoma.ttf", "tahomabd.ttf"}) {
      if (QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(datei))) >= 0) ++geladen;
    }
    return geladen;
  }
  return 0;
}

bool tahoma_vorhanden() {
  return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

}  // namespace merovalquint::plattform
