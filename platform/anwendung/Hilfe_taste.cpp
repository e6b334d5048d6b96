#include "Hilfe_taste.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "Anwendung.h"

namespace merovalquint::plattform {

namespace {

const char* const kontext_eigenschaft = "hilfe_kontext";

int eigener_kontext(const QObject* objekt) {
  return objekt ? objekt->property(kontext_eigenschaft).toInt() : 0;
}

// The action an element stands for, if any.
const QAction* aktion_von(const QWidget* element) {
  if (const auto* menue = qobject_cast<const QMenu*>(element)) return menue->activeAction();
  if (const auto* knopf = qobject_cast<const QToolButton*>(element)) return knopf->defaultAction();
  return nullptr;
}

// Where the search goes on from a window: a popup menu belongs to the
// element that opened it; every other window ends the search.
const QWidget* weiter_von_fenster(const QWidget* fenster) {
  return qobject_cast<const QMenu*>(fenster) ? fenster->parentWidget() : nullptr;
}

}  // namespace

void hilfe_kontext_setzen(QObject* objekt, int kontext) {
  objekt->setProperty(kontext_eigenschaft, kontext);
}

int hilfe_kontext_suchen(const QWidget* element) {
  while (element) {
    if (const int kontext = eigener_kontext(aktion_von(element))) return kontext;
    if (const int kontext = eigener_kontext(element)) return kontext;
    element = element->isWindow() ? weiter_von_fenster(element) : element->parentWidget();
  }
  return 0;
}

bool hilfe_zu_element_anfordern(const QWidget* element) {
  const int kontext = hilfe_kontext_suchen(element);
  auto* anwendung = Anwendung::instanz();
  return kontext != 0 && anwendung && anwendung->hilfe_anfordern(kontext);
}

bool Hilfe_taste::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::KeyPress) return false;
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  if (taste->key() != Qt::Key_F1 || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  // The key passes the application's filter at each step of its delivery;
  // the first step that finds a context takes the key, so one press asks
  // once.
  // The window system hands the key to a window first, which passes it to
  // its focused element or open popup.
  const QWidget* anfang = qobject_cast<QWidget*>(objekt);
  if (!anfang) anfang = QApplication::activePopupWidget();
  if (!anfang) anfang = QApplication::focusWidget();
  if (!anfang) anfang = QApplication::activeWindow();
  const int kontext = hilfe_kontext_suchen(anfang);
  if (kontext == 0) return false;
  if (!taste->isAutoRepeat()) {
    if (auto* anwendung = Anwendung::instanz()) anwendung->hilfe_anfordern(kontext);
  }
  return true;
}

}  // namespace merovalquint::plattform
