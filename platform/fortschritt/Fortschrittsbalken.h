// The class library's progress bar. Unlike Qt's bar, which quietly bends a
// range whose maximum lies below its minimum, it refuses such a range with
// the class library's error; and it paints a new position at once, since
// the work it shows keeps the message loop from running.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <stdexcept>

namespace merovalquint::plattform {

// The class library's invalid-operation error.
class Ungueltige_operation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Fortschrittsbalken : public QWidget {
  Q_OBJECT
 public:
  explicit Fortschrittsbalken(QWidget* eltern = nullptr);

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  // Always within the range: a position set outside it stands at the
  // nearer end.
  int position() const { return position_; }

  // A bound that would pass the other one raises Ungueltige_operation
  // "Eigenschaft TProgressBar außerhalb des zulässigen Bereichs" and
  // changes nothing. A new range pulls the position into it.
  void minimum_setzen(int wert);
  void maximum_setzen(int wert);
  void position_setzen(int wert);

  // The filled share of the bar in pixels of its width: what it shows.
  int fuellung() const;

  QSize sizeHint() const override;

 signals:
  // Every position as given, before it is kept within the range.
  void position_gesetzt(int wert);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void bereich_setzen(int minimum, int maximum);
  void anzeigen();

  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  int gezeigte_fuellung_ = 0;      // as last painted or asked to be painted
  bool bild_angefordert_ = false;  // a picture waits for the event loop
  QElapsedTimer seit_malen_;
};

}  // namespace merovalquint::plattform
