#include "Personen_verwaltung.h"

#include <QProcess>

#include "Fenster.h"
#include "Meldung.h"

namespace merovalquint::personen {

namespace {

const QString programm = QStringLiteral("person.exe");

// Found on the search path; the project path is the program's one
// argument and passes no shell, so no character of it can change what
// runs. An empty path is no argument at all, as an empty parameter string
// would be. A start that fails is said, with the name looked for: a
// command that silently does nothing looks as if it had worked.
void personenverwaltung_starten(const QString& projekt) {
  const QStringList argumente = projekt.isEmpty() ? QStringList() : QStringList{projekt};
  if (QProcess::startDetached(programm, argumente)) return;
  plattform::fehler_melden(
      QStringLiteral("Die Personenverwaltung konnte nicht gestartet werden. Sie wird als "
                     "Programm \"%1\" im Suchpfad (PATH) gesucht.")
          .arg(programm));
}

}  // namespace

void personenverwaltung_oeffnen(const QString& projekt) {
  if (plattform::fenster_existiert(QStringLiteral("PersonenVerwaltung"))) {
    plattform::bestaetigung_melden(QStringLiteral("Personenverwaltung ist bereits geöffnet!"));
    return;
  }
  personenverwaltung_starten(projekt);
}

}  // namespace merovalquint::personen
