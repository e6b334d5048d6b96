// The ribbon, its pages and groups, the tab row and the help button.
#include "Ribbon.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStackedWidget>
#include <QStyle>

#include "Ribbon_intern.h"

namespace merovalquint::plattform {

namespace {

// The ribbon's rows, top to bottom (pixels).
constexpr int titel_hoehe = 25;        // quick access toolbar and caption
constexpr int tab_oben = titel_hoehe;  // the row of tabs
constexpr int tab_hoehe = 23;
constexpr int seite_oben = tab_oben + tab_hoehe - 1;  // the page frame, under the tabs' foot
constexpr int seite_hoehe = 94;                       // frame included
constexpr int rand_links = 3;
constexpr int knopf_kante = 42;  // the application button
constexpr int tabs_links = 52;
constexpr int zeilen_hoehe = 22;  // a small row in a group
constexpr int zeilen_je_spalte = 3;

static_assert(seite_oben + seite_hoehe <= Ribbon::hoehe, "the page must fit the ribbon");

// The page frame's colours, top to bottom; the selected tab ends in the first.
const QColor seite_oben_farbe(0xF1, 0xF6, 0xFD);
const QColor seite_mitte_farbe(0xDB, 0xE7, 0xF6);
const QColor seite_unten_farbe(0xCF, 0xDF, 0xF3);

}  // namespace

// ---------------------------------------------------------------------------
// Ribbon

Ribbon::Ribbon(QWidget* parent) : QWidget(parent) {
  setFixedHeight(hoehe);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAttribute(Qt::WA_OpaquePaintEvent, true);

  stapel_ = new QStackedWidget(this);
  stapel_->setObjectName(QStringLiteral("ribbon_seiten"));

  tabs_ = new Ribbon_tableiste(this);
  tabs_->setObjectName(QStringLiteral("ribbon_tableiste"));
  connect(tabs_, &QTabBar::currentChanged, this, &Ribbon::tab_gewechselt);

  hilfe_ = new Ribbon_hilfeknopf(this);
  hilfe_->setObjectName(QStringLiteral("ribbon_hilfeknopf"));
  connect(hilfe_, &QAbstractButton::clicked, this, &Ribbon::hilfe_geklickt);

  schnellzugriff_ = new Ribbon_schnellzugriff(this);
  schnellzugriff_->setObjectName(QStringLiteral("ribbon_schnellzugriff"));

  anwendungsmenue_ = new Ribbon_anwendungsmenue(this);
  anwendungsmenue_->setObjectName(QStringLiteral("ribbon_anwendungsmenue"));
  anwendungsmenue_->raise();

  tastatur_ = new Ribbon_tastatur(this);
  anordnen();
}

Ribbon::~Ribbon() = default;

QSize Ribbon::minimumSizeHint() const {
  return {stapel_->minimumSizeHint().width() + 2 * rand_links + 2, hoehe};
}

void Ribbon::caption_setzen(const QString& caption) {
  caption_ = caption;
  update(0, 0, width(), titel_hoehe);
}

QString Ribbon::caption() const { return caption_; }

void Ribbon::hilfe_kontext_setzen(int kontext) { hilfe_kontext_ = kontext; }

int Ribbon::hilfe_kontext() const { return hilfe_kontext_; }

Ribbon_seite* Ribbon::seite_hinzufuegen(const QString& tab_caption, const QString& objekt_name,
                                        const QString& seiten_caption, int hilfe_kontext) {
  auto* neu = new Ribbon_seite(seiten_caption, hilfe_kontext, stapel_);
  neu->setObjectName(objekt_name);
  stapel_->addWidget(neu);
  seiten_.append(neu);
  tabs_->addTab(tab_caption);  // the first tab selects itself: tab_gewechselt
  return neu;
}

void Ribbon::aktive_seite_setzen(Ribbon_seite* ziel) {
  const auto index = seiten_.indexOf(ziel);
  if (index < 0) return;
  tabs_->setCurrentIndex(static_cast<int>(index));
}

Ribbon_seite* Ribbon::aktive_seite() const { return aktiv_; }

int Ribbon::aktiver_tab() const { return tabs_->currentIndex(); }

QString Ribbon::tab_caption(int index) const { return tabs_->tabText(index); }

int Ribbon::tab_anzahl() const { return tabs_->count(); }

Ribbon_seite* Ribbon::seite(int index) const {
  return index >= 0 && index < seiten_.size() ? seiten_.at(index) : nullptr;
}

QList<Ribbon_seite*> Ribbon::seiten() const { return seiten_; }

Ribbon_anwendungsmenue* Ribbon::anwendungsmenue() const { return anwendungsmenue_; }

Ribbon_schnellzugriff* Ribbon::schnellzugriff() const { return schnellzugriff_; }

QTabBar* Ribbon::tableiste() const { return tabs_; }

QToolButton* Ribbon::hilfeknopf() const { return hilfe_; }

bool Ribbon::keytipps_sichtbar() const { return tastatur_->keytipps_sichtbar(); }

QString Ribbon::tab_keytipp(int index) const { return tastatur_->tab_keytipp(index); }

QString Ribbon::element_keytipp(const QWidget* element) const {
  return tastatur_->element_keytipp(element);
}

bool Ribbon::mnemonics_sichtbar() const {
  return tastatur_->alt_gehalten() || tastatur_->im_ribbon() ||
         style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) != 0;
}

