// The item button: bound to a QAction, shows its own caption.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "Ribbon.h"
#include "Ribbon_intern.h"

namespace merovalquint::plattform {

namespace {

constexpr int gross_symbol = 32;
constexpr int klein_symbol = 16;
constexpr int zeilen_hoehe = 22;  // a small row (radio item, control item)

}  // namespace

Ribbon_element::Ribbon_element(QAction* aktion, const QString& caption, Art art, QWidget* parent)
    : QToolButton(parent), aktion_(aktion), caption_(caption), art_(art) {
  setAutoRaise(true);
  setAttribute(Qt::WA_Hover, true);
  // Like the class library's ribbon, items take no focus by Tab or click and
  // so never take the window's first focus; the keyboard reaches them by
  // their accelerators, key tips and the arrow keys once Alt brought it into
  // the ribbon (Ribbon_tastatur).
  setFocusPolicy(Qt::NoFocus);
  switch (art_) {
    case Art::gross:
      setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      setIconSize(QSize(gross_symbol, gross_symbol));
      setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
      break;
    case Art::radio:
    case Art::option:
      setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      setIconSize(QSize(klein_symbol, klein_symbol));
      setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      break;
    case Art::klein:
      setToolButtonStyle(Qt::ToolButtonIconOnly);
      setIconSize(QSize(klein_symbol, klein_symbol));
      setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      break;
  }
  setText(caption_.isEmpty() && aktion_ ? aktion_->text() : caption_);
  connect(this, &QAbstractButton::clicked, this, &Ribbon_element::ausloesen);
  if (aktion_) {
    connect(aktion_, &QAction::changed, this, &Ribbon_element::abgleichen);
    connect(aktion_, &QObject::destroyed, this, [this] {
      setEnabled(false);
      hide();
    });
    setVisible(aktion_->isVisible());
    abgleichen();
  } else {
    setEnabled(false);
  }
}

QAction* Ribbon_element::aktion() const { return aktion_; }

Ribbon_element::Art Ribbon_element::art() const { return art_; }

void Ribbon_element::hinweis_setzen(const QString& hinweis) {
  hinweis_ = hinweis;
  abgleichen();
}

void Ribbon_element::abgleichen() {
  if (!aktion_) return;
  if (caption_.isEmpty()) setText(aktion_->text());
  setIcon(aktion_->icon());
  setCheckable(aktion_->isCheckable());
  setChecked(aktion_->isChecked());
  setEnabled(aktion_->isEnabled());
  setToolTip(hinweis_.isEmpty() ? aktion_->toolTip() : hinweis_);
  setStatusTip(aktion_->statusTip());
  setWhatsThis(aktion_->whatsThis());
  const bool sichtbar = aktion_->isVisible();
  if (isHidden() == sichtbar) setVisible(sichtbar);
  update();
}

void Ribbon_element::nextCheckState() {
  // The checked state is the action's: clicking triggers the action, which
  // toggles itself (or keeps itself checked in an exclusive group), and the
  // button follows it in abgleichen().
}

void Ribbon_element::ausloesen() {
  QPointer<Ribbon_element> selbst(this);
  // An item in a popup (the foot of the application menu) closes it first,
  // as a menu entry would.
  if (auto* menue = qobject_cast<QMenu*>(window())) menue->close();
  if (aktion_) aktion_->trigger();
  if (selbst) abgleichen();
}

bool Ribbon_element::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    const auto* kurz = static_cast<QShortcutEvent*>(event);
    if (kurz->isAmbiguous()) {
      // Two visible items share the letter: each press moves the focus to the
      // next of them, and Space triggers the focused one (as in a dialog).
      setFocus(Qt::ShortcutFocusReason);
      window()->setAttribute(Qt::WA_KeyboardFocusChange);
      return true;
    }
  }
  return QToolButton::event(event);
}

void Ribbon_element::keyPressEvent(QKeyEvent* event) {
  // Space works through the button's own press and release; Enter, which a
  // tool button ignores, triggers the focused item as well.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier && isEnabled()) {
    click();
    return;
  }
  QToolButton::keyPressEvent(event);
}

