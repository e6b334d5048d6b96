// Makes the main window's commands from the subsystems' tables: one QAction
// per row, filed in the window's action list, bound to the row's handler
// and placed in the ribbon group, the application menu and the quick
// access bar the row names. The pages and groups are the window's layout
// and exist before the first table comes.
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "Aktionstabelle.h"

class QAction;
class QActionGroup;
class QObject;
class QWidget;

namespace merovalquint {

namespace plattform {
class Ribbon;
}

class Aktionsbau {
 public:
  // `liste` owns the actions and `fenster` holds them, so that their
  // handlers run in its context; the pictures are the window's image list.
  Aktionsbau(QObject& liste, QWidget& fenster, const std::vector<QIcon>& bilder,
             plattform::Ribbon& ribbon);

  // Makes the table's rows; their handlers get `ziel`, which must outlive
  // the actions.
  template <class Fenster, std::size_t N>
  void tabelle(std::span<const plattform::Aktion<Fenster>, N> zeilen,
               std::type_identity_t<Fenster>& ziel) {
    abschnitt_beginnen();
    for (const auto& zeile : zeilen) {
      aufnehmen(zeile.eintrag,
                [ausfuehren = zeile.ausfuehren, fenster = &ziel] { ausfuehren(*fenster); });
    }
  }

  // Files the actions in the action list and the window: those named in
  // `reihenfolge` first, in that order, then the others as they were made.
  void abschliessen(std::span<const char* const> reihenfolge);

  // The action made for the row of that name; raises when there is none.
  QAction* aktion(const char* name) const;

  // The actions a festivity enables, in the order they were made.
  const std::vector<QAction*>& mit_projekt() const { return mit_projekt_; }

 private:
  QAction* finden(const char* name) const;
  void abschnitt_beginnen();
  void aufnehmen(const plattform::Aktionseintrag& eintrag, std::function<void()> handler);
  QAction* machen(const plattform::Aktionseintrag& eintrag) const;
  void binden(QAction* aktion, std::function<void()> handler) const;
  void in_ribbon(QAction* aktion, const plattform::Aktionseintrag& eintrag);
  void in_menue(QAction* aktion, const plattform::Aktionseintrag& eintrag);

  QObject& liste_;
  QWidget& fenster_;
  const std::vector<QIcon>& bilder_;
  plattform::Ribbon& ribbon_;
  std::vector<QAction*> gemacht_;
  std::vector<QAction*> mit_projekt_;
  QHash<QString, QActionGroup*> radiogruppen_;
  // Whether the menu has entries, and whether the current table has put
  // any there yet: a table's first entry after another's gets a separator.
  bool menue_hat_eintraege_ = false;
  bool abschnitt_im_menue_ = false;
};

}  // namespace merovalquint
