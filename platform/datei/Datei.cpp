#include "Datei.h"

#include <QFile>
#include <system_error>

namespace merovalquint::plattform {

std::filesystem::path datei_pfad(const QString& datei) {
  return std::filesystem::path(QFile::encodeName(datei).toStdString());
}

bool datei_vorhanden(const std::filesystem::path& datei) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(datei, fehler);
}

bool datei_vorhanden(const QString& datei) { return datei_vorhanden(datei_pfad(datei)); }

}  // namespace merovalquint::plattform