void Ribbon::tab_gewechselt(int index) {
  Ribbon_seite* neu = seite(index);
  if (!neu || neu == aktiv_) return;
  const bool erste = aktiv_.isNull();
  aktiv_ = neu;
  stapel_->setCurrentWidget(neu);
  if (!erste) emit seite_gewechselt(neu);
}

void Ribbon::anordnen() {
  const int breite = width();
  anwendungsmenue_->setGeometry(rand_links + 1, 3, knopf_kante, knopf_kante);
  const QSize schnell = schnellzugriff_->sizeHint();
  schnellzugriff_->setGeometry(tabs_links, 1, schnell.width(), titel_hoehe - 2);
  const QSize hilfe = hilfe_->sizeHint();
  const int hilfe_x = breite - rand_links - 2 - hilfe.width();
  hilfe_->setGeometry(hilfe_x, tab_oben + (tab_hoehe - 1 - hilfe.height()) / 2 + 1, hilfe.width(),
                      hilfe.height());
  tabs_->setGeometry(tabs_links, tab_oben, std::max(0, hilfe_x - 4 - tabs_links), tab_hoehe);
  stapel_->setGeometry(rand_links + 1, seite_oben + 1, std::max(0, breite - 2 * rand_links - 2),
                       seite_hoehe - 2);
}

void Ribbon::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  anordnen();
}

void Ribbon::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) anordnen();
  QWidget::changeEvent(event);
}

