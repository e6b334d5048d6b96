// The help viewer, started by Merovalquint as "merovalquint_hilfe -mapid
// NUMMER DATEI". Started with "--chm-auspacken DATEI" it is instead the
// process that unpacks a help file for another viewer.
#include <QApplication>
#include <QDir>
#include <cstring>

#include "Chm_auspacken.h"
#include "Hilfe_start.h"
#include "Uebersetzung.h"

using namespace merovalquint::plattform;

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], auspacken_schalter) == 0) auspacken_ausfuehren(argv[2]);

  QApplication anwendung(argc, argv);
  qt_deutsch_laden();  // the page's context menu
  const auto fenster = hilfe_oeffnen(QCoreApplication::arguments().mid(1), QDir::currentPath(),
                                     QCoreApplication::applicationDirPath(),
                                     QCoreApplication::applicationFilePath());
  if (!fenster) return 1;
  return QApplication::exec();
}
