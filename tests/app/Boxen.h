// Answers every message box that opens while it lives, in order, and keeps
// what each one said; on request the dialogs too. A check can look at the program's state while a
// box stands, as the user would see it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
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

  // When set, the commands' own dialogs are answered too, by this.
  std::function<void(QDialog*)> dialog;

  const QList<Gelesene_box>& gelesen() const { return gelesen_; }
  QStringList texte() const {
    QStringList t;
    for (const auto& b : gelesen_) t << b.text;
    return t;
  }

 private:
  void beantworten() {
    QWidget* fenster = QApplication::activeModalWidget();
    if (!fenster || !fenster->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(fenster)) {
      gelesen_.append(lesen(box));
      if (solange_sie_steht_) solange_sie_steht_();
      box->buttons().front()->click();
    } else if (auto* d = qobject_cast<QDialog*>(fenster); d && dialog && d != letzter_dialog_) {
      // A dialog is noted as "<its title>" among the texts and answered.
      letzter_dialog_ = d;
      gelesen_.append({d->windowTitle(), QStringLiteral("<%1>").arg(d->windowTitle()), {}, {}});
      dialog(d);
    }
  }

  QTimer timer_;
  QList<Gelesene_box> gelesen_;
  std::function<void()> solange_sie_steht_;
  QPointer<QDialog> letzter_dialog_;
};

}  // namespace merovalquint::test