void Ribbon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int breite = width();

  // The head: a light title strip that deepens into the blue of the tab row.
  QLinearGradient kopf(0, 0, 0, seite_oben);
  kopf.setColorAt(0.0, QColor(0xE7, 0xEF, 0xFA));
  kopf.setColorAt(0.48, QColor(0xD6, 0xE4, 0xF7));
  kopf.setColorAt(0.52, QColor(0xCB, 0xDD, 0xF5));
  kopf.setColorAt(1.0, QColor(0xBF, 0xD5, 0xF2));
  p.fillRect(0, 0, breite, seite_oben + 1, kopf);
  QLinearGradient fuss(0, seite_oben, 0, height());
  fuss.setColorAt(0.0, QColor(0xBF, 0xD5, 0xF2));
  fuss.setColorAt(1.0, QColor(0xB3, 0xCC, 0xEE));
  p.fillRect(0, seite_oben + 1, breite, height() - seite_oben - 1, fuss);
  // A faint line under the title strip.
  p.setPen(QColor(255, 255, 255, 120));
  p.drawLine(0, titel_hoehe - 1, breite, titel_hoehe - 1);

  // The ribbon's caption, centred in the title strip, beside the toolbar.
  if (!caption_.isEmpty()) {
    QFont schrift = font();
    p.setFont(schrift);
    const QFontMetrics fm(schrift);
    const int links = schnellzugriff_->geometry().right() + 12;
    const int rechts = breite - 12;
    if (rechts > links) {
      const QString text = fm.elidedText(caption_, Qt::ElideRight, rechts - links);
      const int text_breite = fm.horizontalAdvance(text);
      int x = (breite - text_breite) / 2;
      x = std::clamp(x, links, std::max(links, rechts - text_breite));
      p.setPen(luna::titel_text);
      p.drawText(QRect(x, 0, text_breite + 1, titel_hoehe - 1), Qt::AlignLeft | Qt::AlignVCenter,
                 text);
    }
  }

  // The page frame: rounded, light at the top, bluer towards its foot.
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF rahmen(rand_links + 0.5, seite_oben + 0.5, breite - 2 * rand_links - 1,
                      seite_hoehe - 1);
  QLinearGradient seite_grund(rahmen.topLeft(), rahmen.bottomLeft());
  seite_grund.setColorAt(0.0, seite_oben_farbe);
  seite_grund.setColorAt(0.25, seite_mitte_farbe);
  seite_grund.setColorAt(1.0, seite_unten_farbe);
  p.setPen(QPen(luna::rahmen, 1.0));
  p.setBrush(seite_grund);
  p.drawRoundedRect(rahmen, 3, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
  p.drawRoundedRect(rahmen.adjusted(1, 1, -1, -1), 2, 2);
  // A soft shadow under the frame.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0x9D, 0xB9, 0xE0, 150));
  p.drawLine(rand_links + 3, seite_oben + seite_hoehe, breite - rand_links - 4,
             seite_oben + seite_hoehe);
}

// ---------------------------------------------------------------------------
// Ribbon_seite

Ribbon_seite::Ribbon_seite(const QString& caption, int hilfe_kontext, QWidget* parent)
    : QWidget(parent), caption_(caption), hilfe_kontext_(hilfe_kontext) {
  reihe_ = new QHBoxLayout(this);
  reihe_->setContentsMargins(3, 3, 3, 3);
  reihe_->setSpacing(3);
  reihe_->addStretch(1);
}

QString Ribbon_seite::caption() const { return caption_; }

void Ribbon_seite::caption_setzen(const QString& caption) { caption_ = caption; }

int Ribbon_seite::hilfe_kontext() const { return hilfe_kontext_; }

void Ribbon_seite::hilfe_kontext_setzen(int kontext) { hilfe_kontext_ = kontext; }

Ribbon_gruppe* Ribbon_seite::gruppe_hinzufuegen(const QString& objekt_name,
                                                const QString& caption) {
  auto* gruppe = new Ribbon_gruppe(caption, this);
  gruppe->setObjectName(objekt_name);
  reihe_->insertWidget(reihe_->count() - 1, gruppe);
  gruppen_.append(gruppe);
  return gruppe;
}

QList<Ribbon_gruppe*> Ribbon_seite::gruppen() const { return gruppen_; }

// ---------------------------------------------------------------------------
// Ribbon_gruppe

Ribbon_gruppe::Ribbon_gruppe(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  spalten_ = new QHBoxLayout(this);
  spalten_->setSpacing(1);
  spalten_->setContentsMargins(3, 2, 3, caption_hoehe() + 2);
}

QString Ribbon_gruppe::caption() const { return caption_; }

int Ribbon_gruppe::caption_hoehe() const { return fontMetrics().height() + 3; }

int Ribbon_gruppe::caption_breite() const { return fontMetrics().horizontalAdvance(caption_) + 18; }

QToolButton* Ribbon_gruppe::element_hinzufuegen(QAction* aktion, const QString& caption) {
  auto* element = new Ribbon_element(aktion, caption, Ribbon_element::Art::gross, this);
  spalten_->addWidget(element);
  kleine_spalte_ = nullptr;
  elemente_.append(element);
  updateGeometry();
  return element;
}

