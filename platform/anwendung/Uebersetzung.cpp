#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace merovalquint::plattform {

bool qt_deutsch_laden(const QString& ordner) {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  const QString wo = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
  auto* uebersetzer = new QTranslator(app);
  // Dates and file types in the file dialogs follow the default locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  if (!uebersetzer->load(QStringLiteral("qtbase_de"), wo) ||
      !QCoreApplication::installTranslator(uebersetzer)) {
    delete uebersetzer;
    return false;
  }
  return true;
}

}  // namespace merovalquint::plattform
