#include "Radiogruppe.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace merovalquint::optionen {

Radiogruppe::Radiogruppe(const QString& caption, const QStringList& eintraege, QWidget* eltern)
    : QGroupBox(caption, eltern), knoepfe_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  for (int i = 0; i < eintraege.size(); ++i) {
    auto* knopf = new QRadioButton(eintraege[i], this);
    knoepfe_->addButton(knopf, i);
    layout->addWidget(knopf);
  }
  // A click on the item that is already selected changes nothing and so
  // raises nothing; keys that move the selection click the new item.
  connect(knoepfe_, &QButtonGroup::idClicked, this, &Radiogruppe::gewaehlt);
}

void Radiogruppe::item_index_setzen(int index) {
  index_ = index;
  if (QAbstractButton* knopf = knoepfe_->button(index)) {
    knopf->setChecked(true);
    return;
  }
  // An exclusive group keeps one item checked unless told otherwise.
  knoepfe_->setExclusive(false);
  for (QAbstractButton* knopf : knoepfe_->buttons()) knopf->setChecked(false);
  knoepfe_->setExclusive(true);
  index_ = -1;
}

int Radiogruppe::anzahl() const { return static_cast<int>(knoepfe_->buttons().size()); }

QRadioButton* Radiogruppe::eintrag(int index) const {
  return qobject_cast<QRadioButton*>(knoepfe_->button(index));
}

void Radiogruppe::gewaehlt(int index) {
  if (index == index_) return;
  index_ = index;
  emit geklickt();
}

void Radiogruppe::mousePressEvent(QMouseEvent* ereignis) {
  gedrueckt_ = ereignis->button() == Qt::LeftButton;
  QGroupBox::mousePressEvent(ereignis);
}

void Radiogruppe::mouseReleaseEvent(QMouseEvent* ereignis) {
  const bool klick = gedrueckt_ && ereignis->button() == Qt::LeftButton &&
                     rect().contains(ereignis->position().toPoint());
  gedrueckt_ = false;
  QGroupBox::mouseReleaseEvent(ereignis);
  if (klick) emit geklickt();
}

}  // namespace merovalquint::optionen
