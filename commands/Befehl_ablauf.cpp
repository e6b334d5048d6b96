/*
 * Implements the guards that each placement command runs before its strategy. Each guard shows a
 * warning telling the user what to do and returns false, so the command stops without changing
 * anything. Saving the result page falls back to showing the page from memory when the write
 * fails, and the failure is handed back to be reported later. A per-candidate event pass keeps the
 * window responsive during a search and throws Suche_beendet once the main window is closing.
 */
#include "Befehl_ablauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

#include "Befehle.h"
#include "Datei.h"
#include "Ereignisschleife.h"
#include "Hauptfenster.h"
#include "Meldung.h"
#include "Pruefung.h"
#include "Resultat_seite.h"
#include "Seitendateien.h"
#include "Sicher_speichern.h"

namespace merovalquint::befehl {

bool personen_passen(const std::optional<Personendaten>& daten, const QStringList& namen) {
  if (!daten) {
    plattform::warnung_melden(
        QStringLiteral("Zum Fest gibt es keine Personen. Bitte erfassen Sie die Gäste zuerst mit "
                       "\"Personenliste...\"."));
    return false;
  }
  // Fewer than two persons leaves nothing to place, so zero or one person ends the command here.
  const auto n = static_cast<qsizetype>(daten->punkte.size());
  if (n < 2) {
    plattform::warnung_melden(
        QStringLiteral("Zum Platzieren werden mindestens zwei Personen gebraucht. Bitte erfassen "
                       "Sie weitere Gäste mit \"Personenliste...\"."));
    return false;
  }
  // The name list and the number list must both match the score count; a mismatch is blamed on the
  // person file changing while it was read.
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
    // The check reports a misfit by throwing Eingabe_fehler, whose text is put into the warning.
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
    // The start order is read from resultat[1], so a result with fewer than two orders is thrown
    // into the same catch and gives the same warning as an order that does not fit.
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

// Only one shaking search may run at a time; any other count blocks the command.
bool suche_frei(int laufende_suchen) {
  if (laufende_suchen == 0) return true;
  plattform::warnung_melden(QStringLiteral(
      "Es wird bereits geschüttelt. Bitte warten Sie, bis die laufende Suche beendet ist."));
  return false;
}

bool seite_speicherbar(const QString& basis) {
  const QString datei = plattform::seitendatei(basis, plattform::Seitendatei::resultat);
  // An empty optional means nothing stands in the way; otherwise it holds the reason shown to the
  // user.
  const auto hindernis = plattform::speicherhindernis(plattform::datei_pfad(datei));
  if (!hindernis) return true;
  const QString ordner = QDir::toNativeSeparators(QFileInfo(datei).absolutePath());
  plattform::warnung_melden(QStringLiteral("Im Ordner \"%1\" kann die Resultatseite nicht "
                                           "gespeichert werden: %2. Der Befehl wird nicht "
                                           "ausgeführt.")
                                .arg(ordner, QString::fromStdString(*hindernis)));
  return false;
}

std::optional<QString> seite_zeigen(Befehlsfenster& fenster,
                                    const std::vector<Sitzordnung>& ordnungen,
                                    const QByteArray& titel_quelle, const QString& basis) {
  const QString datei = plattform::seitendatei(basis, plattform::Seitendatei::resultat);
  const QStringList zeilen = resultat_erstellen(ordnungen, titel_quelle);
  // On Seite_nicht_gespeichert the new page is shown from its joined lines and the error text is
  // returned; the caller passes it to nicht_gespeichert_melden once the work is done.
  try {
    seite_speichern(zeilen, datei);
  } catch (const Seite_nicht_gespeichert& fehler) {
    fenster.seite_ohne_datei_anzeigen(zeilen.join(QLatin1Char('\n')));
    return QString::fromUtf8(fehler.what());
  }
  fenster.seite_anzeigen(datei);
  return std::nullopt;
}

void nicht_gespeichert_melden(const std::optional<QString>& fehler) {
  if (!fehler) return;
  plattform::fehler_melden(
      *fehler + QStringLiteral(". Das Resultat wird angezeigt, aber nicht gespeichert."));
}

void nachrichten_einmal() {
  plattform::ereignisse_einmal();
  // The check comes after the event pass, so a close handled in that very pass ends the search at
  // this candidate.
  if (plattform::hauptfenster_wird_geschlossen()) throw Suche_beendet{};
}

Befehlsfenster* hauptfenster_befehle() {
  // Null whenever the main window is not a Befehlsfenster.
  return dynamic_cast<Befehlsfenster*>(plattform::hauptfenster());
}

}  // namespace merovalquint::befehl
