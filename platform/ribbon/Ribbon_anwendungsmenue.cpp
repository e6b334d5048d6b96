// The application button with its menu, and the quick access toolbar.
#include <QAction>
#include <QBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QRadialGradient>
#include <QStyleOptionToolButton>
#include <QWidgetAction>

#include "Ribbon.h"
#include "Ribbon_intern.h"

namespace merovalquint::plattform {

namespace {

// Used twice: as the icon size the menu's style reports, and as the edge to which menue_icon
// scales every entry's icon.
constexpr int menue_symbol = 32;

// The menu's look: white entries with large icons, the Office hover colours.
const char* const menue_stil = R"(
QMenu {
  background: #FFFFFF;
  border: 1px solid #86A3CB;
  padding: 4px 0px 0px 0px;
}
QMenu::item {
  color: #1E2F48;
  padding: 5px 30px 5px 8px;
  margin: 1px 4px;
  border: 1px solid transparent;
  border-radius: 3px;
}
QMenu::item:selected {
  border-color: #DBCE99;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFDEB, stop:0.38 #FFEFB6,
                              stop:0.39 #FFDA6A, stop:1 #FFEBA6);
}
QMenu::item:disabled { color: #8D95A3; }
QMenu::item:disabled:selected { background: transparent; border-color: #D3DDEB; }
QMenu::icon { padding-left: 4px; }
QMenu::separator {
  height: 1px;
  background: #C5D3E6;
  margin: 3px 8px 3px 50px;
}
)";

// The menu draws its icons at the large size.
class Menue_stil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // QMenu sizes its entry icons from PM_SmallIconSize, so answering menue_symbol here gives
  // 32-pixel icons; every other metric comes from the base style unchanged.
  int pixelMetric(PixelMetric metrik, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metrik == PM_SmallIconSize) return menue_symbol;
    return QProxyStyle::pixelMetric(metrik, option, widget);
  }
};

// A large menu icon: the action's icon scaled up to menue_symbol pixels.
QIcon menue_icon(const QIcon& quelle) {
  // An action without an icon yields a null icon, so its entry shows none.
  if (quelle.isNull()) return {};
  QIcon gross;
  // Two device pixel ratios times two states times two modes: eight pixmaps, from which QIcon
  // picks by mode, state and the screen's ratio.
  for (const qreal dpr : {1.0, 2.0}) {
    for (const auto st : {QIcon::Off, QIcon::On}) {
      gross.addPixmap(luna::symbol_pixmap(quelle, menue_symbol, dpr, QIcon::Normal, st),
                      QIcon::Normal, st);
      gross.addPixmap(luna::symbol_pixmap(quelle, menue_symbol, dpr, QIcon::Disabled, st),
                      QIcon::Disabled, st);
    }
  }
  return gross;
}

}  // namespace

// ---------------------------------------------------------------------------
// Ribbon_anwendungsmenue

Ribbon_anwendungsmenue::Ribbon_anwendungsmenue(QWidget* parent)
    : QToolButton(parent), keytipp_(QStringLiteral("F")) {
  // WA_Hover makes hover changes repaint the button, so underMouse() in paintEvent is current.
  setAutoRaise(true);
  setAttribute(Qt::WA_Hover, true);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QStringLiteral("Anwendungsmenü"));
  menue_ = new QMenu(this);
  menue_->setObjectName(QStringLiteral("ribbon_anwendungsmenue_popup"));
  auto* stil = new Menue_stil;
  // setStyle does not take ownership, so parenting the proxy style to the menu deletes it together
  // with the menu.
  stil->setParent(menue_);
  menue_->setStyle(stil);
  menue_->setStyleSheet(QString::fromLatin1(menue_stil));
  menue_->setToolTipsVisible(true);
  menue_->setMinimumWidth(250);
  setMenu(menue_);
  // InstantPopup opens the menu on a plain click; there is no separate button action.
  setPopupMode(QToolButton::InstantPopup);
  // The key tip is no shortcut of its own: the ribbon's keyboard handling
  // gives the letter to a visible item first (see Ribbon_tastatur).
  // The option item is a widget in the menu: the arrow keys select its
  // place like an entry's, and it shows that selection as its hover.
  connect(menue_, &QMenu::hovered, this, [this](QAction* eintrag) {
    // Only the hovered widget action of the option item marks the button as chosen; the repaint
    // lets it show the changed property.
    if (option_knopf_) option_knopf_->setProperty("gewaehlt", eintrag == option_);
    if (option_knopf_) option_knopf_->update();
  });
  connect(menue_, &QMenu::aboutToHide, this, [this] {
    // Cleared on close so the next opening does not start with the option item shown as chosen.
    if (option_knopf_) option_knopf_->setProperty("gewaehlt", false);
  });
}

