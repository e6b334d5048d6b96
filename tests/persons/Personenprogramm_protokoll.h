// What the tests of "Personenliste..." read of the stand-in program
// (Personenprogramm.cpp): the starts it has recorded so far, and a wait for
// what a started program does in its own time.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTest>
#include <functional>

namespace merovalquint::test {

struct Start {
  qint64 pid = 0;
  QStringList argumente;
};

// The starts the stand-in has recorded so far.
inline QList<Start> starts(const QDir& protokolle) {
  QList<Start> ergebnis;
  for (const QString& name : protokolle.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    QFile datei(protokolle.filePath(name));
    if (!datei.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    Start start;
    start.pid = name.chopped(4).toLongLong();
    const int anzahl = zeilen.value(0).toInt();
    for (int i = 1; i <= anzahl; ++i)
      start.argumente << QString::fromUtf8(QByteArray::fromHex(zeilen.value(i)));
    ergebnis << start;
  }
  return ergebnis;
}

inline bool warten_bis(const std::function<bool()>& erfuellt, int ms = 10000) {
  const QDeadlineTimer frist(ms);
  while (!erfuellt()) {
    if (frist.hasExpired()) return false;
    QTest::qWait(20);
  }
  return true;
}

}  // namespace merovalquint::test
