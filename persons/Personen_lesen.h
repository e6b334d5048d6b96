// The persons readers that the placement commands call before their
// dialogs: a missing persons file is a warning and an empty result,
// everything else the file holds wrong is an error.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "Typen.h"

namespace merovalquint::personen {

// The numbers and points of the persons file beside the project base
// `basis`; none, after a warning, when the file is missing.
std::optional<Personendaten> personendaten_lesen(const QString& basis);

// The display names, "<name> <vorname>"; none, after a warning of its own,
// when the file is missing.
QStringList personennamen_lesen(const QString& basis);

}  // namespace merovalquint::personen
