// The person lists of the placement dialogs. A list is editable, so that a
// name can be typed to find it, but typing adds no entry: the person chosen
// is the entry whose text the field shows.
#pragma once

#include <QRect>
#include <QStringList>

class QComboBox;
class QWidget;

namespace merovalquint::befehl {

QComboBox* personenliste(QWidget* eltern, const char* name, const QRect& platz);

void personen_eintragen(QComboBox* liste, const QStringList& namen);

// The selected entry of a person list, or -1 when none is selected: also
// when the text typed into its field names no entry.
int item_index(const QComboBox* liste);

// False, after the warning `bitte` that asks for a choice, while no entry
// is chosen.
bool person_gewaehlt(const QComboBox* liste,
                     const QString& bitte = QStringLiteral("Bitte wählen Sie eine Person aus der "
                                                           "Liste."));

}  // namespace merovalquint::befehl
