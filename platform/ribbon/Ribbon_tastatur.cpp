// The ribbon's keyboard: key tips, the focus inside the ribbon and the
// accelerators of items on hidden pages.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include "Ribbon.h"
#include "Ribbon_intern.h"

namespace merovalquint::plattform {

namespace {

// The accelerator letter of a caption in upper case, or a null QChar.
QChar mnemonic_buchstabe(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    if (caption.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption.at(i + 1).toUpper();
  }
  return {};
}

// The character a key stands for, in upper case: Qt's key codes of the
// Latin-1 letters and digits are their upper-case characters.
QChar zeichen_von(const QKeyEvent* event) {
  const int taste = event->key();
  if (taste > 0x20 && taste <= 0xFF) return QChar(taste).toUpper();
  const QString text = event->text();
  return text.size() == 1 && text.at(0).isLetterOrNumber() ? text.at(0).toUpper() : QChar();
}

// The caption an item is known by: its own, or its control's label.
QString caption_von(const QWidget* element) {
  if (const auto* knopf = qobject_cast<const Ribbon_element*>(element)) return knopf->text();
  if (const auto* control = qobject_cast<const Ribbon_steuerelement*>(element))
    return control->beschriftung()->text();
  return {};
}

// An item the keyboard can use now: shown, and enabled (a control item
// follows its control).
bool bedienbar(const QWidget* element) {
  if (element->isHidden()) return false;
  if (const auto* control = qobject_cast<const Ribbon_steuerelement*>(element))
    return control->control() && control->control()->isEnabled();
  return element->isEnabled();
}

const char* const schild_stil =
    "QLabel { background: #FFFFE7; color: #1E2F48; border: 1px solid #8D97A5;"
    " border-radius: 2px; padding: 0px 3px; }"
    "QLabel:disabled { color: #8D95A3; }";

}  // namespace

QStringList keytipps_vergeben(const QStringList& captions, const QString& belegt) {
  QString vergeben = belegt.toUpper();
  QStringList tipps;
  for (const QString& caption : captions) {
    QString kandidaten;
    const QChar mnemonic = mnemonic_buchstabe(caption);
    if (!mnemonic.isNull()) kandidaten += mnemonic;
    for (const QChar c : luna::ohne_mnemonic(caption).toUpper())
      if (c.isLetter()) kandidaten += c;
    kandidaten += QStringLiteral("123456789");
    QString tipp;
    for (const QChar c : kandidaten) {
      if (vergeben.contains(c)) continue;
      tipp = c;
      vergeben += c;
      break;
    }
    tipps.append(tipp);
  }
  return tipps;
}

Ribbon_tastatur::Ribbon_tastatur(Ribbon* ribbon) : QObject(ribbon), ribbon_(ribbon) {
  qApp->installEventFilter(this);
}

bool Ribbon_tastatur::keytipps_sichtbar() const {
  return stufe_ == Stufe::tabs || stufe_ == Stufe::elemente;
}

bool Ribbon_tastatur::alt_gehalten() const { return alt_gehalten_; }

bool Ribbon_tastatur::im_ribbon() const { return stufe_ != Stufe::aus; }

QStringList Ribbon_tastatur::tab_keytipps() const {
  QStringList captions;
  for (int i = 0; i < ribbon_->tab_anzahl(); ++i) captions.append(ribbon_->tab_caption(i));
  return keytipps_vergeben(captions, ribbon_->anwendungsmenue()->keytipp());
}

QString Ribbon_tastatur::tab_keytipp(int index) const { return tab_keytipps().value(index); }

QList<QWidget*> Ribbon_tastatur::elemente(const QWidget* seite) const {
  QList<QWidget*> liste;
  const auto* s = qobject_cast<const Ribbon_seite*>(seite);
  if (!s) return liste;
  for (Ribbon_gruppe* gruppe : s->gruppen()) {
    for (QObject* kind : gruppe->children()) {
      auto* w = qobject_cast<QWidget*>(kind);
      if (qobject_cast<Ribbon_element*>(w) || qobject_cast<Ribbon_steuerelement*>(w))
        if (!w->isHidden()) liste.append(w);
    }
  }
  return liste;
}

QList<QWidget*> Ribbon_tastatur::erreichbare_elemente() const {
  QList<QWidget*> liste;
  for (QWidget* w : elemente(ribbon_->aktive_seite()))
    if (bedienbar(w)) liste.append(w);
  return liste;
}

QStringList Ribbon_tastatur::element_keytipps(const QList<QWidget*>& liste) const {
  QStringList captions;
  for (const QWidget* w : liste) captions.append(caption_von(w));
  return keytipps_vergeben(captions, QString());
}

QString Ribbon_tastatur::element_keytipp(const QWidget* element) const {
  const QList<QWidget*> liste = elemente(ribbon_->aktive_seite());
  const auto index = liste.indexOf(const_cast<QWidget*>(element));
  return index < 0 ? QString() : element_keytipps(liste).value(index);
}

bool Ribbon_tastatur::eventFilter(QObject* objekt, QEvent* event) {
  const auto art = event->type();
  if (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::ShortcutOverride &&
      art != QEvent::MouseButtonPress && art != QEvent::WindowDeactivate && art != QEvent::FocusIn)
    return false;
  auto* w = qobject_cast<QWidget*>(objekt);
  if (!w || !ribbon_->isVisible() || w->window() != ribbon_->window()) return false;
  switch (art) {
    case QEvent::KeyPress:
      return taste(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
      const auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() != Qt::Key_Alt || k->isAutoRepeat()) return false;
      alt_anzeigen(false);
      if (!alt_allein_) return false;
      alt_allein_ = false;
      alt_losgelassen();
      return true;
    }
    case QEvent::ShortcutOverride: {
      // A key that a shortcut takes never arrives as a key press, so Alt
      // learns here that it was not pressed alone.
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() != Qt::Key_Alt) alt_allein_ = false;
      // While the keyboard is in the ribbon, plain keys are key tips and
      // moves, no window shortcuts.
      if (stufe_ == Stufe::aus || k->key() == Qt::Key_Alt) return false;
      if ((k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
      k->accept();
      return true;
    }
    case QEvent::FocusIn:
      // The focus went elsewhere (a click, a dialog): the ribbon lets go.
      if (stufe_ != Stufe::aus && w != ribbon_ && !ribbon_->isAncestorOf(w)) verlassen(false);
      return false;
    default:
      // A click or the window losing activation ends Alt's meaning.
      alt_allein_ = false;
      alt_anzeigen(false);
      if (stufe_ != Stufe::aus) verlassen(art == QEvent::WindowDeactivate);
      return false;
  }
}

bool Ribbon_tastatur::taste(QKeyEvent* event) {
  if (event->key() == Qt::Key_Alt) {
    if (!event->isAutoRepeat()) {
      alt_allein_ = (event->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
      alt_anzeigen(true);
    }
    return false;
  }
  alt_allein_ = false;
  if (stufe_ != Stufe::aus) return taste_in_ribbon(event);
  if (event->modifiers() == Qt::AltModifier) return alt_buchstabe(event);
  return false;
}

void Ribbon_tastatur::alt_losgelassen() {
  if (stufe_ == Stufe::aus)
    betreten();
  else
    verlassen();
}

void Ribbon_tastatur::alt_anzeigen(bool gehalten) {
  if (alt_gehalten_ == gehalten) return;
  alt_gehalten_ = gehalten;
  ribbon_->update();
}

void Ribbon_tastatur::betreten() {
  if (!ribbon_->isEnabled() || ribbon_->tab_anzahl() == 0) return;
  QWidget* fokus = QApplication::focusWidget();
  vorher_ = fokus && !ribbon_->isAncestorOf(fokus) ? fokus : nullptr;
  stufe_setzen(Stufe::tabs);
  ribbon_->tabs_->setFocus(Qt::ShortcutFocusReason);
  ribbon_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void Ribbon_tastatur::verlassen(bool fokus_zurueck) {
  stufe_setzen(Stufe::aus);
  QWidget* fokus = QApplication::focusWidget();
  if (fokus_zurueck && fokus && ribbon_->isAncestorOf(fokus)) {
    if (vorher_)
      vorher_->setFocus(Qt::OtherFocusReason);
    else
      fokus->clearFocus();
  }
  vorher_ = nullptr;
}

void Ribbon_tastatur::stufe_setzen(Stufe stufe) {
  stufe_ = stufe;
  schilder_entfernen();
  if (keytipps_sichtbar()) schilder_zeigen();
  ribbon_->update();
}

bool Ribbon_tastatur::taste_in_ribbon(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    const QWidget* fokus = QApplication::focusWidget();
    if (stufe_ == Stufe::elemente) {
      stufe_setzen(Stufe::tabs);
      ribbon_->tabs_->setFocus(Qt::ShortcutFocusReason);
    } else if (stufe_ == Stufe::fokus && fokus != ribbon_->tabs_) {
      ribbon_->tabs_->setFocus(Qt::ShortcutFocusReason);
    } else {
      verlassen();
    }
    return true;
  }
  if (keytipps_sichtbar() && keytipp_taste(event)) return true;
  return navigation(event);
}

bool Ribbon_tastatur::keytipp_taste(QKeyEvent* event) {
  if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
    return false;
  const QChar zeichen = zeichen_von(event);
  if (zeichen.isNull() || !zeichen.isLetterOrNumber()) return false;
  const QString taste(zeichen);
  if (stufe_ == Stufe::tabs) {
    Ribbon_anwendungsmenue* menue = ribbon_->anwendungsmenue();
    if (menue->keytipp().toUpper() == taste) {
      verlassen();
      menue->oeffnen();
      return true;
    }
    const auto index = tab_keytipps().indexOf(taste);
    if (index >= 0 && ribbon_->tabs_->isTabEnabled(static_cast<int>(index))) {
      ribbon_->tabs_->setCurrentIndex(static_cast<int>(index));
      stufe_setzen(Stufe::elemente);
    }
    return true;
  }
  const QList<QWidget*> liste = elemente(ribbon_->aktive_seite());
  const auto index = element_keytipps(liste).indexOf(taste);
  if (index >= 0 && bedienbar(liste.at(index))) ausfuehren(liste.at(index));
  return true;
}

bool Ribbon_tastatur::navigation(QKeyEvent* event) {
  QWidget* fokus = QApplication::focusWidget();
  const bool auf_tabs = fokus == ribbon_->tabs_;
  const bool auf_element = qobject_cast<Ribbon_element*>(fokus) != nullptr;
  const auto weiter = [this](auto schritt) {
    stufe_setzen(Stufe::fokus);
    schritt();
    return true;
  };
  switch (event->key()) {
    case Qt::Key_Tab:
      return weiter([this] { element_fokussieren(1); });
    case Qt::Key_Backtab:
      return weiter([this] { element_fokussieren(-1); });
    default:
      break;
  }
  // A control item's control keeps its own keys.
  if (!auf_tabs && !auf_element) return false;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int schritt = event->key() == Qt::Key_Right ? 1 : -1;
      if (!auf_tabs) return weiter([this, schritt] { element_fokussieren(schritt); });
      return weiter([this, schritt] {
        QTabBar* tabs = ribbon_->tabs_;
        const int anzahl = tabs->count();
        int i = tabs->currentIndex();
        for (int n = 0; n < anzahl; ++n) {
          i = (i + schritt + anzahl) % anzahl;
          if (tabs->isTabEnabled(i)) break;
        }
        tabs->setCurrentIndex(i);
      });
    }
    case Qt::Key_Down:
      return weiter([this] { element_fokussieren(1); });
    case Qt::Key_Up:
      return weiter([this] { ribbon_->tabs_->setFocus(Qt::ShortcutFocusReason); });
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (auf_tabs) return weiter([this] { element_fokussieren(1); });
      ausfuehren(fokus);
      return true;
    default:
      // Other plain keys do nothing while the keyboard is in the ribbon.
      return true;
  }
}

