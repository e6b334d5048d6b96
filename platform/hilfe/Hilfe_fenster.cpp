#include "Hilfe_fenster.h"

#include <QAction>
#include <QDesktopServices>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <vector>

#include "Aussengeometrie.h"
#include "Geometrie_einpassen.h"
#include "Hilfe_pfad.h"

namespace merovalquint::plattform {

namespace {

// Text of a page: the character set its own header names, else what
// help files mostly hold.
QString seitentext(const QByteArray& bytes) {
  QStringDecoder dekoder = QStringDecoder::decoderForHtml(bytes);
  if (dekoder.isValid()) {
    QString text = dekoder(bytes);
    if (!dekoder.hasError()) return text;
  }
  return chm_text(bytes);
}

// A browser that reads pages, style sheets and pictures from the help file
// and from nowhere else: a page can neither reach the disk nor the net.
class Hilfe_browser : public QTextBrowser {
 public:
  Hilfe_browser(const Chm_archiv& archiv, QWidget* parent)
      : QTextBrowser(parent), archiv_(archiv) {}

  QVariant loadResource(int art, const QUrl& name) override {
    const auto ziel = verweis_aufloesen(source().path(), name.toString());
    const QByteArray* inhalt = ziel ? archiv_.inhalt(ziel->pfad) : nullptr;
    if (!inhalt) return {};
    switch (art) {
      case QTextDocument::HtmlResource:
        return seitentext(*inhalt);
      case QTextDocument::StyleSheetResource:
        return chm_text(*inhalt);
      case QTextDocument::ImageResource:
        return *inhalt;
      default:
        return {};
    }
  }

