#include "Fortschritt_zugang.h"

#include <QAccessibleWidget>

#include "Fortschrittsbalken.h"

namespace merovalquint::plattform {

namespace {

class Fortschritt_zugang : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit Fortschritt_zugang(Fortschrittsbalken* balken)
      : QAccessibleWidget(balken, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    if (art == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) return QStringLiteral("%1 %").arg(prozent());
    return QAccessibleWidget::text(art);
  }

  QVariant currentValue() const override { return balken().position(); }
  void setCurrentValue(const QVariant&) override {}  // the work moves it, not the user
  QVariant maximumValue() const override { return balken().maximum(); }
  QVariant minimumValue() const override { return balken().minimum(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const Fortschrittsbalken& balken() const {
    return *static_cast<const Fortschrittsbalken*>(widget());
  }

  int prozent() const {
    const qint64 spanne = qint64{balken().maximum()} - balken().minimum();
    if (spanne == 0) return 100;
    return static_cast<int>((qint64{balken().position()} - balken().minimum()) * 100 / spanne);
  }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String(Fortschrittsbalken::staticMetaObject.className())) return nullptr;
  auto* balken = qobject_cast<Fortschrittsbalken*>(objekt);
  return balken ? new Fortschritt_zugang(balken) : nullptr;
}

}  // namespace

void fortschritt_zugang_einrichten() {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(fabrik);
    return true;
  }();
  (void)eingerichtet;
}

}  // namespace merovalquint::plattform