void Ribbon_tastatur::element_fokussieren(int schritt) {
  const QList<QWidget*> liste = erreichbare_elemente();
  if (liste.isEmpty()) return;
  const QWidget* fokus = QApplication::focusWidget();
  qsizetype index = -1;
  for (qsizetype i = 0; i < liste.size(); ++i)
    if (liste.at(i) == fokus || liste.at(i)->isAncestorOf(fokus)) index = i;
  const auto anzahl = liste.size();
  if (index < 0)
    index = schritt > 0 ? 0 : anzahl - 1;
  else
    index = (index + schritt + anzahl) % anzahl;
  QWidget* ziel = liste.at(index);
  if (auto* control = qobject_cast<Ribbon_steuerelement*>(ziel)) ziel = control->control();
  ziel->setFocus(Qt::TabFocusReason);
  ribbon_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void Ribbon_tastatur::ausfuehren(QWidget* element) {
  if (auto* control = qobject_cast<Ribbon_steuerelement*>(element)) {
    // A control item's key moves the focus into its control; Esc leaves.
    if (stufe_ != Stufe::aus) stufe_setzen(Stufe::fokus);
    if (control->control()) control->control()->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  auto* knopf = qobject_cast<Ribbon_element*>(element);
  if (!knopf) return;
  // The focus goes back first, so that a dialog the command opens hands it
  // back to where the user was.
  if (stufe_ != Stufe::aus) verlassen();
  knopf->click();
}

bool Ribbon_tastatur::alt_buchstabe(QKeyEvent* event) {
  const QChar zeichen = zeichen_von(event);
  if (zeichen.isNull()) return false;
  Ribbon_seite* aktiv = ribbon_->aktive_seite();
  // An item of the visible page with this letter had its turn, even when it
  // is disabled: the letter means that item here.
  for (const QWidget* w : elemente(aktiv))
    if (mnemonic_buchstabe(caption_von(w)) == zeichen) return false;
  Ribbon_anwendungsmenue* menue = ribbon_->anwendungsmenue();
  if (menue->isVisible() && menue->isEnabled() && menue->keytipp().toUpper() == QString(zeichen)) {
    menue->oeffnen();
    return true;
  }
  QList<QWidget*> treffer;
  Ribbon_seite* ziel_seite = nullptr;
  for (int i = 0; i < ribbon_->tab_anzahl(); ++i) {
    Ribbon_seite* seite = ribbon_->seite(i);
    if (seite == aktiv || !ribbon_->tabs_->isTabEnabled(i)) continue;
    for (QWidget* w : elemente(seite)) {
      if (!bedienbar(w) || mnemonic_buchstabe(caption_von(w)) != zeichen) continue;
      if (!ziel_seite) ziel_seite = seite;
      treffer.append(w);
    }
  }
  if (treffer.isEmpty()) return false;
  ribbon_->aktive_seite_setzen(ziel_seite);
  if (treffer.size() == 1) {
    ausfuehren(treffer.front());
  } else {
    // Several items share the letter: the first gets the focus, as two
    // visible ones do.
    element_fokussieren_auf(treffer.front());
  }
  return true;
}

void Ribbon_tastatur::element_fokussieren_auf(QWidget* element) {
  QWidget* ziel = element;
  if (auto* control = qobject_cast<Ribbon_steuerelement*>(element)) ziel = control->control();
  if (!ziel) return;
  ziel->setFocus(Qt::ShortcutFocusReason);
  ribbon_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void Ribbon_tastatur::schilder_entfernen() {
  for (const auto& schild : schilder_) delete schild.data();
  schilder_.clear();
}

void Ribbon_tastatur::schilder_zeigen() {
  const auto schild = [this](const QString& text, const QRect& bereich, bool unten) {
    if (text.isEmpty() || !bereich.isValid()) return;
    auto* label = new QLabel(text, ribbon_);
    label->setObjectName(QStringLiteral("ribbon_keytipp"));
    label->setStyleSheet(QString::fromLatin1(schild_stil));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    const QSize s = label->size();
    QPoint ecke(bereich.center().x() - s.width() / 2,
                unten ? bereich.bottom() - s.height() / 3 : bereich.center().y() - s.height() / 2);
    ecke.setX(std::clamp(ecke.x(), 0, std::max(0, ribbon_->width() - s.width())));
    ecke.setY(std::clamp(ecke.y(), 0, std::max(0, ribbon_->height() - s.height())));
    label->move(ecke);
    label->show();
    label->raise();
    schilder_.append(label);
  };
  const auto bereich_von = [this](const QWidget* w) {
    return QRect(w->mapTo(ribbon_, QPoint(0, 0)), w->size());
  };
  if (stufe_ == Stufe::tabs) {
    Ribbon_anwendungsmenue* menue = ribbon_->anwendungsmenue();
    if (menue->isVisible()) schild(menue->keytipp().toUpper(), bereich_von(menue), false);
    const QStringList tipps = tab_keytipps();
    for (int i = 0; i < tipps.size(); ++i) {
      const QRect r = ribbon_->tabs_->tabRect(i);
      schild(tipps.at(i), QRect(ribbon_->tabs_->mapTo(ribbon_, r.topLeft()), r.size()), true);
    }
    return;
  }
  const QList<QWidget*> liste = elemente(ribbon_->aktive_seite());
  const QStringList tipps = element_keytipps(liste);
  for (qsizetype i = 0; i < liste.size(); ++i) {
    const QWidget* w = liste.at(i);
    const bool gross = qobject_cast<const Ribbon_element*>(w) &&
                       static_cast<const Ribbon_element*>(w)->art() == Ribbon_element::Art::gross;
    QRect r = bereich_von(w);
    // Small rows carry their tip at their left, over the mark or caption.
    if (!gross) r.setWidth(std::min(r.width(), 24));
    auto* label_vorher = schilder_.isEmpty() ? nullptr : schilder_.back().data();
    schild(tipps.at(i), r, gross);
    auto* label = schilder_.isEmpty() ? nullptr : schilder_.back().data();
    if (label && label != label_vorher && !bedienbar(w)) label->setEnabled(false);
  }
}

}  // namespace merovalquint::plattform
