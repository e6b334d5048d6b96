// A window for the drawing editor's tests: a surface, a pen-width spin
// box and the editor's commands made from its table, each bound to its
// handler, and the drawing kept the way the main window keeps it.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "Anwendung.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_aktionen.h"
#include "Zeichnung_editor.h"
#include "Zeichnungselement.h"

namespace merovalquint::test {

class Zeichentisch : public QWidget, public zeichnen::Zeichenfenster {
 public:
  Zeichentisch() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dicke = new QSpinBox(this);
    dicke->setRange(1, 8);
    dicke->setValue(1);
    dicke->setEnabled(false);
    layout->addWidget(dicke);
    flaeche = new zeichnen::Zeichenflaeche(this);
    layout->addWidget(flaeche, 1);
    aktionen_erstellen();
    maus_binden();
    resize(890, 700);
  }
  ~Zeichentisch() override = default;

  QAction* aktion(const char* name) { return aktion_namens(name); }
  // What the window enables once a festivity is open.
  void freigeben() {
    for (QAction* a : actions()) a->setEnabled(true);
    dicke->setEnabled(true);
  }
  // The tool as the window's member holds it, without the commands' marks.
  void werkzeug_setzen(std::int32_t art) { zug_.art = art; }

  // What the editor needs of the window.
  zeichnen::Zeichenflaeche& leinwand() override {
    if (!flaeche->hat_bitmap()) flaeche->bitmap_anlegen(flaeche->size());
    return *flaeche;
  }
  std::int32_t stift_dicke() const override { return zeichnen::stift_dicke(*dicke); }
  void leinwand_leeren() override { flaeche->leeren(); }
  std::vector<zeichnen::Zeichnungselement>& figuren() override { return zeichnung; }
  zeichnen::Zeichnungsstand& zeichnungsstand() override { return stand; }
  QString zeichnungsbasis() const override { return basis; }
  zeichnen::Zug zug() const override { return zug_; }
  void zug_setzen(const zeichnen::Zug& zug) override { zug_ = zug; }
  QAction* aktion_namens(const char* name) override {
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }

  QSpinBox* dicke = nullptr;
  zeichnen::Zeichenflaeche* flaeche = nullptr;
  std::vector<zeichnen::Zeichnungselement> zeichnung;
  zeichnen::Zeichnungsstand stand;
  // The project base; empty: the drawing file lies in the current folder.
  QString basis;

 private:
  void aktionen_erstellen() {
    auto* radio = new QActionGroup(this);
    radio->setExclusive(true);
    for (const auto& zeile : zeichnen::aktionen()) {
      auto* a = new QAction(QString::fromUtf8(zeile.eintrag.caption), this);
      a->setObjectName(QString::fromLatin1(zeile.eintrag.name));
      a->setEnabled(zeile.eintrag.freigabe == plattform::Freigabe::immer);
      if (zeile.eintrag.knopf == plattform::Knopf::radio) {
        a->setCheckable(true);
        radio->addAction(a);
      }
      addAction(a);
      QObject::connect(a, &QAction::triggered, this, [this, ausfuehren = zeile.ausfuehren] {
        plattform::geschuetzt_ausfuehren([&] { ausfuehren(*this); });
      });
    }
    zeichnen::werkzeug_waehlen(*this, zug_.art);
  }

  void maus_binden() {
    QObject::connect(flaeche, &zeichnen::Zeichenflaeche::maus_gedrueckt, this,
                     [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers,
                            std::int32_t x, std::int32_t y) {
                       zeichnen::maus_gedrueckt(*this, {x, y});
                     });
    QObject::connect(
        flaeche, &zeichnen::Zeichenflaeche::maus_bewegt, this,
        [this](Qt::MouseButtons gehalten, Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
          zeichnen::maus_bewegt(*this, gehalten, {x, y});
        });
    QObject::connect(flaeche, &zeichnen::Zeichenflaeche::maus_losgelassen, this,
                     [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers,
                            std::int32_t x, std::int32_t y) {
                       zeichnen::maus_losgelassen(*this, {x, y});
                     });
  }

  zeichnen::Zug zug_;
};

}  // namespace merovalquint::test
