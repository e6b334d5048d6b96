// Every registry test gets a store of its own in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "Registry.h"

namespace merovalquint::plattform::test {

inline const QString stuhl_schluessel =
    QStringLiteral("\\Software\\zorvimelt\\merovalquint\\stuhl");

class Registry_test : public ::testing::Test {
 protected:
  // The store's root does not exist yet: the first run on a machine.
  QString wurzel() const { return ordner_.path() + QStringLiteral("/registry"); }
  QString pfad(const QString& relativ) const { return wurzel() + u'/' + relativ; }

  void datei_anlegen(const QString& relativ, const QByteArray& inhalt) const {
    QDir().mkpath(QFileInfo(pfad(relativ)).path());
    QFile datei(pfad(relativ));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
  }

  QTemporaryDir ordner_;
  Registry registry_{wurzel()};
};

// The message of the Registry_fehler that aufruf raises, or a note that it
// raised none.
inline std::string meldung_von(const std::function<void()>& aufruf) {
  try {
    aufruf();
  } catch (const Registry_fehler& fehler) {
    return fehler.what();
  }
  return "(kein Registry_fehler)";
}

// Names the cases of a table after their "name" member.
template <typename Fall>
std::string fallname(const ::testing::TestParamInfo<Fall>& fall) {
  return fall.param.name;
}

}  // namespace merovalquint::plattform::test
