// The dialogs' buttons of the three standard kinds, with the platform's
// standard pictures: OK (default, Enter), "Abbrechen" (Escape) and "&Hilfe"
// (asks for the nearest help context, leaves the dialog open).
#pragma once

#include <QRect>
#include <QStyle>

class QDialog;
class QPushButton;
class QWidget;

namespace merovalquint::plattform {

// A button with its picture at its place, bound to nothing yet.
QPushButton* knopf(QWidget* eltern, const QString& text, QStyle::StandardPixmap bild,
                   const QRect& platz);

QPushButton* ok_knopf(QDialog* dialog, const QRect& platz);
QPushButton* abbrechen_knopf(QDialog* dialog, const QRect& platz);
QPushButton* hilfe_knopf(QDialog* dialog, const QRect& platz);

}  // namespace merovalquint::plattform
