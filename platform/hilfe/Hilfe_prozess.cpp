#include "Hilfe_prozess.h"

#include <QProcess>

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#endif

namespace merovalquint::plattform {

#if defined(Q_OS_LINUX)

void mit_dem_starter_enden(QProcess& prozess) {
  const pid_t starter = getpid();
  prozess.setChildProcessModifier([starter] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The starter may have ended before the signal was asked for.
    if (getppid() != starter) _exit(1);
  });
}

#else

void mit_dem_starter_enden(QProcess&) {}

#endif

}  // namespace merovalquint::plattform
