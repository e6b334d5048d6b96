// The ribbon: our stand-in for the class library's ribbon control, an
// Office-2007-style command bar in the light blue "Luna" look. It is generic:
// the caller creates pages, groups and items and binds every item to one of
// its own QActions; the ribbon knows nothing of the program's commands.
//
// Layout, 143 pixels high in all: the round application button at the left,
// the quick access toolbar and the ribbon's caption in the top strip, the row
// of tabs with the help button at its right end, and below them the page of
// the active tab, whose groups stand left to right, each with its caption at
// the bottom.
//
// Items show their own caption (given separately from the action's text; an
// "&" marks the accelerator letter, which is underlined and works as an
// Alt+letter mnemonic, see below) and the action's icon. They
// follow the action's enabled, checked, visible, icon and tooltip state live
// and trigger the action when clicked, so one action shown in several places
// stays one QAction.
#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QMenu;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class QWidgetAction;

namespace merovalquint::plattform {

class Ribbon_seite;
class Ribbon_gruppe;
class Ribbon_anwendungsmenue;
class Ribbon_schnellzugriff;
class Ribbon_tableiste;
class Ribbon_tastatur;

class Ribbon : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE caption_setzen)
  Q_PROPERTY(int hilfe_kontext READ hilfe_kontext WRITE hilfe_kontext_setzen)

 public:
  // The ribbon's fixed height in pixels.
  static constexpr int hoehe = 143;

  explicit Ribbon(QWidget* parent = nullptr);
  ~Ribbon() override;

  // As wide as the widest page's groups with their captions, so that a
  // narrow window never lays captions over each other.
  QSize minimumSizeHint() const override;

  // The ribbon's own caption, drawn centred in the top strip.
  void caption_setzen(const QString& caption);
  QString caption() const;

  // Help context number of the ribbon (kept for the caller's F1 help).
  void hilfe_kontext_setzen(int kontext);
  int hilfe_kontext() const;

  // Appends a tab captioned tab_caption and the page object linked to it.
  // The page gets objekt_name as its objectName; its own caption and help
  // context are stored on it, the caption is not shown. The first page added
  // becomes the active one.
  Ribbon_seite* seite_hinzufuegen(const QString& tab_caption, const QString& objekt_name,
                                  const QString& seiten_caption, int hilfe_kontext);

  // Makes the page active, which selects its tab. A page of another ribbon
  // or nullptr is ignored.
  void aktive_seite_setzen(Ribbon_seite* ziel);
  Ribbon_seite* aktive_seite() const;

  // The index of the selected tab (-1 with no pages), a tab's caption (empty
  // for an index out of range) and the number of tabs.
  int aktiver_tab() const;
  QString tab_caption(int index) const;
  int tab_anzahl() const;

  // The page linked to tab index (nullptr out of range) and all pages in tab
  // order.
  Ribbon_seite* seite(int index) const;
  QList<Ribbon_seite*> seiten() const;

  Ribbon_anwendungsmenue* anwendungsmenue() const;
  Ribbon_schnellzugriff* schnellzugriff() const;
  // The row of tabs and the help button ("?"), for tests and tooltips.
  QTabBar* tableiste() const;
  QToolButton* hilfeknopf() const;

  // Whether the key tips are shown, and the key tip of a tab or of an item
  // (large, radio or control item) of the active page; empty when none.
  bool keytipps_sichtbar() const;
  QString tab_keytipp(int index) const;
  QString element_keytipp(const QWidget* element) const;
  // Whether accelerator letters are underlined now: when the style always
  // does, while Alt is held and while the keyboard is in the ribbon.
  bool mnemonics_sichtbar() const;

 signals:
  // The help button at the right of the tab row was clicked.
  void hilfe_geklickt();
  // The active page changed, by code or by a click on a tab. Not emitted
  // when the first page is added and so becomes active.
  void seite_gewechselt(Ribbon_seite* seite);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class Ribbon_schnellzugriff;  // re-arranges the ribbon when it grows
  friend class Ribbon_tastatur;        // selects pages and places key tips
  void anordnen();
  void tab_gewechselt(int index);

  QString caption_;
  int hilfe_kontext_ = 0;
  QList<Ribbon_seite*> seiten_;
  QPointer<Ribbon_seite> aktiv_;
  Ribbon_anwendungsmenue* anwendungsmenue_ = nullptr;
  Ribbon_schnellzugriff* schnellzugriff_ = nullptr;
  Ribbon_tableiste* tabs_ = nullptr;
  QToolButton* hilfe_ = nullptr;
  QStackedWidget* stapel_ = nullptr;
  Ribbon_tastatur* tastatur_ = nullptr;
};

// One page of the ribbon: its groups stand left to right.
class Ribbon_seite : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE caption_setzen)
  Q_PROPERTY(int hilfe_kontext READ hilfe_kontext WRITE hilfe_kontext_setzen)

 public:
  // The page object's own caption; the tab shows the tab's caption instead.
  QString caption() const;
  void caption_setzen(const QString& caption);
  int hilfe_kontext() const;
  void hilfe_kontext_setzen(int kontext);

  // Appends a group at the right; objekt_name becomes its objectName.
  Ribbon_gruppe* gruppe_hinzufuegen(const QString& objekt_name, const QString& caption);
  QList<Ribbon_gruppe*> gruppen() const;

 private:
  friend class Ribbon;
  Ribbon_seite(const QString& caption, int hilfe_kontext, QWidget* parent);

  QString caption_;
  int hilfe_kontext_ = 0;
  QHBoxLayout* reihe_ = nullptr;
  QList<Ribbon_gruppe*> gruppen_;
};

