// The three buttons of the commands' dialogs: OK (default, Enter),
// "Abbrechen" (Escape) and "&Hilfe" (asks for the dialog's help context,
// leaves the dialog open), with the platform's standard pictures.
#pragma once

#include <QRect>

class QDialog;
class QPushButton;

namespace merovalquint {

QPushButton* ok_knopf(QDialog* dialog, const QRect& platz);
QPushButton* abbrechen_knopf(QDialog* dialog, const QRect& platz);
QPushButton* hilfe_knopf(QDialog* dialog, const QRect& platz);

}  // namespace merovalquint
