#include "Beschriftungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <algorithm>

namespace merovalquint::plattform {

namespace {

constexpr int rand = 8;

bool von_layout_gesetzt(const QWidget* w) {
  const QWidget* eltern = w->parentWidget();
  return eltern && eltern->layout() && eltern->layout()->indexOf(w) >= 0;
}

bool hat_beschriftung(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    return !l->text().isEmpty() && !l->wordWrap();
  }
  if (const auto* k = qobject_cast<const QCheckBox*>(w)) return !k->text().isEmpty();
  if (const auto* r = qobject_cast<const QRadioButton*>(w)) return !r->text().isEmpty();
  return false;
}

}  // namespace

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& platz) {
  auto* neu = new QLabel(text, eltern);
  neu->setObjectName(QString::fromLatin1(name));
  neu->setGeometry(platz);
  return neu;
}

void beschriftungen_einpassen(QWidget* form) {
  int rechter_rand = form->width();
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!hat_beschriftung(w) || von_layout_gesetzt(w)) continue;
    const int noetig = w->sizeHint().width();
    if (noetig <= w->width()) continue;
    w->resize(noetig, w->height());
    // As much room to the form's right edge as the forms keep at the left,
    // or as the control keeps there when it is nearer.
    const int links = w->mapTo(form, QPoint(0, 0)).x();
    rechter_rand = std::max(rechter_rand, links + noetig + std::min(links, rand));
  }
  if (rechter_rand > form->width()) form->resize(rechter_rand, form->height());
}

}  // namespace merovalquint::plattform
