#include "Beschriftungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <algorithm>

namespace merovalquint::plattform {

namespace {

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

void beschriftungen_einpassen(QWidget* form) {
  int rechter_rand = form->width();
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!hat_beschriftung(w) || von_layout_gesetzt(w)) continue;
    const int noetig = w->sizeHint().width();
    if (noetig <= w->width()) continue;
    w->resize(noetig, w->height());
    // The gap to the form's edge that the control's left side keeps.
    const QPoint links_im_form = w->mapTo(form, QPoint(0, 0));
    rechter_rand = std::max(rechter_rand, links_im_form.x() + noetig + links_im_form.x());
  }
  if (rechter_rand > form->width()) form->resize(rechter_rand, form->height());
}

}  // namespace merovalquint::plattform
