// Answers every message box that opens while it lives, in order, and keeps
// what each one said. A check can look at the program's state while a box
// stands, as the user would see it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "Modal.h"

namespace merovalquint::test {

class Boxen {
 public:
  explicit Boxen(std::function<void()> solange_sie_steht = {})
      : solange_sie_steht_(std::move(solange_sie_steht)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { beantworten(); });
    timer_.start();
  }

  const QList<Gelesene_box>& gelesen() const { return gelesen_; }
  QStringList texte() const {
    QStringList t;
    for (const auto& b : gelesen_) t << b.text;
    return t;
  }

 private:
  void beantworten() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    Gelesene_box gelesen;
    gelesen.titel = box->windowTitle();
    gelesen.text = box->text();
    gelesen.symbol = box->icon();
    for (QAbstractButton* b : box->buttons()) gelesen.knoepfe << b->text();
    gelesen_.append(gelesen);
    if (solange_sie_steht_) solange_sie_steht_();
    box->buttons().front()->click();
  }

  QTimer timer_;
  QList<Gelesene_box> gelesen_;
  std::function<void()> solange_sie_steht_;
};

}  // namespace merovalquint::test
