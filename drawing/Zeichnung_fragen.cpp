/*
 * Asks the drawing commands' two modal questions with hand-built QMessageBox objects, parented to
 * plattform::meldungs_eltern and placed by plattform::ueber_startfenster_stellen before exec. Each
 * answer is read from clickedButton, not from exec's return value, so a button that matches none
 * of the expected ones falls to the answer that loses nothing.
 */
#include "Zeichnung_fragen.h"

#include <QMessageBox>
#include <QPushButton>

#include "Meldung.h"

namespace merovalquint::zeichnen {

Antwort aenderungen_speichern_fragen(const QString& datei) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"),
                  QStringLiteral("Die Zeichnung wurde geändert. Sollen die Änderungen in \"%1\" "
                                 "gespeichert werden?")
                      .arg(datei),
                  QMessageBox::NoButton, plattform::meldungs_eltern());
  QPushButton* speichern = box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
  QPushButton* verwerfen =
      box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
  QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  // Enter saves, while Escape or closing the box counts as the Abbrechen button.
  box.setDefaultButton(speichern);
  box.setEscapeButton(abbrechen);
  plattform::ueber_startfenster_stellen(box);
  box.exec();
  // The buttons are told apart by pointer; no match ends in abbrechen.
  if (box.clickedButton() == speichern) return Antwort::speichern;
  if (box.clickedButton() == verwerfen) return Antwort::verwerfen;
  return Antwort::abbrechen;
}

bool unlesbare_datei_ersetzen_fragen(const QString& datei) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"),
                  QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden; ihre Zeichnung "
                                 "wurde nicht geladen. Soll die Datei trotzdem durch die jetzige "
                                 "Zeichnung ersetzt werden? Ihr bisheriger Inhalt geht dabei "
                                 "verloren.")
                      .arg(datei),
                  QMessageBox::NoButton, plattform::meldungs_eltern());
  QPushButton* ersetzen = box.addButton(QStringLiteral("&Ersetzen"), QMessageBox::AcceptRole);
  QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  // Enter and Escape both keep the unreadable file, so only a click on Ersetzen replaces it.
  box.setDefaultButton(abbrechen);
  box.setEscapeButton(abbrechen);
  plattform::ueber_startfenster_stellen(box);
  box.exec();
  return box.clickedButton() == ersetzen;
}

}  // namespace merovalquint::zeichnen
