#include "Aussengeometrie.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>

namespace merovalquint::plattform {

namespace {

QMargins rahmen(const QWidget* fenster) {
  const QRect aussen = fenster->frameGeometry();
  const QRect innen = fenster->geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

// Lives as a child of the window while the frame may still change.
class Aussengeometrie_halter : public QObject {
 public:
  Aussengeometrie_halter(QWidget* fenster, const QRect& aussen)
      : QObject(fenster), fenster_(fenster), aussen_(aussen) {
    setObjectName(QStringLiteral("aussengeometrie_halter"));
    fenster->installEventFilter(this);
  }

  void setzen(const QRect& aussen) {
    aussen_ = aussen;
    anwenden();
  }

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (objekt != fenster_) return false;
    switch (ereignis->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
        if (rahmen(fenster_) != angewandt_) anwenden();
        break;
      case QEvent::Hide:
        deleteLater();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void anwenden() {
    angewandt_ = rahmen(fenster_);
    fenster_->move(aussen_.topLeft());
    fenster_->resize(aussen_.size().shrunkBy(angewandt_));
    // A window manager that frames the window has reported it now.
    if (!angewandt_.isNull() && fenster_->isVisible()) deleteLater();
  }

  QWidget* fenster_;
  QRect aussen_;
  QMargins angewandt_;
};

}  // namespace

void aussengeometrie_setzen(QWidget* fenster, const QRect& aussen) {
  auto* halter = dynamic_cast<Aussengeometrie_halter*>(fenster->findChild<QObject*>(
      QStringLiteral("aussengeometrie_halter"), Qt::FindDirectChildrenOnly));
  if (!halter) halter = new Aussengeometrie_halter(fenster, aussen);
  halter->setzen(aussen);
}

}  // namespace merovalquint::plattform