void Ribbon_anwendungsmenue::symbol_setzen(const QIcon& symbol) {
  symbol_ = symbol;
  update();
}

void Ribbon_anwendungsmenue::hilfe_kontext_setzen(int kontext) { hilfe_kontext_ = kontext; }

int Ribbon_anwendungsmenue::hilfe_kontext() const { return hilfe_kontext_; }

void Ribbon_anwendungsmenue::keytipp_setzen(const QString& keytipp) { keytipp_ = keytipp; }

QString Ribbon_anwendungsmenue::keytipp() const { return keytipp_; }

// The entry is a separate action owned by the menu; quellen_ maps it back to the caller's action,
// and both are held by QPointer so the lambdas notice either being deleted.
void Ribbon_anwendungsmenue::eintrag_hinzufuegen(QAction* aktion, const QString& caption) {
  auto* eintrag = new QAction(menue_);
  const QPointer<QAction> quelle(aktion);
  const QPointer<QAction> ziel(eintrag);
  quellen_.insert(eintrag, quelle);
  const auto abgleichen = [quelle, ziel, caption] {
    if (!ziel) return;
    // Once the caller's action is gone the entry is disabled and hidden rather than removed.
    if (!quelle) {
      ziel->setEnabled(false);
      ziel->setVisible(false);
      return;
    }
    ziel->setText(caption.isEmpty() ? quelle->text() : caption);
    ziel->setIcon(menue_icon(quelle->icon()));
    ziel->setCheckable(quelle->isCheckable());
    ziel->setChecked(quelle->isChecked());
    ziel->setEnabled(quelle->isEnabled());
    ziel->setVisible(quelle->isVisible());
    ziel->setToolTip(quelle->toolTip());
    ziel->setStatusTip(quelle->statusTip());
    ziel->setWhatsThis(quelle->whatsThis());
  };
  // Runs once now so the entry starts with the source's state, then again on each change.
  abgleichen();
  if (aktion) {
    connect(aktion, &QAction::changed, eintrag, abgleichen);
    // Queued, so the sync runs from the event loop after the source is gone; quelle then tests
    // null and the entry is hidden.
    connect(aktion, &QObject::destroyed, eintrag, abgleichen, Qt::QueuedConnection);
  }
  // Clicking a checkable entry toggles its own checked state first; the sync afterwards puts back
  // whatever the source holds after its trigger.
  connect(eintrag, &QAction::triggered, eintrag, [quelle, abgleichen] {
    if (quelle) quelle->trigger();
    abgleichen();  // a checked entry of an exclusive group stays checked
  });
  // Inserting before option_ keeps the option item at the foot; while option_ is null,
  // insertAction appends.
  menue_->insertAction(option_, eintrag);
}

void Ribbon_anwendungsmenue::trenner_hinzufuegen() {
  auto* trenner = new QAction(menue_);
  trenner->setSeparator(true);
  menue_->insertAction(option_, trenner);
}

void Ribbon_anwendungsmenue::option_setzen(QAction* aktion, const QString& caption,
                                           const QString& hinweis) {
  // Deleting the widget action also deletes its default widget, the old footer with its button.
  if (option_) {
    menue_->removeAction(option_);
    delete option_;
    option_ = nullptr;
    option_knopf_ = nullptr;
  }
  // Created without parent; setDefaultWidget below hands it to the widget action.
  auto* fuss = new Ribbon_menuefuss(nullptr);
  auto* knopf = new Ribbon_element(aktion, caption, Ribbon_element::Art::option, fuss);
  knopf->setObjectName(QStringLiteral("ribbon_option"));
  knopf->hinweis_setzen(hinweis);
  auto* reihe = new QHBoxLayout(fuss);
  reihe->setContentsMargins(6, 5, 6, 5);
  // The stretch pushes the option button to the right end of the footer.
  reihe->addStretch(1);
  reihe->addWidget(knopf);
  option_ = new QWidgetAction(menue_);
  option_->setDefaultWidget(fuss);
  // Enter on the selected option item triggers the widget's action.
  const QPointer<Ribbon_element> ziel(knopf);
  // Enter on the selected option place triggers the widget action; this clicks the button as a
  // mouse would, skipped when it is disabled or already deleted.
  connect(option_, &QAction::triggered, knopf, [ziel] {
    if (ziel && ziel->isEnabled()) ziel->click();
  });
  menue_->addAction(option_);
  option_knopf_ = knopf;
}

