#include "About_frm.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "Anwendung.h"
#include "Beschriftungen.h"
#include "Bilder.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"

namespace merovalquint {

namespace {

// The class library's labels size themselves to their text, and the form's
// sizes are what that gave with its font; with another font the text must
// still fit. A word-wrapped label keeps its width and grows downwards.
void an_text_anpassen(QLabel* beschriftung) {
  QSize groesse = beschriftung->size();
  if (beschriftung->wordWrap()) {
    groesse.setHeight(std::max(groesse.height(), beschriftung->heightForWidth(groesse.width())));
  } else {
    groesse = groesse.expandedTo(beschriftung->sizeHint());
  }
  beschriftung->resize(groesse);
}

}  // namespace

Tfrm_about::Tfrm_about(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frm_about"));
  setWindowTitle(QStringLiteral("Merovalquint"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  plattform::hilfe_kontext_setzen(this, hilfe::info);
  resize(557, 351);
  komponenten_erstellen();
}

void Tfrm_about::komponenten_erstellen() {
  btn_ok =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_ok->setGeometry(217, 304, 89, 25);
  btn_ok->setDefault(true);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);

  // The picture is larger than its place and shown from its top left,
  // neither stretched nor centred.
  img_about = plattform::beschriftung(this, "img_about", QString(), QRect(8, 8, 249, 257));
  img_about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  img_about->setPixmap(programm_symbol().pixmap(QSize(256, 256)));

  lbl_titel = plattform::beschriftung(this, "lbl_titel", QStringLiteral("Merovalquint"),
                                      QRect(288, 40, 130, 23));
  QFont titel_schrift(QStringLiteral("Tahoma"));
  titel_schrift.setPixelSize(19);
  titel_schrift.setBold(true);
  lbl_titel->setFont(titel_schrift);

  lbl_rechte = plattform::beschriftung(this, "lbl_rechte", rechte, QRect(8, 271, 110, 17));
  lbl_rechte->setTextFormat(Qt::PlainText);
  lbl_rechte->setFocusPolicy(Qt::TabFocus);

  lbl_text = plattform::beschriftung(
      this, "lbl_text",
      QStringLiteral("Konnten Sie auch schon an einem Fest keine Lösung finden um die Gäste "
                     "ideal zu platzieren? Dieses Programm schafft Abhilfe. Mit diesem "
                     "Programm können Sie die Gäste optimal auf ihre Sitzplätze verteilen. "
                     "Die Gastgeber können in der Mitte oder am Rand sitzen. Mit dem "
                     "Schütteln können die Resultate verbessert werden."),
      QRect(292, 69, 237, 91));
  lbl_text->setWordWrap(true);
  lbl_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  lbl_info = plattform::beschriftung(this, "lbl_info", QStringLiteral("Weitere Informationen:"),
                                     QRect(292, 224, 113, 13));

  lll_info = plattform::beschriftung(
      this, "lll_info", QStringLiteral("<a href=\"%1\">%1</a>").arg(info_adresse.toHtmlEscaped()),
      QRect(292, 243, 126, 17));
  lll_info->setTextFormat(Qt::RichText);
  lll_info->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  lll_info->setFocusPolicy(Qt::TabFocus);
  lll_info->setOpenExternalLinks(false);
  connect(lll_info, &QLabel::linkActivated, this, [this](const QString& ziel) {
    plattform::geschuetzt_ausfuehren([&] { lll_infoLinkClick(lll_info, ziel, Link_art::url); });
  });

  for (QLabel* beschriftung : {lbl_titel, lbl_rechte, lbl_text, lbl_info, lll_info})
    an_text_anpassen(beschriftung);
  setTabOrder(btn_ok, lbl_rechte);
  setTabOrder(lbl_rechte, lll_info);
}

void Tfrm_about::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  if (gezeigt_) return;
  gezeigt_ = true;
  plattform::ueber_hauptfenster_zentrieren(this);
}

void Tfrm_about::lll_infoLinkClick(QObject*, const QString& Link, Link_art) {
  QDesktopServices::openUrl(QUrl(Link));
}

}  // namespace merovalquint
