// What the tests of the options window share with the main window's tests:
// the modal window found and worked when it comes up, with the message box
// that comes up while it closes read and answered.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "Modal.h"
#include "Optionen_frm.h"

namespace merovalquint::test {

// Runs in another folder as long as it lives.
struct Arbeitsordner {
  QString vorher = QDir::currentPath();
  explicit Arbeitsordner(const QString& ordner) { QDir::setCurrent(ordner); }
  ~Arbeitsordner() { QDir::setCurrent(vorher); }
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;
};

// What happened while an options window was open.
struct Ablauf {
  bool gezeigt = false;
  int ergebnis = -1;
  // The message box that came up while the window closed, if any.
  Gelesene_box beim_schliessen;
};

// Arms for the next options window that becomes the modal window: hands
// it to `bedienen`, which must close it, and reads and answers a message
// box that comes up meanwhile. Other modal windows are left alone.
inline QPointer<QTimer> beim_optionsfenster(
    const std::shared_ptr<Ablauf>& ablauf, std::function<void(optionen::Tfrm_optionen&)> bedienen) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, ablauf, bedienen = std::move(bedienen)] {
    auto* f = qobject_cast<optionen::Tfrm_optionen*>(QApplication::activeModalWidget());
    if (!f || !f->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    ablauf->gezeigt = true;
    QObject::connect(f, &QDialog::finished, [ablauf](int e) { ablauf->ergebnis = e; });
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> box_waechter = Modal::box_beantworten(box);
    bedienen(*f);
    delete box_waechter;
    ablauf->beim_schliessen = *box;
  });
  timer->start();
  return timer;
}

// Runs an opener of the options window and lets `bedienen` work the window.
inline std::shared_ptr<Ablauf> oeffnen(const std::function<void()>& opener,
                                       std::function<void(optionen::Tfrm_optionen&)> bedienen) {
  auto ablauf = std::make_shared<Ablauf>();
  QPointer<QTimer> waechter = beim_optionsfenster(ablauf, std::move(bedienen));
  opener();
  delete waechter;
  return ablauf;
}

}  // namespace merovalquint::test
