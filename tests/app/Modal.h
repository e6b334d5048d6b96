// Drives the next modal window of a test: waits until it is open, reads
// it, answers it. Arm it before the call that opens the window.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace merovalquint::test {

struct Gelesene_box {
  QString titel;
  QString text;
  QStringList knoepfe;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
};

// What a message box shows.
inline Gelesene_box lesen(const QMessageBox* box) {
  Gelesene_box gelesen;
  gelesen.titel = box->windowTitle();
  gelesen.text = box->text();
  gelesen.symbol = box->icon();
  for (QAbstractButton* b : box->buttons()) gelesen.knoepfe << b->text();
  return gelesen;
}

class Modal {
 public:
  // `antwort` runs once the next modal window is open; it must close it.
  // Returns the watcher; delete it to disarm when no window came.
  static QTimer* beim_naechsten(std::function<void(QWidget*)> antwort) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, antwort = std::move(antwort)] {
      QWidget* fenster = QApplication::activeModalWidget();
      if (!fenster || !fenster->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      antwort(fenster);
    });
    timer->start();
    return timer;
  }

  // Reads the next message box into `ziel` and presses its button `knopf`
  // (the first one when empty).
  static QTimer* box_beantworten(const std::shared_ptr<Gelesene_box>& ziel,
                                 const QString& knopf = {}) {
    return beim_naechsten([ziel, knopf](QWidget* fenster) {
      auto* box = qobject_cast<QMessageBox*>(fenster);
      if (!box) {
        ziel->titel = QStringLiteral("<keine Meldung: %1>").arg(fenster->metaObject()->className());
        fenster->close();
        return;
      }
      *ziel = lesen(box);
      QAbstractButton* druecken = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        if (!druecken && (knopf.isEmpty() || b->text() == knopf)) druecken = b;
      }
      if (druecken) druecken->click();
    });
  }
};

}  // namespace merovalquint::test
