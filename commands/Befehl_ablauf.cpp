#include "Befehl_ablauf.h"

#include <QCoreApplication>

#include "Befehle.h"
#include "Ereignisschleife.h"
#include "Hauptfenster.h"
#include "Meldung.h"
#include "Pruefung.h"
#include "Resultat_seite.h"
#include "Seitendateien.h"

namespace merovalquint::befehl {

bool personen_passen(const std::optional<Personendaten>& daten, const QStringList& namen) {
  if (!daten) {
    plattform::warnung_melden(
        QStringLiteral("Zum Fest gibt es keine Personen. Bitte erfassen Sie die Gäste zuerst mit "
                       "\"Personenliste...\"."));
    return false;
  }
  const auto n = static_cast<qsizetype>(daten->punkte.size());
  if (n < 2) {
    plattform::warnung_melden(
        QStringLiteral("Zum Platzieren werden mindestens zwei Personen gebraucht. Bitte erfassen "
                       "Sie weitere Gäste mit \"Personenliste...\"."));
    return false;
  }
  if (namen.size() != n || daten->nummern.size() != daten->punkte.size()) {
    plattform::warnung_melden(
        QStringLiteral("Die Personendatei hat sich beim Lesen geändert. Bitte führen Sie den "
                       "Befehl noch einmal aus."));
    return false;
  }
  return true;
}

bool matrix_passt(const Startmatrix& matrix, const Personendaten& daten) {
  try {
    pruefung::startmatrix_folgt_den_punkten(matrix, daten);
    return true;
  } catch (const Eingabe_fehler& fehler) {
    plattform::warnung_melden(QStringLiteral("Die Startmatrix passt nicht zu den Personen des "
                                             "Festes (%1). Bitte führen Sie zuerst "
                                             "\"Startmatix\" aus.")
                                  .arg(QString::fromUtf8(fehler.what())));
    return false;
  }
}

bool startordnung_passt(const std::vector<Sitzordnung>& resultat, const Personendaten& daten) {
  try {
    if (resultat.size() < 2) throw Eingabe_fehler("zu wenige Sitzordnungen");
    pruefung::startordnung_passt(resultat[1], daten.punkte.size());
    return true;
  } catch (const Eingabe_fehler&) {
    plattform::warnung_melden(
        QStringLiteral("Das letzte Resultat passt nicht zu den Personen des Festes. Bitte führen "
                       "Sie zuerst \"Setzen...\" oder \"Platzieren...\" aus."));
    return false;
  }
}

bool suche_frei(int laufende_suchen) {
  if (laufende_suchen == 0) return true;
  plattform::warnung_melden(QStringLiteral(
      "Es wird bereits geschüttelt. Bitte warten Sie, bis die laufende Suche beendet ist."));
  return false;
}

void seite_zeigen(Befehlsfenster& fenster, const std::vector<Sitzordnung>& ordnungen,
                  const QByteArray& titel_quelle, const QString& basis) {
  const QString datei = plattform::seitendatei(basis, plattform::Seitendatei::resultat);
  seite_speichern(resultat_erstellen(ordnungen, titel_quelle), datei);
  fenster.seite_anzeigen(datei);
}

void nachrichten_einmal() {
  plattform::ereignisse_einmal();
  if (plattform::hauptfenster_wird_geschlossen()) throw Suche_beendet{};
}

}  // namespace merovalquint::befehl
