#include "Xvfb_server.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#ifdef __linux__
#include <sys/prctl.h>

#include <csignal>
#endif

namespace merovalquint::plattform::test {

void mit_dem_test_beenden([[maybe_unused]] QProcess& kind) {
#ifdef __linux__
  kind.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
}

void beenden(QProcess& kind) {
  kind.terminate();
  if (!kind.waitForFinished(3000)) {
    kind.kill();
    kind.waitForFinished();
  }
}

std::unique_ptr<Xvfb_server> Xvfb_server::starten(QSize schirm) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return nullptr;
  std::unique_ptr<Xvfb_server> server(new Xvfb_server);
  for (int versuch = 0; versuch < 3; ++versuch) {
    if (server->hochfahren(schirm)) return server;
  }
  return nullptr;
}

// Given no display, Xvfb takes the first free one itself and writes its
// number to -displayfd once it accepts clients: tests running beside ours
// on the same machine can neither be taken for ours nor be disturbed.
// Without -noreset the server would start afresh, refusing clients for a
// moment, each time its last client goes.
bool Xvfb_server::hochfahren(QSize schirm) {
  prozess_.setStandardErrorFile(QProcess::nullDevice());
  mit_dem_test_beenden(prozess_);
  const QString format = QStringLiteral("%1x%2x24").arg(schirm.width()).arg(schirm.height());
  prozess_.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                  QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), format});
  const QDeadlineTimer frist(10000);
  while (!prozess_.canReadLine() && prozess_.state() != QProcess::NotRunning &&
         !frist.hasExpired()) {
    prozess_.waitForReadyRead(100);
  }
  const QByteArray nummer = prozess_.canReadLine() ? prozess_.readLine().trimmed() : QByteArray();
  if (!nummer.isEmpty()) {
    anzeige_ = ':' + nummer;
    return true;
  }
  prozess_.kill();
  prozess_.waitForFinished();
  return false;
}

Xvfb_server::~Xvfb_server() { beenden(prozess_); }

}  // namespace merovalquint::plattform::test