void Ribbon_element::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) updateGeometry();
  QToolButton::changeEvent(event);
}

QSize Ribbon_element::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm = fontMetrics();
  switch (art_) {
    case Art::gross: {
      int breite = gross_symbol + 8;
      for (const QString& z : luna::zeilen(text(), fm))
        breite = std::max(breite, fm.size(Qt::TextShowMnemonic, z).width() + 10);
      return {breite, 3 + gross_symbol + 3 + 2 * fm.lineSpacing() + 2};
    }
    case Art::radio:
      return {4 + 13 + 4 + klein_symbol + 4 + fm.size(Qt::TextShowMnemonic, text()).width() + 6,
              zeilen_hoehe};
    case Art::klein:
      return {zeilen_hoehe, zeilen_hoehe};
    case Art::option: {
      const int symbol = icon().isNull() ? 0 : klein_symbol + 5;
      return {8 + symbol + fm.size(Qt::TextShowMnemonic, text()).width() + 10,
              std::max(24, fm.height() + 8)};
    }
  }
  return QToolButton::sizeHint();
}

QSize Ribbon_element::minimumSizeHint() const { return sizeHint(); }

int Ribbon_element::mnemonic_art() const {
  const Ribbon* r = ribbon_von(this);
  return r && !r->mnemonics_sichtbar() ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
}

QIcon::Mode Ribbon_element::symbol_modus() const {
  if (!isEnabled()) return QIcon::Disabled;
  return underMouse() ? QIcon::Active : QIcon::Normal;
}

void Ribbon_element::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  luna::Zustand z = luna::zustand_von(*this);
  if (art_ == Art::option && z == luna::Zustand::normal && isEnabled() &&
      property("gewaehlt").toBool())
    z = luna::Zustand::schwebend;
  if (art_ == Art::radio && z != luna::Zustand::gedrueckt) {
    // A radio item shows its state in its mark, its background only hovers.
    z = underMouse() && isEnabled() ? luna::Zustand::schwebend : luna::Zustand::normal;
  }
  switch (art_) {
    case Art::gross:
      zeichnen_gross(p, z);
      break;
    case Art::radio:
      zeichnen_radio(p, z);
      break;
    case Art::klein:
      zeichnen_klein(p, z);
      break;
    case Art::option:
      zeichnen_option(p, z);
      break;
  }
  if (hasFocus()) {
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen stift(QColor(0x5A, 0x7E, 0xB8), 1, Qt::DotLine);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(2, 2, -3, -3));
  }
}

void Ribbon_element::zeichnen_gross(QPainter& p, luna::Zustand z) {
  luna::knopf_hintergrund(p, rect(), z);
  const QFontMetrics fm = fontMetrics();
  const QStringList teile = luna::zeilen(text(), fm);
  // The caption hangs from the bottom; the icon is centred above it.
  const int text_oben = height() - 2 - 2 * fm.lineSpacing();
  const int symbol_oben = std::max(1, (text_oben - 1 - gross_symbol) / 2 + 1);
  const QPixmap pm = luna::symbol_pixmap(icon(), gross_symbol, devicePixelRatioF(), symbol_modus(),
                                         isChecked() ? QIcon::On : QIcon::Off);
  if (!pm.isNull()) {
    const QSizeF s = pm.deviceIndependentSize();
    const QPointF ecke((width() - s.width()) / 2.0,
                       symbol_oben + (gross_symbol - s.height()) / 2.0);
    p.drawPixmap(ecke, pm);
  }
  p.setPen(isEnabled() ? luna::element_text : luna::gesperrt_text);
  // A line box is the font's line spacing, but accents above capitals and
  // descenders (and the accelerator's underline) may reach past it: the
  // text is placed by the box and drawn unclipped.
  for (qsizetype i = 0; i < teile.size(); ++i) {
    const QRect zeile(0, text_oben + static_cast<int>(i) * fm.lineSpacing(), width(),
                      fm.lineSpacing());
    p.drawText(zeile, Qt::AlignHCenter | Qt::AlignTop | mnemonic_art() | Qt::TextDontClip,
               teile.at(i));
  }
}

