#include "Statusleiste.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace merovalquint::plattform {

Statusleiste::Statusleiste(QWidget* eltern) : QStatusBar(eltern) {
  setSizeGripEnabled(true);
  setFixedHeight(22);
}

namespace {

// A panel never shows less than its text: it is as wide as given, or as
// the text where the font makes that wider.
class Festes_panel : public QLabel {
 public:
  Festes_panel(const QString& text, int breite, QWidget* eltern)
      : QLabel(text, eltern), breite_(breite) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override {
    return {std::max(breite_, QLabel::sizeHint().width()), QLabel::sizeHint().height()};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  int breite_;
};

// Keeps its width while there is room and gives it up first when there is
// not, so that it never widens the window.
class Kuerzbares_panel : public QLabel {
 public:
  Kuerzbares_panel(const QString& text, int breite, QWidget* eltern)
      : QLabel(eltern), breite_(breite) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    text_setzen(text);
  }
  QSize sizeHint() const override { return {breite_, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

  const QString& voller_text() const { return voll_; }
  void text_setzen(const QString& text) {
    voll_ = text;
    zeigen();
  }

 protected:
  void resizeEvent(QResizeEvent* ereignis) override {
    QLabel::resizeEvent(ereignis);
    zeigen();
  }

 private:
  void zeigen() {
    const QString gezeigt =
        fontMetrics().elidedText(voll_, Qt::ElideMiddle, contentsRect().width());
    setText(gezeigt);
    setToolTip(gezeigt == voll_ ? QString() : voll_);
  }

  int breite_;
  QString voll_;
};

}  // namespace

void Statusleiste::panel_hinzufuegen(const QString& text, int breite, Art art) {
  QLabel* panel = art == Art::fest ? static_cast<QLabel*>(new Festes_panel(text, breite, this))
                                   : new Kuerzbares_panel(text, breite, this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setContentsMargins(2, 0, 2, 0);
  addWidget(panel);
  panels_.push_back(panel);
}

QString Statusleiste::panel_text(int index) const {
  const QLabel* panel = panels_.at(static_cast<std::size_t>(index));
  if (const auto* kuerzbar = dynamic_cast<const Kuerzbares_panel*>(panel)) {
    return kuerzbar->voller_text();
  }
  return panel->text();
}

void Statusleiste::panel_setzen(int index, const QString& text) {
  QLabel* panel = panels_.at(static_cast<std::size_t>(index));
  if (auto* kuerzbar = dynamic_cast<Kuerzbares_panel*>(panel)) {
    kuerzbar->text_setzen(text);
  } else {
    panel->setText(text);
  }
}

int Statusleiste::panel_breite(int index) const {
  return panels_.at(static_cast<std::size_t>(index))->sizeHint().width();
}

}  // namespace merovalquint::plattform
