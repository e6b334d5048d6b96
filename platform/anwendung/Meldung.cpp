#include "Meldung.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "Anwendung.h"
#include "Hauptfenster.h"

namespace merovalquint::plattform {

namespace {

QPointer<QWidget>& startfenster() {
  static QPointer<QWidget> fenster;
  return fenster;
}

}  // namespace

void ueber_startfenster_stellen(QWidget& box) {
  // A window manager keeps a window that stays on top above every other
  // one, a box of its own included, unless the box stays on top as well.
  if (box.parentWidget() && box.parentWidget() == startfenster()) {
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
  }
}

QWidget* meldungs_eltern() {
  if (QWidget* aktiv = QApplication::activeWindow()) return aktiv;
  QWidget* start = startfenster();
  if (start && start->isVisible()) return start;
  // Right after a box closes no window is active until the window manager
  // has given the focus back: a second box in a row still belongs over the
  // main window.
  QWidget* haupt = hauptfenster();
  return haupt && haupt->isVisible() ? haupt : nullptr;
}

namespace {

void box_zeigen(QMessageBox::Icon symbol, const QString& titel, const QString& text,
                const QString& knopf = QStringLiteral("OK")) {
  QMessageBox box(symbol, titel, text, QMessageBox::NoButton, meldungs_eltern());
  box.addButton(knopf, QMessageBox::AcceptRole);
  ueber_startfenster_stellen(box);
  box.exec();
}

}  // namespace

void fehler_melden(const QString& text) {
  box_zeigen(QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void warnung_melden(const QString& text) {
  box_zeigen(QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

void bestaetigung_melden(const QString& text) {
  box_zeigen(QMessageBox::Question, QStringLiteral("Bestätigen"), text);
}

void wiederholen_melden(const QString& text) {
  box_zeigen(QMessageBox::Warning, QStringLiteral("Warnung"), text, QStringLiteral("&Wiederholen"));
}

void nachricht_zeigen(const QString& text) {
  const auto* anwendung = Anwendung::instanz();
  box_zeigen(QMessageBox::NoIcon, anwendung ? anwendung->titel() : QStringLiteral("Merovalquint"),
             text);
}

void meldungen_ueber(QWidget* fenster) { startfenster() = fenster; }

}  // namespace merovalquint::plattform
