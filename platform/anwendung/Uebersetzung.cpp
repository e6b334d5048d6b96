#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace merovalquint::plattform {

namespace {

// The columns of Qt's file list.
constexpr int spalte_groesse = 1;
constexpr int spalte_datum = 3;

class Dateiliste_im_gebietsschema : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int rolle) const override {
    const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int spalte = index.column();
    if (rolle != Qt::DisplayRole || !dateien ||
        (spalte != spalte_groesse && spalte != spalte_datum)) {
      return QIdentityProxyModel::data(index, rolle);
    }
    const QFileInfo info = dateien->fileInfo(mapToSource(index));
    if (spalte == spalte_datum)
      return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    if (!info.isFile()) return QIdentityProxyModel::data(index, rolle);
    return QLocale().formattedDataSize(info.size());
  }
};

}  // namespace

void dateiliste_deutsch(QFileDialog& dialog) {
  dialog.setProxyModel(new Dateiliste_im_gebietsschema(&dialog));
}

bool qt_deutsch_laden(const QString& ordner) {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  const QString wo = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
  // Dates and file types in the file dialogs follow the default locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  bool alle = true;
  // The widgets' texts, and those of the web browser's context menu.
  for (const auto* name : {"qtbase_de", "qtwebengine_de"}) {
    auto* uebersetzer = new QTranslator(app);
    if (!uebersetzer->load(QLatin1String(name), wo) ||
        !QCoreApplication::installTranslator(uebersetzer)) {
      delete uebersetzer;
      alle = false;
    }
  }
  return alle;
}

}  // namespace merovalquint::plattform
