#include "Chm_leser.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>

#include "Chm_auspacken.h"
#include "Chm_paket.h"
#include "Hilfe_fehler.h"
#include "Hilfe_prozess.h"

namespace merovalquint::plattform {

namespace {

void beenden(QProcess& prozess) {
  prozess.kill();
  prozess.waitForFinished();
}

}  // namespace

QByteArray chm_auspacken_lassen(const QString& datei, const QString& entpacker,
                                std::chrono::milliseconds frist) {
  QProcess prozess;
  prozess.setProgram(entpacker);
  prozess.setArguments({QString::fromLatin1(auspacken_schalter), datei});
  prozess.setStandardErrorFile(QProcess::nullDevice());
  prozess.setStandardInputFile(QProcess::nullDevice());
  mit_dem_starter_enden(prozess);
  prozess.start(QIODevice::ReadOnly);
  if (!prozess.waitForStarted()) {
    throw Hilfe_fehler(QStringLiteral("Die Hilfedatei „%1“ kann nicht gelesen werden: Das "
                                      "Programm „%2“ lässt sich nicht starten.")
                           .arg(datei, entpacker));
  }
  const QDeadlineTimer ablauf(frist);
  QByteArray paket_bytes;
  while (prozess.state() != QProcess::NotRunning) {
    if (ablauf.hasExpired()) {
      beenden(prozess);
      throw hilfedatei_beschaedigt(datei);
    }
    prozess.waitForReadyRead(static_cast<int>(std::clamp<qint64>(ablauf.remainingTime(), 1, 100)));
    paket_bytes += prozess.readAllStandardOutput();
    if (static_cast<std::uint64_t>(paket_bytes.size()) > paket::groesstes_paket + 4096) {
      beenden(prozess);
      throw hilfedatei_beschaedigt(datei);
    }
  }
  paket_bytes += prozess.readAllStandardOutput();
  if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != auspacken_fertig) {
    throw hilfedatei_beschaedigt(datei);
  }
  return paket_bytes;
}

}  // namespace merovalquint::plattform
