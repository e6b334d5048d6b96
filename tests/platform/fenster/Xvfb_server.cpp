#include "Xvfb_server.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#ifdef __linux__
#include <sys/prctl.h>

#include <csignal>
#endif

namespace merovalquint::plattform::test {

std::unique_ptr<Xvfb_server> Xvfb_server::starten() {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return nullptr;
  std::unique_ptr<Xvfb_server> server(new Xvfb_server);
  for (int nummer = 91; nummer <= 99; ++nummer) {
    if (server->auf_anzeige_starten(nummer)) return server;
  }
  return nullptr;
}

// Xvfb writes the display number to -displayfd once it accepts clients; a
// server that finds the display taken ends instead. So a test run next to
// ours can neither be mistaken for ours nor be disturbed. Without -noreset
// the server would start afresh, refusing clients for a moment, each time
// its last client goes.
bool Xvfb_server::auf_anzeige_starten(int nummer) {
  const QByteArray anzeige = ':' + QByteArray::number(nummer);
  prozess_.setStandardErrorFile(QProcess::nullDevice());
#ifdef __linux__
  // The server ends with the test even when the test crashes.
  prozess_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
  prozess_.start(QStringLiteral("Xvfb"),
                 {QString::fromLatin1(anzeige), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-noreset"), QStringLiteral("-displayfd"), QStringLiteral("1"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
  const QDeadlineTimer frist(10000);
  while (!prozess_.canReadLine() && prozess_.state() != QProcess::NotRunning &&
         !frist.hasExpired()) {
    prozess_.waitForReadyRead(100);
  }
  if (prozess_.canReadLine() && prozess_.readLine().trimmed() == anzeige.mid(1)) {
    anzeige_ = anzeige;
    return true;
  }
  prozess_.kill();
  prozess_.waitForFinished();
  return false;
}

Xvfb_server::~Xvfb_server() {
  prozess_.terminate();
  if (!prozess_.waitForFinished(3000)) {
    prozess_.kill();
    prozess_.waitForFinished();
  }
}

}  // namespace merovalquint::plattform::test
