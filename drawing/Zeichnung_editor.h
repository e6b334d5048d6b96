// The drawing editor on the "Graf" sheet: the choice of tool, the rubber
// band of a drag, the figure a drag leaves, the repaint of every figure,
// and the commands that save and load the drawing file. The figures, the
// tool and the drag's points belong to the window; the editor works on
// them through the small interface it declares of the window.
#pragma once

#include <qnamespace.h>

#include <QPoint>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "Zeichnungselement.h"

class QAction;
class QSpinBox;

namespace merovalquint::zeichnen {

class Zeichenflaeche;

// A drag with the tool `art`, from the mouse-down point to the last point
// the mouse moved to.
struct Zug {
  std::int32_t art = figur::rechteck;
  QPoint start;
  QPoint ende;
};

// What the window must remember of its drawing so that no save and no
// change of festivity loses figures without the user's word.
struct Zeichnungsstand {
  // Figures were drawn since the drawing was last loaded, saved or emptied.
  bool geaendert = false;
  // Drawing files that were there but could not be read: their figures are
  // in no list, so a save asks before it replaces one. A file leaves the
  // set once it is loaded or the user has agreed to replace it.
  std::set<std::filesystem::path> nicht_gelesen;
};

// What the editor needs of the window whose sheet it draws on. The window
// keeps the drawing; the editor works on it.
class Zeichenfenster {
 public:
  // The surface, with its bitmap made at the first call, at the size the
  // sheet has then.
  virtual Zeichenflaeche& leinwand() = 0;
  // The pen width the user has chosen.
  virtual std::int32_t stift_dicke() const = 0;
  // Paints the surface white, if it has its bitmap yet; makes none.
  virtual void leinwand_leeren() = 0;
  // The figures in drawing order: drawing appends, loading replaces.
  virtual std::vector<Zeichnungselement>& figuren() = 0;
  virtual Zeichnungsstand& zeichnungsstand() = 0;
  // The project's base path, of which the drawing file is named.
  virtual QString zeichnungsbasis() const = 0;
  // The chosen tool and the drag's points, as the window holds them.
  virtual Zug zug() const = 0;
  virtual void zug_setzen(const Zug& zug) = 0;
  // The window's command of that object name; none: nullptr.
  virtual QAction* aktion_namens(const char* name) = 0;

 protected:
  ~Zeichenfenster() = default;
};

// What the spin edit shows: text that is no whole number counts as its
// minimum. The spin edit puts a typed value back in range only when it
// loses the focus.
std::int32_t stift_dicke(const QSpinBox& dicke);

// Makes `art` the tool and shows it as the one chosen among the tools'
// commands.
void werkzeug_waehlen(Zeichenfenster& fenster, std::int32_t art);

// The mouse on the surface, in its pixels. No handler records a drag in
// progress: a press keeps its point, a move its point (and, with the left
// button held, shows the preview), and any button's release adds a figure,
// with or without a press before it.
void maus_gedrueckt(Zeichenfenster& fenster, QPoint punkt);
void maus_bewegt(Zeichenfenster& fenster, Qt::MouseButtons gehalten, QPoint punkt);
void maus_losgelassen(Zeichenfenster& fenster, QPoint punkt);

// Paints the drag's last preview over in white and draws the new one, to
// `neu`, in black.
void vorschau_zeichnen(Zeichenfenster& fenster, const Zug& zug, QPoint neu);

// Draws the figure a drag leaves when a button is released at
// `losgelassen`, and returns its record.
Zeichnungselement figur_abschliessen(Zeichenfenster& fenster, const Zug& zug, QPoint losgelassen);

// Paints every figure over what is there.
void zeichnung_zeichnen(Zeichenfenster& fenster);

// No figures, and a white surface: the drawing of another festivity.
void zeichnung_leeren(Zeichenfenster& fenster);

// The drawing file of the project base. A file that could not be read is
// replaced only when the user agrees; returns whether the file was
// written. Errors of the writer raise.
bool zeichnung_speichern(Zeichenfenster& fenster);
// The same, with a failure shown in an error box: "Speichern Zeichnung".
void zeichnung_speichern_gemeldet(Zeichenfenster& fenster);
// Replaces the figures by those of the file and shows them alone, with the
// hourglass while it reads and paints. Nothing happens when there is no
// such file; a file that cannot be read raises, changes nothing and is
// remembered as such in the drawing's state.
void zeichnung_laden(Zeichenfenster& fenster);
// The same, with a failure shown in an error box: "Laden Zeichnung".
void zeichnung_laden_gemeldet(Zeichenfenster& fenster);

// Before the window turns to another festivity: unsaved figures are saved
// to the drawing file of the project base, discarded or kept, as the user
// answers. Returns whether the festivity may change; not after "Abbrechen"
// or a save that failed (shown in an error box) or was declined.
bool vor_festwechsel_sichern(Zeichenfenster& fenster);

// Runs `aufruf`; a std::exception it raises is shown in an error box as
// its message followed by `zusatz`. Anything else goes on to the caller.
void mit_meldung(const std::function<void()>& aufruf, const QString& zusatz);

}  // namespace merovalquint::zeichnen
