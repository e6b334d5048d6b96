// "Schütteln...": the timed shaking search, with the countdown clock in the
// status bar.
#include <QComboBox>
#include <memory>
#include <optional>

#include "Aktionen_gesperrt.h"
#include "Ansi.h"
#include "Befehl_ablauf.h"
#include "Befehle.h"
#include "Matrix_befehl.h"
#include "Param_schutel_dlg.h"
#include "Personen_lesen.h"
#include "Personenliste.h"
#include "Schutel_klasse.h"
#include "Thread_zeit.h"

namespace merovalquint::befehl {

namespace {

// Searches that have not returned yet: the search lets the message loop
// run, where the command could be started again.
int laufende_suchen = 0;

// Counts a running search for as long as it lives.
class Suche_zaehlen {
 public:
  Suche_zaehlen() { ++laufende_suchen; }
  ~Suche_zaehlen() { --laufende_suchen; }
  Suche_zaehlen(const Suche_zaehlen&) = delete;
  Suche_zaehlen& operator=(const Suche_zaehlen&) = delete;
};

// The search lets the message loop run once per candidate, for as long as
// it lives.
class Schleife_laufen_lassen {
 public:
  Schleife_laufen_lassen() { Schutel::nachrichten_schritt_setzen(&nachrichten_einmal); }
  ~Schleife_laufen_lassen() { Schutel::nachrichten_schritt_setzen(nullptr); }
  Schleife_laufen_lassen(const Schleife_laufen_lassen&) = delete;
  Schleife_laufen_lassen& operator=(const Schleife_laufen_lassen&) = delete;
};

// The search with the countdown clock; nothing when the main window
// closes during it. The clock never outlives the search: it is stopped,
// serving its last display, when this returns, whichever way.
std::optional<std::vector<Sitzordnung>> suchen(Befehlsfenster& fenster, const Startmatrix& matrix,
                                               const Personendaten& daten,
                                               const Schuettel_auftrag& auftrag,
                                               const Sitzordnung& start) {
  TZeit uhr(false, auftrag.sekunden, fenster);
  try {
    Suche_zaehlen zaehlen;
    Schleife_laufen_lassen schleife;
    return Schutel::schuteln(matrix, daten, auftrag, start);
  } catch (const Suche_beendet&) {
    return std::nullopt;
  }
}

}  // namespace

void schuetteln(Befehlsfenster& fenster) {
  if (!suche_frei(laufende_suchen)) return;
  // Every name the search writes is that of the festivity it started on.
  const QString basis = fenster.basis();
  if (!seite_speicherbar(basis)) return;
  fenster.zustand_zeigen(QStringLiteral("Start"));
  const auto daten = personen::personendaten_lesen(basis);
  const Startmatrix matrix = personen::matrix_lesen(basis);
  auto dialog = std::make_unique<Tdlg_param_schutel>(nullptr);
  const QStringList namen = personen::personennamen_lesen(basis);
  if (!personen_passen(daten, namen)) return;
  const std::vector<Sitzordnung>& vorige = fenster.sitzordnungen();
  const bool von_vorne = vorige.empty();
  if (von_vorne ? !matrix_passt(matrix, *daten) : !startordnung_passt(vorige, *daten)) return;

  personen_eintragen(dialog->cmb_person, namen);
  dialog->cmb_person->setCurrentIndex(0);
  dialog->person_verlangen(von_vorne);
  if (dialog->exec() != QDialog::Accepted) return;

  std::optional<QString> nicht_gespeichert;
  {
    Sanduhr sanduhr;
    // The search lets the message loop run: nothing may open another
    // festivity or replace the seat orders under it.
    plattform::Aktionen_gesperrt gesperrt(fenster.waehrend_der_suche_gesperrt());
    fenster.zustand_zeigen(QStringLiteral("in Arbeit"));
    const Schuettel_auftrag auftrag = dialog->auftrag();
    fenster.restzeit_zeigen(auftrag.sekunden);
    const Sitzordnung start = von_vorne ? Sitzordnung{} : vorige[1];
    auto gefunden = suchen(fenster, matrix, *daten, auftrag, start);
    if (!gefunden) return;  // the window is closing: end quietly
    fenster.sitzordnungen() = std::move(*gefunden);
    nicht_gespeichert =
        seite_zeigen(fenster, fenster.sitzordnungen(), plattform::in_ansi(basis), basis);
    fenster.zustand_zeigen(QStringLiteral("Resultat"));
  }
  nicht_gespeichert_melden(nicht_gespeichert);
}

}  // namespace merovalquint::befehl
