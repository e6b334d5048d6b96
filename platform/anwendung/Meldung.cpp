#include "Meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "Anwendung.h"

namespace merovalquint::plattform {

namespace {

QWidget* eltern() { return QApplication::activeWindow(); }

void box_zeigen(QMessageBox::Icon symbol, const QString& titel, const QString& text,
                const QString& knopf = QStringLiteral("OK")) {
  QMessageBox box(symbol, titel, text, QMessageBox::NoButton, eltern());
  box.addButton(knopf, QMessageBox::AcceptRole);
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

}  // namespace merovalquint::plattform