QMenu* Ribbon_anwendungsmenue::menue() const { return menue_; }

QAction* Ribbon_anwendungsmenue::quellaktion(const QAction* eintrag) const {
  // Gives nullptr both for an action that is no entry and for an entry whose source was deleted.
  return quellen_.value(eintrag);
}

QToolButton* Ribbon_anwendungsmenue::option_knopf() const { return option_knopf_; }

void Ribbon_anwendungsmenue::oeffnen() {
  // Hidden, disabled or already open: nothing happens, so a call while showMenu is still blocking
  // does not open it twice.
  if (!isVisible() || !isEnabled() || menue_->isVisible()) return;
  showMenu();
}

// Fixed 42 by 42 square for the round button.
QSize Ribbon_anwendungsmenue::sizeHint() const { return {42, 42}; }

QSize Ribbon_anwendungsmenue::minimumSizeHint() const { return sizeHint(); }

void Ribbon_anwendungsmenue::paintEvent(QPaintEvent*) {
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  const bool frei = isEnabled();
  // Pressed and hovered are only shown when enabled, and hovered excludes pressed, so the colour
  // branches below are exclusive.
  const bool gedrueckt = frei && (isDown() || (opt.state & QStyle::State_Sunken));
  const bool schwebend = frei && !gedrueckt && underMouse();

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // With the 42-pixel size hint, d is 39 and the circle starts at (1.5, 1.0), leaving room below
  // for the shadow shifted 1.2 down.
  const qreal d = std::min(width(), height()) - 3.0;
  const QRectF kreis((width() - d) / 2.0, (height() - d) / 2.0 - 0.5, d, d);

  // Shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2A, 0x4A, 0x7A, 45));
  p.drawEllipse(kreis.translated(0, 1.2).adjusted(-0.5, -0.5, 0.5, 0.5));

  // The glassy ball: blue at rest, warm under the mouse, deeper when pressed.
  QRadialGradient kugel(kreis.center() + QPointF(0, d * 0.28), d * 0.62);
  QColor rand;
  // Tested in order pressed, hovered, enabled; the disabled look uses only two grey stops.
  if (gedrueckt) {
    kugel.setColorAt(0.0, QColor(0xFF, 0xD0, 0x73));
    kugel.setColorAt(0.55, QColor(0xF0, 0x9A, 0x2E));
    kugel.setColorAt(1.0, QColor(0xB8, 0x62, 0x14));
    rand = QColor(0x8C, 0x55, 0x1C);
  } else if (schwebend) {
    kugel.setColorAt(0.0, QColor(0xFF, 0xF1, 0xA8));
    kugel.setColorAt(0.55, QColor(0xFC, 0xC4, 0x4E));
    kugel.setColorAt(1.0, QColor(0xD9, 0x86, 0x20));
    rand = QColor(0xA8, 0x72, 0x2C);
  } else if (frei) {
    kugel.setColorAt(0.0, QColor(0xD8, 0xEA, 0xFF));
    kugel.setColorAt(0.55, QColor(0x7F, 0xAE, 0xEA));
    kugel.setColorAt(1.0, QColor(0x35, 0x6C, 0xBE));
    rand = QColor(0x2D, 0x59, 0x9C);
  } else {
    kugel.setColorAt(0.0, QColor(0xEE, 0xF1, 0xF5));
    kugel.setColorAt(1.0, QColor(0xB3, 0xBD, 0xCA));
    rand = QColor(0x98, 0xA3, 0xB2);
  }
  p.setBrush(kugel);
  p.setPen(QPen(rand, 1.0));
  p.drawEllipse(kreis);
  // A light ring just inside the edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
  p.drawEllipse(kreis.adjusted(1.2, 1.2, -1.2, -1.2));
  // The gloss on the upper half.
  const QRectF glanz_rect(kreis.left() + d * 0.14, kreis.top() + d * 0.05, d * 0.72, d * 0.46);
  QLinearGradient glanz(glanz_rect.topLeft(), glanz_rect.bottomLeft());
  // Dimmer when pressed, so the ball looks pushed in.
  glanz.setColorAt(0.0, QColor(255, 255, 255, gedrueckt ? 120 : 200));
  glanz.setColorAt(1.0, QColor(255, 255, 255, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(glanz);
  p.drawEllipse(glanz_rect);

  // The caller's picture in the middle.
  const int kante = 24;
  // symbol_pixmap is asked for 24 pixels at the widget's ratio, in disabled mode when the button
  // is; a null picture draws nothing.
  const QPixmap pm = luna::symbol_pixmap(symbol_, kante, devicePixelRatioF(),
                                         frei ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
  if (!pm.isNull()) {
    // deviceIndependentSize centres the pixmap in logical pixels whatever the ratio; pressed moves
    // it half a pixel down.
    const QSizeF s = pm.deviceIndependentSize();
    p.drawPixmap(QPointF(kreis.center().x() - s.width() / 2.0,
                         kreis.center().y() - s.height() / 2.0 + (gedrueckt ? 0.5 : 0.0)),
                 pm);
  }
  if (hasFocus()) {
    // Dotted ring one pixel outside the ball, only while the button has focus.
    p.setPen(QPen(QColor(0x5A, 0x7E, 0xB8), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kreis.adjusted(-1, -1, 1, 1));
  }
}

// ---------------------------------------------------------------------------
// Ribbon_menuefuss

Ribbon_menuefuss::Ribbon_menuefuss(QWidget* parent) : QWidget(parent) {}

void Ribbon_menuefuss::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Light-blue vertical gradient with a darker top line and a white line under it as the menu's
  // footer.
  QLinearGradient grund(0, 0, 0, height());
  grund.setColorAt(0.0, QColor(0xE3, 0xEC, 0xF9));
  grund.setColorAt(1.0, QColor(0xC9, 0xDA, 0xF1));
  p.fillRect(rect(), grund);
  p.setPen(QColor(0xA9, 0xC0, 0xE0));
  p.drawLine(0, 0, width(), 0);
  p.setPen(QColor(255, 255, 255, 170));
  p.drawLine(0, 1, width(), 1);
}

// ---------------------------------------------------------------------------
// Ribbon_schnellzugriff

Ribbon_schnellzugriff::Ribbon_schnellzugriff(QWidget* parent) : QWidget(parent) {
  reihe_ = new QHBoxLayout(this);
  // Seven pixels at each end and no spacing between the buttons.
  reihe_->setContentsMargins(7, 0, 7, 0);
  reihe_->setSpacing(0);
}

void Ribbon_schnellzugriff::aktion_hinzufuegen(QAction* aktion) {
  // Empty caption and the small kind: the button shows only the action's icon.
  auto* knopf = new Ribbon_element(aktion, QString(), Ribbon_element::Art::klein, this);
  reihe_->addWidget(knopf, 0, Qt::AlignVCenter);
  knoepfe_.append(knopf);
  updateGeometry();
  // The ribbon places the toolbar at its size hint, and the caption beside it.
  if (auto* ribbon = qobject_cast<Ribbon*>(parentWidget())) {
    // anordnen is private; the friend declaration lets the toolbar re-place itself and the caption
    // after growing.
    ribbon->anordnen();
    ribbon->update();
  }
}

void Ribbon_schnellzugriff::hinweis_setzen(const QString& hinweis) { setToolTip(hinweis); }

QString Ribbon_schnellzugriff::hinweis() const { return toolTip(); }

void Ribbon_schnellzugriff::hilfe_kontext_setzen(int kontext) { hilfe_kontext_ = kontext; }

int Ribbon_schnellzugriff::hilfe_kontext() const { return hilfe_kontext_; }

QList<QToolButton*> Ribbon_schnellzugriff::knoepfe() const {
  QList<QToolButton*> liste;
  // Buttons deleted elsewhere leave null QPointers, which are skipped here.
  for (const auto& k : knoepfe_)
    if (k) liste.append(k);
  return liste;
}

void Ribbon_schnellzugriff::paintEvent(QPaintEvent*) {
  // With no live buttons nothing is drawn, so an empty toolbar leaves the strip bare.
  if (knoepfe().isEmpty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // A flat pill behind the buttons, as the toolbar sits in the title strip.
  const QRectF r = QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5);
  QLinearGradient grund(r.topLeft(), r.bottomLeft());
  grund.setColorAt(0.0, QColor(0xEC, 0xF3, 0xFC));
  grund.setColorAt(0.5, QColor(0xDC, 0xE8, 0xF8));
  grund.setColorAt(1.0, QColor(0xCB, 0xDC, 0xF2));
  p.setPen(QPen(QColor(0xAE, 0xC6, 0xE6), 1.0));
  p.setBrush(grund);
  p.drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() / 2.0 - 1, r.height() / 2.0 - 1);
}

}  // namespace merovalquint::plattform
