// A spin edit: a whole number within a range, stepped by 1. Unlike a plain
// spin box it lets the user type anything and reads it the forgiving way:
// a text that is no number counts as the minimum, a number outside the
// range as the nearer bound.
#pragma once

#include <QSpinBox>

namespace merovalquint::plattform {

class Spin_edit : public QSpinBox {
  Q_OBJECT
 public:
  explicit Spin_edit(QWidget* eltern = nullptr);

  // The value as the field reads now, brought into the range.
  int wert() const;
  // The text field, as the user types into it.
  QLineEdit* feld() const { return lineEdit(); }

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  void focusOutEvent(QFocusEvent* ereignis) override;
};

}  // namespace merovalquint::plattform
