// "Personenliste...": starts the person manager for the project unless a
// window of it is open.
#include <QProcess>

#include "Fenster.h"
#include "Meldung.h"
#include "Stuhl_main.h"

namespace merovalquint {

namespace {

const QString programm = QStringLiteral("person.exe");

// Found on the search path; the project path is the program's one
// argument and passes no shell, so no character of it can change what
// runs. An empty path is no argument at all, as an empty parameter string
// would be. Whether the start succeeds is the program's matter.
void personenverwaltung_starten(const QString& projekt) {
  const QStringList argumente = projekt.isEmpty() ? QStringList() : QStringList{projekt};
  QProcess::startDetached(programm, argumente);
}

}  // namespace

void Tmain_stuhl::act_personenExecute(QObject*) {
  if (plattform::fenster_existiert(QStringLiteral("PersonenVerwaltung"))) {
    plattform::bestaetigung_melden(QStringLiteral("Personenverwaltung ist bereits geöffnet!"));
    return;
  }
  personenverwaltung_starten(projekt_datei);
}

}  // namespace merovalquint
