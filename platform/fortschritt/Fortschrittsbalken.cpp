#include "Fortschrittsbalken.h"

#include <QAccessible>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <algorithm>
#include <cstdint>

#include "Fortschritt_zugang.h"

namespace merovalquint::plattform {

namespace {

// A bar shows at most one new picture per display frame: the work it
// follows may move it millions of times a second, and each picture costs
// far more than a step of that work.
constexpr qint64 bildabstand_ms = 16;

[[noreturn]] void ausserhalb_des_bereichs() {
  throw Ungueltige_operation("Eigenschaft TProgressBar außerhalb des zulässigen Bereichs");
}

}  // namespace

Fortschrittsbalken::Fortschrittsbalken(QWidget* eltern) : QWidget(eltern) {
  fortschritt_zugang_einrichten();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Fortschrittsbalken::minimum_setzen(int wert) {
  if (wert > maximum_) ausserhalb_des_bereichs();
  bereich_setzen(wert, maximum_);
}

void Fortschrittsbalken::maximum_setzen(int wert) {
  if (wert < minimum_) ausserhalb_des_bereichs();
  bereich_setzen(minimum_, wert);
}

void Fortschrittsbalken::bereich_setzen(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = std::clamp(position_, minimum_, maximum_);
  anzeigen();
}

void Fortschrittsbalken::position_setzen(int wert) {
  emit position_gesetzt(wert);
  const int vorher = position_;
  position_ = std::clamp(wert, minimum_, maximum_);
  // Told only to a listening screen reader: the work moves the bar often.
  if (position_ != vorher && QAccessible::isActive()) {
    QAccessibleValueChangeEvent aenderung(this, position_);
    QAccessible::updateAccessibility(&aenderung);
  }
  anzeigen();
}

// An empty range leaves the position nowhere but at its maximum, so the
// bar is full.
int Fortschrittsbalken::fuellung() const {
  const std::int64_t breite = width();
  if (maximum_ == minimum_) return static_cast<int>(breite);
  const std::int64_t weg = std::int64_t{position_} - minimum_;
  const std::int64_t spanne = std::int64_t{maximum_} - minimum_;
  return static_cast<int>(weg * breite / spanne);
}

// Paints only when the filled width changes by a pixel; within one display
// frame the picture waits for the next change or the next event loop run.
void Fortschrittsbalken::anzeigen() {
  const int neu = fuellung();
  if (neu == gezeigte_fuellung_) return;
  gezeigte_fuellung_ = neu;
  if (!isVisible()) return;
  if (seit_malen_.isValid() && seit_malen_.elapsed() < bildabstand_ms) {
    // One request for the next picture is enough, however many changes
    // come before it.
    if (!bild_angefordert_) update();
    bild_angefordert_ = true;
    return;
  }
  repaint();
}

QSize Fortschrittsbalken::sizeHint() const { return {150, 17}; }

void Fortschrittsbalken::paintEvent(QPaintEvent*) {
  bild_angefordert_ = false;
  gezeigte_fuellung_ = fuellung();
  seit_malen_.start();
  QStylePainter maler(this);
  QStyleOptionProgressBar option;
  option.initFrom(this);
  option.state |= QStyle::State_Horizontal;
  // In pixels, so that what is painted is exactly what fuellung() says; the
  // style's own minimum and maximum of 0 would mean "busy".
  option.minimum = 0;
  option.maximum = std::max(width(), 1);
  option.progress = gezeigte_fuellung_;
  option.textVisible = false;
  maler.drawControl(QStyle::CE_ProgressBar, option);
}

void Fortschrittsbalken::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  gezeigte_fuellung_ = fuellung();
}

}  // namespace merovalquint::plattform
