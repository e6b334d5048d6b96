// Inside the ribbon: the item button, the tab row, the help button, the
// control item and the "Luna" colours and painters they share. Not part of
// the ribbon's interface.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

class QAction;
class QKeyEvent;
class QLabel;
class QPainter;

namespace merovalquint::plattform {

class Ribbon;

namespace luna {

// The light blue Office 2007 palette.
inline const QColor text_blau{0x15, 0x42, 0x8B};     // tabs, group captions
inline const QColor element_text{0x1E, 0x2F, 0x48};  // item captions
inline const QColor titel_text{0x3E, 0x6A, 0xAA};    // the ribbon's caption
inline const QColor gesperrt_text{0x8D, 0x95, 0xA3};
inline const QColor rahmen{0x8D, 0xB2, 0xE3};  // tabs and page frame
inline const QColor gruppe_rahmen{0xA5, 0xC0, 0xE4};

// How an item's background is drawn.
enum class Zustand { normal, schwebend, gedrueckt, markiert, markiert_schwebend };

// The rounded, glossy orange/yellow background of a hovered, pressed or
// checked item; nothing for Zustand::normal.
void knopf_hintergrund(QPainter& p, const QRectF& r, Zustand zustand, qreal radius = 3.0);

// Zustand of a button from its state.
Zustand zustand_von(const QToolButton& knopf);

// The caption's text without the "&" marks ("&&" stays one "&").
QString ohne_mnemonic(const QString& text);

// A large item's caption in one or two lines: one word stays on one line,
// more words are split where the longer line is shortest.
QStringList zeilen(const QString& caption, const QFontMetrics& fm);

// The icon's pixmap for a square of kante device-independent pixels: a
// smaller pixmap (a 16-pixel image in a 32-pixel area) is scaled up.
QPixmap symbol_pixmap(const QIcon& icon, int kante, qreal dpr, QIcon::Mode modus, QIcon::State st);

}  // namespace luna

// The button of an item, bound to a QAction: shows its own caption and the
// action's icon, follows the action's state and triggers it when clicked.
class Ribbon_element : public QToolButton {
  Q_OBJECT

 public:
  enum class Art {
    gross,   // large item: icon in a 32-pixel area, caption below
    radio,   // small row: radio mark, icon, caption
    klein,   // icon only (quick access toolbar)
    option,  // framed button with icon and caption (foot of the application menu)
  };

  Ribbon_element(QAction* aktion, const QString& caption, Art art, QWidget* parent);

  QAction* aktion() const;
  Art art() const;
  // A fixed tooltip instead of the action's.
  void hinweis_setzen(const QString& hinweis);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override;

 private:
  int mnemonic_art() const;
  void abgleichen();
  void ausloesen();
  void zeichnen_gross(QPainter& p, luna::Zustand z);
  void zeichnen_radio(QPainter& p, luna::Zustand z);
  void zeichnen_klein(QPainter& p, luna::Zustand z);
  void zeichnen_option(QPainter& p, luna::Zustand z);
  QIcon::Mode symbol_modus() const;

  QPointer<QAction> aktion_;
  QString caption_;
  QString hinweis_;
  Art art_;
};

// The row of tabs, drawn as Office tabs; the selected one opens into the page.
class Ribbon_tableiste : public QTabBar {
  Q_OBJECT

 public:
  explicit Ribbon_tableiste(QWidget* parent);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int schwebend_ = -1;
};

// The round "?" button at the right end of the tab row.
class Ribbon_hilfeknopf : public QToolButton {
  Q_OBJECT

 public:
  explicit Ribbon_hilfeknopf(QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// An item holding a foreign control: caption left, control right.
class Ribbon_steuerelement : public QWidget {
  Q_OBJECT

 public:
  Ribbon_steuerelement(const QString& caption, QWidget* control, int breite, QWidget* parent);
  QLabel* beschriftung() const;
  QWidget* control() const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  QLabel* beschriftung_ = nullptr;
  QPointer<QWidget> control_;
};

// The foot of the application menu, which holds the option item.
class Ribbon_menuefuss : public QWidget {
  Q_OBJECT

 public:
  explicit Ribbon_menuefuss(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Key tips for a row of captions: each caption keeps its accelerator letter
// when it is still free, else takes the first free letter of its text, else
// the first free digit; belegt holds letters given elsewhere. Letters are
// upper case; an entry stays empty when nothing is left.
QStringList keytipps_vergeben(const QStringList& captions, const QString& belegt);

// The ribbon's keyboard: key tips, the focus inside the ribbon and the
// Alt+letter accelerators of items on hidden pages. It watches the key
// events of the ribbon's window.
class Ribbon_tastatur : public QObject {
  Q_OBJECT

 public:
  explicit Ribbon_tastatur(Ribbon* ribbon);

  bool keytipps_sichtbar() const;
  bool alt_gehalten() const;
  bool im_ribbon() const;
  QString tab_keytipp(int index) const;
  QString element_keytipp(const QWidget* element) const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  enum class Stufe { aus, tabs, elemente, fokus };

  bool taste(QKeyEvent* event);
  bool taste_in_ribbon(QKeyEvent* event);
  bool keytipp_taste(QKeyEvent* event);
  bool navigation(QKeyEvent* event);
  bool alt_buchstabe(QKeyEvent* event);
  void alt_losgelassen();
  void betreten();
  void verlassen(bool fokus_zurueck = true);
  void stufe_setzen(Stufe stufe);
  void schilder_zeigen();
  void schilder_entfernen();
  void element_fokussieren(int schritt);
  void element_fokussieren_auf(QWidget* element);
  void ausfuehren(QWidget* element);
  QList<QWidget*> elemente(const QWidget* seite) const;
  QList<QWidget*> erreichbare_elemente() const;
  QStringList tab_keytipps() const;
  QStringList element_keytipps(const QList<QWidget*>& liste) const;
  void alt_anzeigen(bool gehalten);

  Ribbon* ribbon_;
  Stufe stufe_ = Stufe::aus;
  bool alt_allein_ = false;
  bool alt_gehalten_ = false;
  QPointer<QWidget> vorher_;
  QList<QPointer<QLabel>> schilder_;
};

// The ribbon that holds the widget, nullptr if none.
Ribbon* ribbon_von(const QWidget* widget);

}  // namespace merovalquint::plattform
