// Qt's own texts (file dialogs, standard buttons, context menus, the web
// browser's context menu) in German, whatever the system's language.
#pragma once

#include <QString>

class QFileDialog;

namespace merovalquint::plattform {

// Installs Qt's German translation from `ordner`, by default Qt's own
// translations folder, and makes German the default locale of Qt's
// widgets. False when a translation is not there; the texts it holds then
// stay English.
bool qt_deutsch_laden(const QString& ordner = QString());

// Qt's file list writes sizes and dates in the system's locale, which its
// German translation does not reach ("0 bytes", "12 Dec"): the dialog
// `dialog` (our own, not the system's) shows them in the default locale.
void dateiliste_deutsch(QFileDialog& dialog);

}  // namespace merovalquint::plattform
