// The program itself, sent the signals that end it from outside (a logout
// without session handling sends SIGTERM): it closes as its exit command
// does, writes the window geometry and exits with 0.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "Registry.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"

using namespace merovalquint;

namespace {

// The signals the process has a handler for, from /proc.
quint64 gefangene_signale(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& zeile : status.readAll().split('\n')) {
    if (zeile.startsWith("SigCgt:")) return zeile.mid(7).trimmed().toULongLong(nullptr, 16);
  }
  return 0;
}

quint64 maske(int signal) { return quint64{1} << (signal - 1); }

}  // namespace

class Test_beenden : public QObject {
  Q_OBJECT

 private slots:
  void signalSchliesstWieBeenden_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("mit_meldung");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    // The festivity's drawing cannot be read: an error box is open over
    // the main window when the signal comes.
    QTest::newRow("SIGTERM, Meldung offen") << SIGTERM << true;
  }
  void signalSchliesstWieBeenden() {
    QFETCH(int, signal);
    QFETCH(bool, mit_meldung);
    test::Eigene_konfiguration konfig;
    QTemporaryDir fest;
    QStringList argumente;
    if (mit_meldung) {
      QFile pro(fest.filePath(QStringLiteral("Fest.pro")));
      QFile zeichnung(fest.filePath(QStringLiteral("Fest_zeichnung.xml")));
      QVERIFY(pro.open(QIODevice::WriteOnly) && zeichnung.open(QIODevice::WriteOnly));
      zeichnung.write("kein XML");
      argumente << pro.fileName();
    }
    // Larger than any screen: only a geometry written at closing fits.
    {
      plattform::Registry registry;
      registry.schluessel_oeffnen(Tmain_stuhl::geometrie_schluessel, true);
      for (const char* name : {"top", "left", "height", "width"}) {
        registry.ganzzahl_schreiben(QLatin1String(name),
                                    name[0] == 't' || name[0] == 'l' ? 0 : 30000);
      }
    }
    QProcess programm;
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm.start(QStringLiteral(MEROVALQUINT_PROGRAMM), argumente);
    QVERIFY(programm.waitForStarted());
    const quint64 alle = maske(SIGTERM) | maske(SIGHUP) | maske(SIGINT);
    QTRY_VERIFY_WITH_TIMEOUT((gefangene_signale(programm.processId()) & alle) == alle, 20000);
    // The box comes once the splash has gone, two seconds after the window.
    if (mit_meldung) QTest::qWait(6000);
    ::kill(static_cast<pid_t>(programm.processId()), signal);
    QVERIFY(programm.waitForFinished(30000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 0);
    plattform::Registry registry;
    QVERIFY(registry.schluessel_oeffnen(Tmain_stuhl::geometrie_schluessel, false));
    QVERIFY(registry.ganzzahl_lesen(QStringLiteral("width")) < 30000);
    QVERIFY(registry.ganzzahl_lesen(QStringLiteral("height")) < 30000);
  }
};

QTEST_GUILESS_MAIN(Test_beenden)

#include "test_beenden.moc"
