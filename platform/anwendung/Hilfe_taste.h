// Context help: F1 asks for help at the context of the focused element or,
// when it has none, of the nearest element around it that has one, up to
// its window. An element declares its context in the Qt property
// "hilfe_kontext" (an int, 0 for none); a button that shows an action, and
// the open menu's highlighted entry, take the action's. Where nothing up
// to the window carries a context, F1 does nothing.
#pragma once

#include <QObject>

class QWidget;

namespace merovalquint::plattform {

// Declares the help context of a window, control or action.
void hilfe_kontext_setzen(QObject* objekt, int kontext);

// The help context for a request that starts at `element`; 0 when none.
// A popup menu belongs to the element that opened it.
int hilfe_kontext_suchen(const QWidget* element);

// Asks the application for help at the context found from `element`, as
// a dialog's help button does; false when there is no context or no
// application to ask.
bool hilfe_zu_element_anfordern(const QWidget* element);

// The F1 key for the whole application; Anwendung installs it.
class Hilfe_taste : public QObject {
  Q_OBJECT
 public:
  explicit Hilfe_taste(QObject* parent = nullptr) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

}  // namespace merovalquint::plattform
