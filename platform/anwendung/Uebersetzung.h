// Qt's own texts (file dialogs, standard buttons, context menus) in German,
// whatever the system's language.
#pragma once

#include <QString>

namespace merovalquint::plattform {

// Installs Qt's German translation from `ordner`, by default Qt's own
// translations folder, and makes German the default locale of Qt's
// widgets. False when the translation is not there; Qt's texts then stay
// English.
bool qt_deutsch_laden(const QString& ordner = QString());

}  // namespace merovalquint::plattform
