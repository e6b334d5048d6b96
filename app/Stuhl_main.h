// The main window: ribbon, result and drawing sheets, status bar, and the
// host of every command. Each subsystem defines its handlers in its own
// folder; this header declares them all in one place.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

#include "Typen.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QFileDialog;
class QLabel;
class QShowEvent;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace merovalquint {

namespace plattform {
class Ribbon;
class Ribbon_seite;
class Ribbon_gruppe;
class Ribbon_anwendungsmenue;
class Ribbon_schnellzugriff;
class Statusleiste;
class Webbrowser;
}  // namespace plattform

class Tmain_stuhl : public QMainWindow {
  Q_OBJECT
 public:
  // Registry key of the window geometry, below the user's hive.
  static inline const QString geometrie_schluessel =
      QStringLiteral("\\Software\\zorvimelt\\merovalquint\\stuhl");

  explicit Tmain_stuhl(QWidget* owner = nullptr);
  ~Tmain_stuhl() override;

  // Frame and project.
  void FormCreate(QObject* sender);
  void FormShow(QObject* sender);
  void FormClose(QObject* sender, bool& schliessen);
  void ApplicationException(QObject* sender, const std::exception& fehler);
  void act_endeExecute(QObject* sender);
  void act_neuExecute(QObject* sender);
  void act_oeffnenExecute(QObject* sender);

  void projekt_setzen(QString pfad);
  void projekt_anzeigen();
  void aktionen_freigeben();
  QString projekt_basis() const;

  // --- Persons and start matrix (defined in persons/) ---
  // --- end persons ---

  // --- Placement commands and result page (defined in commands/) ---
  // --- end commands ---

  // --- Drawing editor (defined in drawing/) ---
  // --- end drawing ---

  // --- Options (defined in options/) ---
  // --- end options ---

  // --- Help and about box (defined in app/Hilfe.cpp) ---
  // --- end help ---

  // Whether the help hook could be installed in this run (it is not when
  // the registry failed at creation).
  bool hilfe_hook_installiert() const { return hilfe_hook_installiert_; }

  // Components, in the order of the form.
  std::vector<QPixmap> iml_stuhl;
  plattform::Statusleiste* stab_stuhl = nullptr;
  QFileDialog* dlg_open = nullptr;
  QObject* act_stuhl = nullptr;
  QAction* act_new = nullptr;
  QAction* act_open = nullptr;
  QAction* act_optione = nullptr;
  QAction* act_save = nullptr;
  QAction* act_personen = nullptr;
  QAction* act_info = nullptr;
  QAction* act_help = nullptr;
  QAction* act_matix = nullptr;
  plattform::Ribbon* rib_merovalquint = nullptr;
  plattform::Ribbon_anwendungsmenue* RibbonApplicationMenuBar1 = nullptr;
  plattform::Ribbon_schnellzugriff* RibbonQuickAccessToolbar1 = nullptr;
  plattform::Webbrowser* wbb_Tisch = nullptr;
  plattform::Ribbon_seite* rib_projekt = nullptr;
  plattform::Ribbon_gruppe* rib_daten = nullptr;
  plattform::Ribbon_seite* rib_bearbeiten = nullptr;
  plattform::Ribbon_gruppe* rib_platz = nullptr;
  plattform::Ribbon_gruppe* rib_extra = nullptr;
  plattform::Ribbon_seite* rib_hilfe = nullptr;
  plattform::Ribbon_gruppe* rib_paint = nullptr;
  QAction* act_ende = nullptr;
  QAction* act_schutel = nullptr;
  QAction* act_mitte = nullptr;
  QAction* act_Sitz = nullptr;
  QTabWidget* tab_merovalquint = nullptr;
  QWidget* tabs_res = nullptr;
  QWidget* tabs_graf = nullptr;
  QLabel* img_graf = nullptr;
  plattform::Ribbon_seite* rib_graf = nullptr;
  plattform::Ribbon_gruppe* rib_help = nullptr;
  QAction* act_rechteck = nullptr;
  QAction* act_kreis = nullptr;
  QAction* act_linie = nullptr;
  plattform::Ribbon_gruppe* rib_stift = nullptr;
  QSpinBox* ribs_dicke = nullptr;
  plattform::Ribbon_gruppe* rib_speichern = nullptr;
  QAction* act_savepicture = nullptr;
  QAction* act_loadimage = nullptr;

  // Own members.
  QString projekt_datei;
  std::int32_t start_x = 0;
  std::int32_t start_y = 0;
  std::int32_t end_x = 0;
  std::int32_t end_y = 0;
  std::int32_t figur_art = 1;
  std::vector<Sitzordnung> resultat;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void komponenten_erstellen();
  void aktionen_erstellen();
  void ribbon_erstellen();
  void seiten_erstellen();
  void statusleiste_erstellen();
  void dialog_erstellen();
  void handler_binden();
  void aktion_binden(QAction* aktion, void (Tmain_stuhl::*handler)(QObject*));
  // Each subsystem binds its own handlers to the window's actions and
  // controls; defined in the subsystem's folder.
  void personen_binden();
  void befehle_binden();
  void zeichnung_binden();
  void optionen_binden();
  void hilfe_binden();
  void geometrie_lesen();
  void geometrie_schreiben();
  void aussengroesse_angleichen();
  QString projekt_dialog(const QString& zweck);

  bool hilfe_hook_installiert_ = false;
  bool gezeigt_ = false;
  // Outer size read from the registry; the window frame is known only once
  // the window is on screen, so the size is made exact then.
  QSize gewuenschte_aussengroesse_;
};

// The main window while it exists.
extern Tmain_stuhl* main_stuhl;

}  // namespace merovalquint
