#include "Statusleiste.h"

#include <QLabel>

namespace merovalquint::plattform {

Statusleiste::Statusleiste(QWidget* eltern) : QStatusBar(eltern) {
  setSizeGripEnabled(true);
  setFixedHeight(22);
}

namespace {

// A panel keeps its width while there is room and is cut off at the
// window's edge when there is not, so it never widens the window.
class Panel : public QLabel {
 public:
  Panel(const QString& text, int breite, QWidget* eltern) : QLabel(text, eltern), breite_(breite) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override { return {breite_, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 private:
  int breite_;
};

}  // namespace

void Statusleiste::panel_hinzufuegen(const QString& text, int breite) {
  auto* panel = new Panel(text, breite, this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setContentsMargins(2, 0, 2, 0);
  addWidget(panel);
  panels_.push_back(panel);
}

QString Statusleiste::panel_text(int index) const {
  return panels_.at(static_cast<std::size_t>(index))->text();
}

void Statusleiste::panel_setzen(int index, const QString& text) {
  panels_.at(static_cast<std::size_t>(index))->setText(text);
}

int Statusleiste::panel_breite(int index) const {
  return panels_.at(static_cast<std::size_t>(index))->sizeHint().width();
}

}  // namespace merovalquint::plattform