QToolButton* Ribbon_gruppe::radio_hinzufuegen(QAction* aktion, const QString& caption) {
  auto* element = new Ribbon_element(aktion, caption, Ribbon_element::Art::radio, this);
  klein_hinzufuegen(element);
  elemente_.append(element);
  return element;
}

QWidget* Ribbon_gruppe::steuerelement_hinzufuegen(const QString& caption, QWidget* control,
                                                  int breite) {
  auto* element = new Ribbon_steuerelement(caption, control, breite, this);
  klein_hinzufuegen(element);
  return element;
}

void Ribbon_gruppe::klein_hinzufuegen(QWidget* element) {
  if (!kleine_spalte_ || kleine_zeilen_ >= zeilen_je_spalte) {
    kleine_spalte_ = new QVBoxLayout;
    kleine_spalte_->setSpacing(0);
    kleine_spalte_->setContentsMargins(0, 0, 0, 0);
    kleine_spalte_->addStretch(1);
    spalten_->addLayout(kleine_spalte_);
    kleine_zeilen_ = 0;
  }
  kleine_spalte_->insertWidget(kleine_spalte_->count() - 1, element);
  ++kleine_zeilen_;
  updateGeometry();
}

QList<QToolButton*> Ribbon_gruppe::elemente() const {
  QList<QToolButton*> liste;
  for (const auto& e : elemente_)
    if (e) liste.append(e);
  return liste;
}

QSize Ribbon_gruppe::sizeHint() const {
  QSize s = QWidget::sizeHint();
  s.setWidth(std::max(s.width(), caption_breite()));
  return s;
}

QSize Ribbon_gruppe::minimumSizeHint() const {
  QSize s = QWidget::minimumSizeHint();
  s.setWidth(std::max(s.width(), caption_breite()));
  return s;
}

void Ribbon_gruppe::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    spalten_->setContentsMargins(3, 2, 3, caption_hoehe() + 2);
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

void Ribbon_gruppe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal k_hoehe = caption_hoehe();
  QPainterPath umriss;
  umriss.addRoundedRect(r, 3, 3);

  // The body: a soft white sheen over the page, fading downwards.
  QLinearGradient koerper(r.topLeft(), QPointF(r.left(), r.bottom() - k_hoehe));
  koerper.setColorAt(0.0, QColor(255, 255, 255, 150));
  koerper.setColorAt(0.55, QColor(255, 255, 255, 60));
  koerper.setColorAt(1.0, QColor(255, 255, 255, 25));
  p.fillPath(umriss, koerper);

  // The caption strip at the foot.
  const QRectF streifen(r.left(), r.bottom() - k_hoehe, r.width(), k_hoehe);
  QLinearGradient band(streifen.topLeft(), streifen.bottomLeft());
  band.setColorAt(0.0, QColor(0xC7, 0xDA, 0xF1));
  band.setColorAt(1.0, QColor(0xB4, 0xCB, 0xEA));
  p.save();
  p.setClipPath(umriss);
  p.fillRect(streifen, band);
  p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
  p.drawLine(streifen.topLeft() + QPointF(1, 0), streifen.topRight() - QPointF(1, 0));
  p.restore();

  // Frame: a blue line outside, a light line inside.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(luna::gruppe_rahmen, 1.0));
  p.drawPath(umriss);
  p.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 2, 2);

  p.setPen(isEnabled() ? luna::text_blau : luna::gesperrt_text);
  const QFontMetrics fm = fontMetrics();
  const QRectF text_rect = streifen.adjusted(4, 0, -4, 0);
  p.drawText(text_rect, Qt::AlignCenter,
             fm.elidedText(caption_, Qt::ElideRight, static_cast<int>(text_rect.width())));
}

// ---------------------------------------------------------------------------
// Ribbon_tableiste

Ribbon_tableiste::Ribbon_tableiste(QWidget* parent) : QTabBar(parent) {
  setDrawBase(false);
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(true);
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover, true);
  setFocusPolicy(Qt::NoFocus);
  // The scroll buttons of a narrow window take no focus either.
  for (QToolButton* knopf : findChildren<QToolButton*>()) knopf->setFocusPolicy(Qt::NoFocus);
}

