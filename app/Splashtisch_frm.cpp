/*
 * Builds the frameless, always-on-top splash window at a fixed 793 by 415 pixels, centred on the
 * primary screen. A sunken panel covers the whole window, and the splash image is stretched to
 * fill the inside of its frame. splash_zeigen makes the window without a parent, draws it at once
 * and puts start-up boxes above it.
 */
#include "Splashtisch_frm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "Bilder.h"
#include "Meldung.h"
#include "Sofort_zeigen.h"

namespace merovalquint {

Tfrm_splshtisch* frm_splshtisch = nullptr;

Tfrm_splshtisch::Tfrm_splshtisch(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frm_splshtisch"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setFixedSize(793, 415);

  pnl_tisch = new QFrame(this);
  pnl_tisch->setObjectName(QStringLiteral("pnl_tisch"));
  // Two lowered bevels of width 2: the content starts 4 pixels in.
  pnl_tisch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnl_tisch->setLineWidth(4);
  pnl_tisch->setGeometry(rect());

  img_tisch = new QLabel(pnl_tisch);
  img_tisch->setObjectName(QStringLiteral("img_tisch"));
  img_tisch->setScaledContents(true);
  img_tisch->setPixmap(QPixmap::fromImage(splash_bild()));
  img_tisch->setGeometry(pnl_tisch->contentsRect());

  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    // Puts the window's centre on the screen's. A 1920x1080 screen has centre (959,539) and the
    // window's rect centre is (396,207), so it moves to (563,332).
    move(schirm->geometry().center() - rect().center());
  }
}

Tfrm_splshtisch* splash_zeigen() {
  auto* splash = new Tfrm_splshtisch(nullptr);
  plattform::sofort_zeigen(splash);
  plattform::meldungen_ueber(splash);
  return splash;
}

}  // namespace merovalquint
