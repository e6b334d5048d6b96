#include "Sicher_speichern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <stdexcept>
#include <system_error>

namespace merovalquint {

namespace {

[[noreturn]] void fehler(const QString& text) { throw std::runtime_error(text.toStdString()); }

QString anzeige(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

std::filesystem::path dateipfad(const QString& pfad) {
  return std::filesystem::path(QFile::encodeName(pfad).toStdString());
}

// The write bits of the file's mode; what the running user may do is
// asked separately, and a user who may do anything must not override them.
constexpr QFileDevice::Permissions schreibrechte =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// What a newly made file gets: readable by all, writable by its owner.
constexpr QFileDevice::Permissions neue_rechte =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The file that is really written: a link is followed, so that it stays a
// link to the new content.
QString echtes_ziel(const QString& ziel) {
  const QFileInfo info(ziel);
  return info.isSymLink() ? info.symLinkTarget() : ziel;
}

// Refuses what must not be replaced; returns the permissions the new
// content gets.
QFileDevice::Permissions ziel_pruefen(const QString& ziel) {
  const QFileInfo info(ziel);
  if (!info.exists()) return neue_rechte;
  if (info.isDir()) fehler(QStringLiteral("\"%1\" ist ein Ordner").arg(anzeige(ziel)));
  if (!info.isFile()) fehler(QStringLiteral("\"%1\" ist keine gewöhnliche Datei").arg(anzeige(ziel)));
  if (!(info.permissions() & schreibrechte) || !info.isWritable())
    fehler(QStringLiteral("Die Datei \"%1\" ist schreibgeschützt").arg(anzeige(ziel)));
  return info.permissions();
}

void zwischendatei_oeffnen(QTemporaryFile& zwischen, const QString& ziel) {
  zwischen.setFileTemplate(ziel + QStringLiteral(".XXXXXX"));
  if (zwischen.open()) return;
  const QString ordner = QFileInfo(ziel).absolutePath();
  if (!QFileInfo(ordner).isDir())
    fehler(QStringLiteral("Der Ordner \"%1\" existiert nicht").arg(anzeige(ordner)));
  fehler(QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden").arg(anzeige(ordner)));
}

}  // namespace

void sicher_speichern(const QString& ziel,
                      const std::function<void(const std::filesystem::path&)>& schreiben) {
  if (ziel.isEmpty()) fehler(QStringLiteral("Es ist kein Dateiname angegeben"));
  const QString datei = echtes_ziel(ziel);
  const QFileDevice::Permissions rechte = ziel_pruefen(datei);

  QTemporaryFile zwischen;
  zwischendatei_oeffnen(zwischen, datei);
  zwischen.close();
  try {
    schreiben(dateipfad(zwischen.fileName()));
  } catch (const std::exception&) {
    fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden").arg(anzeige(datei)));
  }
  zwischen.setPermissions(rechte);

  std::error_code code;
  std::filesystem::rename(dateipfad(zwischen.fileName()), dateipfad(datei), code);
  if (code) fehler(QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden").arg(anzeige(datei)));
  // The content now lives under the real name; nothing is left to remove.
  zwischen.setAutoRemove(false);
}

}  // namespace merovalquint
