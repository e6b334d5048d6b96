#include "Beschriftete_eingabe.h"

#include <QLabel>

namespace merovalquint::optionen {

Beschriftete_eingabe::Beschriftete_eingabe(const QString& beschriftung, QWidget* eltern)
    : QLineEdit(eltern), beschriftung_(new QLabel(beschriftung, eltern)) {
  beschriftung_->setBuddy(this);
}

void Beschriftete_eingabe::platzieren(const QRect& bereich) {
  setGeometry(bereich);
  beschriftung_->adjustSize();
  beschriftung_->move(bereich.x(), bereich.y() - beschriftung_->height() - abstand);
}

}  // namespace merovalquint::optionen
