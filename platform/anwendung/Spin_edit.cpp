#include "Spin_edit.h"

#include <QLineEdit>

namespace merovalquint::plattform {

Spin_edit::Spin_edit(QWidget* eltern) : QSpinBox(eltern) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  setKeyboardTracking(false);
}

QValidator::State Spin_edit::validate(QString&, int&) const { return QValidator::Acceptable; }

int Spin_edit::valueFromText(const QString& text) const {
  bool zahl = false;
  const qlonglong gelesen = text.trimmed().toLongLong(&zahl);
  if (!zahl) return minimum();
  if (gelesen < minimum()) return minimum();
  if (gelesen > maximum()) return maximum();
  return static_cast<int>(gelesen);
}

int Spin_edit::wert() const { return valueFromText(lineEdit()->text()); }

void Spin_edit::focusOutEvent(QFocusEvent* ereignis) {
  setValue(wert());
  QSpinBox::focusOutEvent(ereignis);
  lineEdit()->setText(textFromValue(value()));
}

}  // namespace merovalquint::plattform