 private:
  const Chm_archiv& archiv_;
};

}  // namespace

QUrl seiten_adresse(const QString& pfad, const QString& anker) {
  QUrl adresse;
  adresse.setScheme(QString::fromLatin1(hilfe_schema));
  adresse.setPath(pfad);
  if (!anker.isEmpty()) adresse.setFragment(anker);
  return adresse;
}

Hilfe_fenster::Hilfe_fenster(Hilfe_datei datei, QWidget* parent)
    : QMainWindow(parent), datei_(std::move(datei)) {
  setObjectName(QStringLiteral("hilfe_fenster"));
  setWindowTitle(titel);

  auto* teiler = new QSplitter(this);
  inhalt_ = new QTreeWidget(teiler);
  inhalt_->setObjectName(QStringLiteral("inhalt"));
  inhalt_->setHeaderHidden(true);
  inhalt_->setColumnCount(1);
  browser_ = new Hilfe_browser(datei_.archiv(), teiler);
  browser_->setObjectName(QStringLiteral("seite"));
  browser_->setOpenLinks(false);
  teiler->addWidget(inhalt_);
  teiler->addWidget(browser_);
  teiler->setStretchFactor(1, 1);
  teiler->setSizes({250, 670});
  setCentralWidget(teiler);
  statusBar();

  werkzeuge_erstellen();
  inhalt_fuellen();
  connect(inhalt_, &QTreeWidget::itemClicked, this, &Hilfe_fenster::eintrag_gewaehlt);
  connect(inhalt_, &QTreeWidget::itemActivated, this, &Hilfe_fenster::eintrag_gewaehlt);
  connect(browser_, &QTextBrowser::anchorClicked, this, &Hilfe_fenster::verweis_folgen);
  connect(browser_, &QTextBrowser::sourceChanged, this, &Hilfe_fenster::seite_gewechselt);
  platz_nehmen();
}

// A window manager places a new window where it finds room; with other
// windows open that may leave the window's lower part off the screen. The
// window takes its place itself: centred on its screen, frame included
// within the screen's free area.
void Hilfe_fenster::platz_nehmen() {
  const QSize groesse(920, 680);
  resize(groesse);
  const QScreen* schirm = screen();
  if (schirm == nullptr) return;
  const QRect frei = schirm->availableGeometry();
  QRect aussen(QPoint(), groesse);
  aussen.moveCenter(frei.center());
  aussengeometrie_setzen(this, einpassen({}, aussen, {frei}, minimumSizeHint()));
}

void Hilfe_fenster::werkzeuge_erstellen() {
  auto* leiste = addToolBar(QStringLiteral("Navigation"));
  leiste->setObjectName(QStringLiteral("navigation"));
  leiste->setMovable(false);
  leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  act_zurueck =
      leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"));
  act_vor =
      leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vorwärts"));
  act_startseite = leiste->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                     QStringLiteral("Startseite"));
  act_zurueck->setShortcut(QKeySequence::Back);
  act_vor->setShortcut(QKeySequence::Forward);
  act_zurueck->setEnabled(false);
  act_vor->setEnabled(false);
  connect(act_zurueck, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(act_vor, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(act_startseite, &QAction::triggered, this, [this] { seite_zeigen(datei_.startseite()); });
  connect(browser_, &QTextBrowser::backwardAvailable, act_zurueck, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, act_vor, &QAction::setEnabled);
}

void Hilfe_fenster::inhalt_fuellen() {
  std::vector<QTreeWidgetItem*> ebenen;  // the last entry of each depth
  for (const Inhalt_eintrag& eintrag : datei_.inhalt()) {
    ebenen.resize(static_cast<std::size_t>(eintrag.tiefe));
    auto* knoten =
        ebenen.empty() ? new QTreeWidgetItem(inhalt_) : new QTreeWidgetItem(ebenen.back());
    knoten->setText(0, eintrag.name);
    knoten->setData(0, Qt::UserRole, eintrag.seite);
    knoten->setToolTip(0, eintrag.name);
    ebenen.push_back(knoten);
  }
  inhalt_->expandAll();
  inhalt_->setVisible(!datei_.inhalt().empty());
}

bool Hilfe_fenster::seite_zeigen(const QString& pfad, const QString& anker) {
  const QString gespeichert = datei_.archiv().gespeicherter_pfad(pfad);
  if (gespeichert.isEmpty()) {
    statusBar()->showMessage(
        QStringLiteral("Die Seite „%1“ ist in der Hilfedatei nicht enthalten.").arg(pfad));
    return false;
  }
  statusBar()->clearMessage();
  browser_->setSource(seiten_adresse(gespeichert, anker), QTextDocument::HtmlResource);
  return true;
}

void Hilfe_fenster::verweis_folgen(const QUrl& verweis) {
  const QString text = verweis.toString();
  if (verweis_ist_extern(text)) {
    QDesktopServices::openUrl(verweis);
    return;
  }
  const auto ziel = verweis_aufloesen(aktuelle_seite(), text);
  if (!ziel) {
    statusBar()->showMessage(
        QStringLiteral("Der Verweis „%1“ führt aus der Hilfe hinaus.").arg(text));
    return;
  }
  seite_zeigen(ziel->pfad, ziel->anker);
}

QString Hilfe_fenster::aktuelle_seite() const { return browser_->source().path(); }

void Hilfe_fenster::eintrag_gewaehlt(QTreeWidgetItem* eintrag) {
  const QString seite = eintrag ? eintrag->data(0, Qt::UserRole).toString() : QString();
  if (!seite.isEmpty() && seite.compare(aktuelle_seite(), Qt::CaseInsensitive) != 0)
    seite_zeigen(seite);
}

// The table of contents marks the page shown, whichever way it was reached.
void Hilfe_fenster::seite_gewechselt(const QUrl& quelle) {
  const QSignalBlocker still(inhalt_);
  const QString pfad = quelle.path();
  for (QTreeWidgetItemIterator it(inhalt_); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toString().compare(pfad, Qt::CaseInsensitive) == 0) {
      inhalt_->setCurrentItem(*it);
      return;
    }
  }
  inhalt_->clearSelection();
}

}  // namespace merovalquint::plattform
