#include "Dialog_knoepfe.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>

#include "Anwendung.h"

namespace merovalquint {

namespace {

QPushButton* knopf(QDialog* dialog, const QRect& platz, const QString& text,
                   QStyle::StandardPixmap bild) {
  auto* k = new QPushButton(dialog->style()->standardIcon(bild), text, dialog);
  k->setGeometry(platz);
  k->setAutoDefault(false);
  return k;
}

}  // namespace

QPushButton* ok_knopf(QDialog* dialog, const QRect& platz) {
  auto* k = knopf(dialog, platz, QStringLiteral("OK"), QStyle::SP_DialogOkButton);
  k->setDefault(true);
  QObject::connect(k, &QPushButton::clicked, dialog, &QDialog::accept);
  return k;
}

QPushButton* abbrechen_knopf(QDialog* dialog, const QRect& platz) {
  auto* k = knopf(dialog, platz, QStringLiteral("Abbrechen"), QStyle::SP_DialogCancelButton);
  QObject::connect(k, &QPushButton::clicked, dialog, &QDialog::reject);
  return k;
}

QPushButton* hilfe_knopf(QDialog* dialog, const QRect& platz) {
  auto* k = knopf(dialog, platz, QStringLiteral("&Hilfe"), QStyle::SP_DialogHelpButton);
  QObject::connect(k, &QPushButton::clicked, dialog, [dialog] {
    if (auto* anwendung = plattform::Anwendung::instanz()) {
      anwendung->hilfe_anfordern(dialog->property("hilfe_kontext").toInt());
    }
  });
  return k;
}

}  // namespace merovalquint