// A group of items with its caption at the bottom. Large items take a
// column each; radio items and control items are small rows, stacked three
// to a column.
class Ribbon_gruppe : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption)

 public:
  QString caption() const;

  // A large item: the action's icon in a 32-pixel area, the caption below
  // it (on two lines when it has more than one word). An empty caption
  // shows the action's own text and follows it.
  QToolButton* element_hinzufuegen(QAction* aktion, const QString& caption);
  // A radio item: a small row with a radio mark, the action's icon and the
  // caption; its width follows the caption. The mark shows the action's
  // checked state; clicking triggers the action, so a checkable action in an
  // exclusive QActionGroup is checked and the others are unchecked.
  QToolButton* radio_hinzufuegen(QAction* aktion, const QString& caption);
  // An item that holds a foreign control: the caption at the left (its "&"
  // letter moves the focus to the control), the control at the right, the
  // whole item breite pixels wide. The group takes ownership of the control
  // and leaves its size and enabled state alone; the caption is shown
  // disabled while the control is. Returns the item.
  QWidget* steuerelement_hinzufuegen(const QString& caption, QWidget* control, int breite);

  // The large and radio items in the order they were added.
  QList<QToolButton*> elemente() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class Ribbon_seite;
  Ribbon_gruppe(const QString& caption, QWidget* parent);
  void klein_hinzufuegen(QWidget* element);
  int caption_hoehe() const;
  int caption_breite() const;

  QString caption_;
  QHBoxLayout* spalten_ = nullptr;
  QVBoxLayout* kleine_spalte_ = nullptr;
  int kleine_zeilen_ = 0;
  QList<QPointer<QToolButton>> elemente_;
};

// The round application button at the left of the tab row and its menu.
// Alt and then the key tip ("F" unless changed) opens the menu, and so does
// Alt plus the key tip unless an item of the visible page uses that letter.
// In the open menu Up and Down reach every entry and the option item at its
// foot; Enter triggers the selected one.
class Ribbon_anwendungsmenue : public QToolButton {
  Q_OBJECT
  Q_PROPERTY(int hilfe_kontext READ hilfe_kontext WRITE hilfe_kontext_setzen)
  Q_PROPERTY(QString keytipp READ keytipp WRITE keytipp_setzen)

 public:
  // The picture in the button.
  void symbol_setzen(const QIcon& symbol);
  void hilfe_kontext_setzen(int kontext);
  int hilfe_kontext() const;
  void keytipp_setzen(const QString& keytipp);
  QString keytipp() const;

  // Appends a menu entry that shows caption (empty: the action's own text)
  // and the action's icon, follows the action's state and triggers it.
  void eintrag_hinzufuegen(QAction* aktion, const QString& caption);
  void trenner_hinzufuegen();
  // The one option item at the foot of the menu, a button with caption and
  // the action's icon and hinweis as its tooltip. A second call replaces it.
  void option_setzen(QAction* aktion, const QString& caption, const QString& hinweis);

  // The popup menu. Its entries are the menu's own actions standing in for
  // the caller's actions (quellaktion() maps them back); separators follow
  // in place; the last action holds the option item.
  QMenu* menue() const;
  QAction* quellaktion(const QAction* eintrag) const;
  // The option item's button, nullptr before option_setzen.
  QToolButton* option_knopf() const;

  // Opens the menu (blocks until it closes, like QToolButton::showMenu).
  void oeffnen();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class Ribbon;
  explicit Ribbon_anwendungsmenue(QWidget* parent);

  QMenu* menue_ = nullptr;
  QIcon symbol_;
  QString keytipp_;
  int hilfe_kontext_ = 0;
  QWidgetAction* option_ = nullptr;
  QHash<const QAction*, QPointer<QAction>> quellen_;
  QToolButton* option_knopf_ = nullptr;
};

// The quick access toolbar: small icon-only buttons in the top strip.
class Ribbon_schnellzugriff : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int hilfe_kontext READ hilfe_kontext WRITE hilfe_kontext_setzen)

 public:
  // Appends an icon-only button bound to the action; returns nothing, the
  // buttons are found with knoepfe().
  void aktion_hinzufuegen(QAction* aktion);
  // The toolbar's own hint: its tooltip where no button covers it.
  void hinweis_setzen(const QString& hinweis);
  QString hinweis() const;
  void hilfe_kontext_setzen(int kontext);
  int hilfe_kontext() const;
  QList<QToolButton*> knoepfe() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class Ribbon;
  explicit Ribbon_schnellzugriff(QWidget* parent);

  QHBoxLayout* reihe_ = nullptr;
  QList<QPointer<QToolButton>> knoepfe_;
  int hilfe_kontext_ = 0;
};

}  // namespace merovalquint::plattform
