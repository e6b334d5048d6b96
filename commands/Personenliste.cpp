#include "Personenliste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

#include "Meldung.h"

namespace merovalquint::befehl {

namespace {

// The field shows a name the completion offers with its rest selected, and
// so does a field the user went to with Tab. Enter would only take that
// selection and go no further; the name is whole in the field already, so
// the selection is dropped and Enter confirms the dialog at its first press.
class Enter_bestaetigt : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
    QLineEdit* feld = static_cast<QComboBox*>(objekt)->lineEdit();
    const QCompleter* vervollstaendigung = feld->completer();
    const bool liste_offen = vervollstaendigung && vervollstaendigung->popup() &&
                             vervollstaendigung->popup()->isVisible();
    if (!liste_offen) feld->deselect();
    return false;
  }
};

}  // namespace

QComboBox* personenliste(QWidget* eltern, const char* name, const QRect& platz) {
  auto* liste = new QComboBox(eltern);
  liste->setObjectName(QString::fromLatin1(name));
  liste->setEditable(true);
  liste->setInsertPolicy(QComboBox::NoInsert);
  // The list has the focus and hands its keys to its field.
  liste->installEventFilter(new Enter_bestaetigt(liste));
  liste->setGeometry(platz);
  return liste;
}

void personen_eintragen(QComboBox* liste, const QStringList& namen) {
  for (const QString& name : namen) liste->addItem(name);
}

namespace {

// The field holds no more than its maximum length, and a longer name is
// cut there when the entry is chosen: the entry counts as shown while the
// field holds as much of its name as it can.
bool zeigt_eintrag(const QComboBox* liste, int index) {
  const QString feldtext = liste->currentText();
  const QString name = liste->itemText(index);
  const int platz = liste->lineEdit() ? liste->lineEdit()->maxLength() : name.size();
  if (name.size() <= platz) return name == feldtext;
  return feldtext.size() == platz && name.startsWith(feldtext);
}

}  // namespace

int item_index(const QComboBox* liste) {
  const int index = liste->currentIndex();
  if (index >= 0 && zeigt_eintrag(liste, index)) return index;
  for (int eintrag = 0; eintrag < liste->count(); ++eintrag) {
    if (zeigt_eintrag(liste, eintrag)) return eintrag;
  }
  return -1;
}

bool person_gewaehlt(const QComboBox* liste, const QString& bitte) {
  if (item_index(liste) >= 0) return true;
  plattform::warnung_melden(bitte);
  return false;
}

}  // namespace merovalquint::befehl
