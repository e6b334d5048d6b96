#include "Personenliste.h"

#include <QComboBox>

#include "Meldung.h"

namespace merovalquint {

QComboBox* personenliste(QWidget* eltern, const char* name, const QRect& platz) {
  auto* liste = new QComboBox(eltern);
  liste->setObjectName(QString::fromLatin1(name));
  liste->setEditable(true);
  liste->setInsertPolicy(QComboBox::NoInsert);
  liste->setGeometry(platz);
  return liste;
}

void personen_eintragen(QComboBox* liste, const QStringList& namen) {
  for (const QString& name : namen) liste->addItem(name);
}

int item_index(const QComboBox* liste) {
  const int index = liste->currentIndex();
  if (index >= 0 && liste->itemText(index) == liste->currentText()) return index;
  return liste->findText(liste->currentText(), Qt::MatchExactly);
}

bool person_gewaehlt(const QComboBox* liste) {
  if (item_index(liste) >= 0) return true;
  plattform::warnung_melden(QStringLiteral("Bitte wählen Sie eine Person aus der Liste."));
  return false;
}

}  // namespace merovalquint