void Ribbon_element::zeichnen_radio(QPainter& p, luna::Zustand z) {
  luna::knopf_hintergrund(p, rect(), z);
  const bool an = isChecked();
  const bool frei = isEnabled();
  // The radio mark: a light, slightly sunken circle; the checked mark holds
  // a glossy blue dot.
  const QRectF marke(4.5, (height() - 13) / 2.0 + 0.5, 12, 12);
  QLinearGradient grund(marke.topLeft(), marke.bottomLeft());
  grund.setColorAt(0.0, frei ? QColor(0xD6, 0xE2, 0xF2) : QColor(0xE8, 0xEB, 0xF0));
  grund.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF));
  p.setPen(QPen(frei ? QColor(0x6F, 0x91, 0xC1) : QColor(0xB4, 0xBC, 0xC8), 1.0));
  p.setBrush(grund);
  p.drawEllipse(marke);
  if (an) {
    const QRectF punkt = marke.adjusted(3, 3, -3, -3);
    QRadialGradient kern(punkt.center() - QPointF(1.2, 1.2), punkt.width() * 0.75);
    kern.setColorAt(0.0, frei ? QColor(0xB9, 0xE0, 0xFF) : QColor(0xD0, 0xD6, 0xDE));
    kern.setColorAt(0.6, frei ? QColor(0x3B, 0x7C, 0xD2) : QColor(0xA4, 0xAD, 0xBA));
    kern.setColorAt(1.0, frei ? QColor(0x1A, 0x4C, 0x9A) : QColor(0x8E, 0x97, 0xA4));
    p.setPen(Qt::NoPen);
    p.setBrush(kern);
    p.drawEllipse(punkt);
  }
  int x = 4 + 13 + 4;
  const QPixmap pm = luna::symbol_pixmap(icon(), klein_symbol, devicePixelRatioF(), symbol_modus(),
                                         an ? QIcon::On : QIcon::Off);
  if (!pm.isNull()) p.drawPixmap(QPointF(x, (height() - klein_symbol) / 2.0), pm);
  x += klein_symbol + 4;
  p.setPen(frei ? luna::element_text : luna::gesperrt_text);
  p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter | mnemonic_art(),
             text());
}

void Ribbon_element::zeichnen_klein(QPainter& p, luna::Zustand z) {
  luna::knopf_hintergrund(p, rect(), z);
  const QPixmap pm = luna::symbol_pixmap(icon(), klein_symbol, devicePixelRatioF(), symbol_modus(),
                                         isChecked() ? QIcon::On : QIcon::Off);
  if (pm.isNull()) return;
  const QSizeF s = pm.deviceIndependentSize();
  p.drawPixmap(QPointF((width() - s.width()) / 2.0, (height() - s.height()) / 2.0), pm);
}

void Ribbon_element::zeichnen_option(QPainter& p, luna::Zustand z) {
  if (z == luna::Zustand::normal) {
    // The option button is always framed, like the buttons at the foot of
    // the Office menu.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0.0, QColor(0xF4, 0xF8, 0xFE));
    verlauf.setColorAt(0.45, QColor(0xE3, 0xEC, 0xF9));
    verlauf.setColorAt(0.46, QColor(0xD6, 0xE3, 0xF4));
    verlauf.setColorAt(1.0, QColor(0xE4, 0xEE, 0xFA));
    p.setPen(QPen(isEnabled() ? QColor(0x7F, 0x9D, 0xC8) : QColor(0xB4, 0xC2, 0xD6), 1.0));
    p.setBrush(verlauf);
    p.drawRoundedRect(r, 2.5, 2.5);
  } else {
    luna::knopf_hintergrund(p, rect(), z, 2.5);
  }
  int x = 8;
  const QPixmap pm =
      luna::symbol_pixmap(icon(), klein_symbol, devicePixelRatioF(), symbol_modus(), QIcon::Off);
  if (!pm.isNull()) {
    p.drawPixmap(QPointF(x, (height() - klein_symbol) / 2.0), pm);
    x += klein_symbol + 5;
  }
  p.setPen(isEnabled() ? luna::element_text : luna::gesperrt_text);
  p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter | mnemonic_art(),
             text());
}

}  // namespace merovalquint::plattform