QSize Ribbon_tableiste::tabSizeHint(int index) const {
  const QFontMetrics fm = fontMetrics();
  return {fm.size(Qt::TextShowMnemonic, tabText(index)).width() + 26, tab_hoehe};
}

QSize Ribbon_tableiste::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void Ribbon_tableiste::mouseMoveEvent(QMouseEvent* event) {
  const int neu = tabAt(event->position().toPoint());
  if (neu != schwebend_) {
    schwebend_ = neu;
    update();
  }
  QTabBar::mouseMoveEvent(event);
}

void Ribbon_tableiste::leaveEvent(QEvent* event) {
  schwebend_ = -1;
  update();
  QTabBar::leaveEvent(event);
}

void Ribbon_tableiste::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int aktuell = currentIndex();
  for (int i = 0; i < count(); ++i) {
    const QRect t = tabRect(i);
    if (!t.isValid() || !isTabVisible(i)) continue;
    const bool gewaehlt = i == aktuell;
    const bool schwebend = i == schwebend_ && isTabEnabled(i);
    // A tab is a rounded-top shape that stands on the page frame.
    // A hovered tab stops above the page frame's top line; the selected one
    // covers it and so opens into the page.
    const QRectF r(t.left() + 0.5, t.top() + 1.5, t.width() - 1.0,
                   t.height() - (gewaehlt ? 1.0 : 2.0));
    QPainterPath form;
    const qreal rund = 3.0;
    form.moveTo(r.left(), r.bottom() + 0.5);
    form.lineTo(r.left(), r.top() + rund);
    form.quadTo(r.left(), r.top(), r.left() + rund, r.top());
    form.lineTo(r.right() - rund, r.top());
    form.quadTo(r.right(), r.top(), r.right(), r.top() + rund);
    form.lineTo(r.right(), r.bottom() + 0.5);
    if (gewaehlt) {
      QLinearGradient grund(r.topLeft(), r.bottomLeft());
      grund.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
      grund.setColorAt(1.0, seite_oben_farbe);
      p.setPen(Qt::NoPen);
      p.setBrush(grund);
      p.drawPath(form);
      if (schwebend) {
        // A warm glow along the top edge of the hovered selected tab.
        QLinearGradient glut(r.topLeft(), r.topLeft() + QPointF(0, 6));
        glut.setColorAt(0.0, QColor(0xFF, 0xD5, 0x6A, 170));
        glut.setColorAt(1.0, QColor(0xFF, 0xD5, 0x6A, 0));
        p.setBrush(glut);
        p.drawPath(form);
      }
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(luna::rahmen, 1.0));
      p.drawPath(form);
      p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
      p.drawLine(QPointF(r.left() + 1, r.bottom() + 0.5), QPointF(r.left() + 1, r.top() + rund));
      p.drawLine(QPointF(r.right() - 1, r.bottom() + 0.5), QPointF(r.right() - 1, r.top() + rund));
    } else if (schwebend) {
      QLinearGradient grund(r.topLeft(), r.bottomLeft());
      grund.setColorAt(0.0, QColor(255, 255, 255, 150));
      grund.setColorAt(0.6, QColor(0xE6, 0xF0, 0xFD, 120));
      grund.setColorAt(1.0, QColor(0xFF, 0xE3, 0x9A, 150));
      p.setPen(QPen(QColor(0xA9, 0xC6, 0xEC), 1.0));
      p.setBrush(grund);
      p.drawPath(form);
    }
    p.setPen(isTabEnabled(i) ? luna::text_blau : luna::gesperrt_text);
    p.drawText(t.adjusted(0, 2, 0, 0), Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
    if (gewaehlt && hasFocus()) {
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(QPen(QColor(0x5A, 0x7E, 0xB8), 1, Qt::DotLine));
      p.drawRect(t.adjusted(4, 5, -5, -3));
      p.setRenderHint(QPainter::Antialiasing, true);
    }
  }
}

