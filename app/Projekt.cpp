// The project: its path, the base of every side-file name, and the
// commands "Neues Fest" and "Fest öffnen".
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <stdexcept>

#include "Datei.h"
#include "Hauptfenster.h"
#include "Ribbon.h"
#include "Sicher_speichern.h"
#include "Stuhl_main.h"

namespace merovalquint {

QString Tmain_stuhl::projekt_basis() const {
  // The first "." of the whole path counts, folders included, and the cut
  // is always four characters: side-file names of existing festivities
  // depend on exactly this.
  const qsizetype erster_punkt = projekt_datei.indexOf(QLatin1Char('.'));
  if (erster_punkt > 0 && projekt_datei.size() >= 4) return projekt_datei.chopped(4);
  return projekt_datei;
}

// The dialog keeps the name of its last use. Selected, it is replaced by
// what the user types instead of being joined to it. Enter can close the
// dialog while the name's completion list is open; the list would stay
// over the main window and take the next click.
QString Tmain_stuhl::projekt_dialog(const QString& zweck) {
  dlg_open->setWindowTitle(QStringLiteral("Projekt ") + zweck);
  if (auto* name = dlg_open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    QTimer::singleShot(0, name, [name] { name->selectAll(); });
  }
  plattform::ueber_hauptfenster_zentrieren(dlg_open);
  const int ergebnis = dlg_open->exec();
  for (const QCompleter* vervollstaendigung : dlg_open->findChildren<QCompleter*>()) {
    if (vervollstaendigung->popup()) vervollstaendigung->popup()->hide();
  }
  if (ergebnis != QDialog::Accepted) return {};
  const QStringList dateien = dlg_open->selectedFiles();
  return dateien.isEmpty() ? QString() : dateien.front();
}

// The festivity changes only once the new project file exists: a command
// that is cancelled or fails keeps the project, its figures and its seat
// orders.
void Tmain_stuhl::act_neuExecute(QObject*) {
  if (!zeichnung_vor_festwechsel_sichern()) return;
  QString datei = projekt_dialog(QStringLiteral("erstellen"));
  if (datei.isEmpty()) return;
  if (!datei.contains(QLatin1Char('.'))) datei += QStringLiteral(".pro");
  try {
    plattform::sicher_speichern(plattform::datei_pfad(datei), {});
  } catch (const plattform::Speicher_fehler& fehler) {
    throw std::runtime_error(QStringLiteral("Die Datei \"%1\" kann nicht erstellt werden: %2")
                                 .arg(datei, QString::fromStdString(fehler.grund()))
                                 .toStdString());
  }
  fest_wechseln(datei);
}

void Tmain_stuhl::act_oeffnenExecute(QObject*) {
  if (zeichnung_vor_festwechsel_sichern()) {
    const QString datei = projekt_dialog(QStringLiteral("öffnen"));
    if (!datei.isEmpty()) {
      fest_wechseln(datei);
      zeichnung_laden_gemeldet();
    }
  }
  projekt_anzeigen();
}

// Seat orders hold person indexes of the project that computed them, and
// the figures belong to the drawing of that project.
void Tmain_stuhl::fest_wechseln(const QString& datei) {
  projekt_datei = datei;
  resultat.clear();
  zeichnung_leeren();
  aktionen_freigeben();
  rib_merovalquint->aktive_seite_setzen(rib_bearbeiten);
}

}  // namespace merovalquint
