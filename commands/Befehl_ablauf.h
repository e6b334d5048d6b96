// What the placement commands share: the checks that keep a strategy from
// running on data that does not fit, the hourglass, the result page, and
// the end of a search when the main window closes.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "Sanduhr.h"
#include "Typen.h"

namespace merovalquint::befehl {

class Befehlsfenster;

// The commands name it as their own.
using plattform::Sanduhr;

// Each check shows a warning that says what to do and returns false when
// the command cannot go on.
bool personen_passen(const std::optional<Personendaten>& daten, const QStringList& namen);
bool matrix_passt(const Startmatrix& matrix, const Personendaten& daten);
bool startordnung_passt(const std::vector<Sitzordnung>& resultat, const Personendaten& daten);
bool suche_frei(int laufende_suchen);

// Whether the result page of the project base `basis` can be saved now.
// When it cannot, a warning names the folder and the reason, and the
// command starts nothing: no minutes of work that cannot be kept.
bool seite_speicherbar(const QString& basis);

// Saves the page for `ordnungen`, titled after `titel_quelle`, as the
// result page of the project base `basis` and shows it in the window. A
// save that still fails (the disk filled up meanwhile) leaves the earlier
// page file as it was and shows the new page from memory; what failed is
// returned, to be said once the work is over.
std::optional<QString> seite_zeigen(Befehlsfenster& fenster,
                                    const std::vector<Sitzordnung>& ordnungen,
                                    const QByteArray& titel_quelle, const QString& basis);

// The error box for a page seite_zeigen could not save; nothing when it
// could.
void nicht_gespeichert_melden(const std::optional<QString>& fehler);

// Thrown out of the search when the main window closes during it.
struct Suche_beendet {};

// One pass of the event loop per candidate of the shaking search.
void nachrichten_einmal();

// The main window as the commands' window, for what runs without one
// given; none while no such window is announced.
Befehlsfenster* hauptfenster_befehle();

}  // namespace merovalquint::befehl