// ---------------------------------------------------------------------------
// Ribbon_hilfeknopf

Ribbon_hilfeknopf::Ribbon_hilfeknopf(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setAttribute(Qt::WA_Hover, true);
  setFocusPolicy(Qt::NoFocus);
  setText(QStringLiteral("?"));
  setToolTip(QStringLiteral("Hilfe"));
  setAccessibleName(QStringLiteral("Hilfe"));
}

QSize Ribbon_hilfeknopf::sizeHint() const { return {22, 20}; }

void Ribbon_hilfeknopf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  luna::knopf_hintergrund(p, rect(), luna::zustand_von(*this));
  const qreal d = 14.0;
  const QRectF kreis((width() - d) / 2.0, (height() - d) / 2.0, d, d);
  QRadialGradient grund(kreis.center() - QPointF(2, 3), d * 0.8);
  const bool frei = isEnabled();
  grund.setColorAt(0.0, frei ? QColor(0x9C, 0xC8, 0xF7) : QColor(0xD4, 0xDA, 0xE2));
  grund.setColorAt(0.7, frei ? QColor(0x3A, 0x78, 0xCF) : QColor(0xA9, 0xB3, 0xC0));
  grund.setColorAt(1.0, frei ? QColor(0x1F, 0x52, 0xA3) : QColor(0x93, 0x9D, 0xAA));
  p.setPen(QPen(frei ? QColor(0x1C, 0x4A, 0x92) : QColor(0x8C, 0x96, 0xA3), 1.0));
  p.setBrush(grund);
  p.drawEllipse(kreis);
  // Gloss on the upper half.
  QLinearGradient glanz(kreis.topLeft(), QPointF(kreis.left(), kreis.center().y()));
  glanz.setColorAt(0.0, QColor(255, 255, 255, 170));
  glanz.setColorAt(1.0, QColor(255, 255, 255, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(glanz);
  p.drawEllipse(QRectF(kreis.left() + 2, kreis.top() + 1, d - 4, d / 2.0));
  QFont schrift = font();
  schrift.setBold(true);
  schrift.setPixelSize(11);
  p.setFont(schrift);
  p.setPen(Qt::white);
  p.drawText(kreis.translated(0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
  if (hasFocus()) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x5A, 0x7E, 0xB8), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

// ---------------------------------------------------------------------------
// Ribbon_steuerelement

Ribbon_steuerelement::Ribbon_steuerelement(const QString& caption, QWidget* control, int breite,
                                           QWidget* parent)
    : QWidget(parent), control_(control) {
  auto* reihe = new QHBoxLayout(this);
  reihe->setContentsMargins(4, 0, 2, 0);
  reihe->setSpacing(4);
  beschriftung_ = new QLabel(caption, this);
  QPalette farben = beschriftung_->palette();
  farben.setColor(QPalette::Active, QPalette::WindowText, luna::element_text);
  farben.setColor(QPalette::Inactive, QPalette::WindowText, luna::element_text);
  farben.setColor(QPalette::Disabled, QPalette::WindowText, luna::gesperrt_text);
  beschriftung_->setPalette(farben);
  reihe->addWidget(beschriftung_);
  reihe->addStretch(1);
  if (control) {
    beschriftung_->setBuddy(control);
    reihe->addWidget(control, 0, Qt::AlignVCenter);
    control->installEventFilter(this);
    beschriftung_->setEnabled(control->isEnabled());
  }
  setFixedWidth(breite);
  setFixedHeight(std::max(zeilen_hoehe, control ? control->sizeHint().height() : 0));
}

QLabel* Ribbon_steuerelement::beschriftung() const { return beschriftung_; }

QWidget* Ribbon_steuerelement::control() const { return control_; }

bool Ribbon_steuerelement::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == control_ && event->type() == QEvent::EnabledChange)
    beschriftung_->setEnabled(control_->isEnabled());
  return QWidget::eventFilter(objekt, event);
}

}  // namespace merovalquint::plattform
