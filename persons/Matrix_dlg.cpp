#include "Matrix_dlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "Beschriftungen.h"
#include "Fortschrittsbalken.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"

namespace merovalquint::personen {

Tdlg_matrix* dlg_matrix = nullptr;

namespace {

plattform::Fortschrittsbalken* balken(QWidget* fenster, const char* name, const QRect& platz) {
  auto* bar = new plattform::Fortschrittsbalken(fenster);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setGeometry(platz);
  return bar;
}

}  // namespace

Tdlg_matrix::Tdlg_matrix(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("dlg_matrix"));
  setWindowTitle(QStringLiteral("Startmatrix erstellen"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFixedSize(555, 134);
  // The progress window asks for the topic of the shaking dialog.
  plattform::hilfe_kontext_setzen(this, hilfe::schuetteln);

  pgb_matrix = balken(this, "pgb_matrix", QRect(24, 40, 505, 25));
  lbl_matrix = plattform::beschriftung(this, "lbl_matrix",
                                       QStringLiteral("Augenblick bitte Matrix wird erstellt"),
                                       QRect(24, 8, 168, 13));
  pgb_person = balken(this, "pgb_person", QRect(24, 90, 505, 25));
  lbl_null = plattform::beschriftung(this, "lbl_null", QStringLiteral("0%"), QRect(24, 71, 17, 13));
  lbl_halb =
      plattform::beschriftung(this, "lbl_halb", QStringLiteral("50%"), QRect(264, 71, 23, 13));
  lbl_ganz =
      plattform::beschriftung(this, "lbl_ganz", QStringLiteral("100%"), QRect(500, 71, 29, 13));
  setTabOrder(pgb_matrix, pgb_person);
  // The labels grow where the font is wider than the form was laid out
  // for; the window keeps its fixed size.
  plattform::beschriftungen_einpassen(this);
}

// Centred over the main window, or over the screen when there is none.
void Tdlg_matrix::showEvent(QShowEvent* ereignis) {
  if (!plattform::ueber_hauptfenster_zentrieren(this)) {
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
      move(schirm->availableGeometry().center() - rect().center());
    }
  }
  QWidget::showEvent(ereignis);
}

void Tdlg_matrix::closeEvent(QCloseEvent* ereignis) { ereignis->ignore(); }

}  // namespace merovalquint::personen
