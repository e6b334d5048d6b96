#include "Dialog_knoepfe.h"

#include <QDialog>
#include <QPushButton>

#include "Anwendung.h"
#include "Hilfe_taste.h"

namespace merovalquint::plattform {

QPushButton* knopf(QWidget* eltern, const QString& text, QStyle::StandardPixmap bild,
                   const QRect& platz) {
  auto* k = new QPushButton(eltern->style()->standardIcon(bild), text, eltern);
  k->setGeometry(platz);
  return k;
}

QPushButton* ok_knopf(QDialog* dialog, const QRect& platz) {
  auto* k = knopf(dialog, QStringLiteral("OK"), QStyle::SP_DialogOkButton, platz);
  k->setDefault(true);
  QObject::connect(k, &QPushButton::clicked, dialog, &QDialog::accept);
  return k;
}

QPushButton* abbrechen_knopf(QDialog* dialog, const QRect& platz) {
  auto* k = knopf(dialog, QStringLiteral("Abbrechen"), QStyle::SP_DialogCancelButton, platz);
  QObject::connect(k, &QPushButton::clicked, dialog, &QDialog::reject);
  return k;
}

QPushButton* hilfe_knopf(QDialog* dialog, const QRect& platz) {
  auto* k = knopf(dialog, QStringLiteral("&Hilfe"), QStyle::SP_DialogHelpButton, platz);
  // The nearest help context outward from the button: the dialog's own
  // unless a control around the button carries one.
  QObject::connect(k, &QPushButton::clicked, dialog,
                   [k] { geschuetzt_ausfuehren([k] { hilfe_zu_element_anfordern(k); }); });
  return k;
}

}  // namespace merovalquint::plattform
