// A one-line edit with its caption standing just above it.
#pragma once

#include <QLineEdit>

class QLabel;

namespace merovalquint::optionen {

class Beschriftete_eingabe : public QLineEdit {
  Q_OBJECT
 public:
  // Room between the caption's lower edge and the edit.
  static constexpr int abstand = 3;

  // The caption is a sibling of the edit, in the same parent.
  Beschriftete_eingabe(const QString& beschriftung, QWidget* eltern);

  QLabel* beschriftung() const { return beschriftung_; }

  // Places the edit and its caption with it.
  void platzieren(const QRect& bereich);

 private:
  QLabel* beschriftung_;
};

}  // namespace merovalquint::optionen
