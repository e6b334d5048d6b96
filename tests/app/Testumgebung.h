// What the tests of the program's windows share: a user configuration of
// their own, files read and written whole, and the project dialog answered
// as a user would.
#pragma once

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace merovalquint::test {

// Each test gets its own user configuration, so the main window's registry
// store starts empty, as on a first run.
struct Eigene_konfiguration {
  QTemporaryDir ordner;
  Eigene_konfiguration() { qputenv("XDG_CONFIG_HOME", ordner.path().toUtf8()); }
};

// The file's bytes; "<fehlt>" when it cannot be read.
inline QByteArray datei_inhalt(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// The file holds `bytes` and nothing else afterwards.
inline void datei_schreiben(const QString& pfad, const QByteArray& bytes) {
  QFile datei(pfad);
  QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
  datei.write(bytes);
}

// Types `pfad` into the file dialog's name field and confirms.
inline void eintippen_und_bestaetigen(QFileDialog* dialog, const QString& pfad) {
  auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(feld);
  feld->setText(pfad);
  static_cast<QDialog*>(dialog)->accept();
}

}  // namespace merovalquint::test
