#include "Hauptfenster.h"

#include <QMainWindow>
#include <QPointer>

namespace merovalquint::plattform {

namespace {

struct Stand {
  QPointer<QMainWindow> fenster;
  bool schliesst = false;
};

// Only ever touched on the user-interface thread.
Stand& stand() {
  static Stand s;
  return s;
}

}  // namespace

void hauptfenster_setzen(QMainWindow* fenster) { stand() = {fenster, false}; }

void hauptfenster_entfernen(const QMainWindow* fenster) {
  if (stand().fenster == fenster) stand() = {};
}

QMainWindow* hauptfenster() { return stand().fenster; }

bool ueber_hauptfenster_zentrieren(QWidget* fenster) {
  const QMainWindow* haupt = hauptfenster();
  if (!haupt || !haupt->isVisible()) return false;
  QRect eigen = fenster->frameGeometry();
  if (!fenster->isVisible() && eigen == fenster->geometry()) {
    // Before it is first shown a window knows no frame of its own; the main
    // window's stands in, else it would come out lower by half a title bar
    // the first time than every later time.
    const QRect innen = haupt->geometry();
    const QRect aussen = haupt->frameGeometry();
    eigen = eigen.marginsAdded(QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                                        aussen.right() - innen.right(),
                                        aussen.bottom() - innen.bottom()));
  }
  eigen.moveCenter(haupt->frameGeometry().center());
  fenster->move(eigen.topLeft());
  return true;
}

void hauptfenster_schliesst(const QMainWindow* fenster) {
  if (stand().fenster == fenster) stand().schliesst = true;
}

bool hauptfenster_wird_geschlossen() { return stand().fenster && stand().schliesst; }

}  // namespace merovalquint::plattform
