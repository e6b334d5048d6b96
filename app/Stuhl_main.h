// The main window: ribbon, result and drawing sheets, status bar, and the
// host of every command. Every member is defined here in app/; a handler
// whose work is a subsystem's hands it to that subsystem's library with
// what it needs: data, or the window as the small interface the subsystem
// declares (Befehlsfenster, Personenfenster, Optionenfenster,
// Zeichenfenster). The commands themselves come as tables from their
// subsystems (Aktionsbau.h); each act_ member points to the action made
// for the row of its name. The README's table says where each command's
// work is done.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "Befehle.h"
#include "Optionen_aktionen.h"
#include "Personen_aktionen.h"
#include "Typen.h"
#include "Zeichnung_editor.h"
#include "Zeichnungselement.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QFileDialog;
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

namespace zeichnen {
class Zeichenflaeche;
}  // namespace zeichnen

// The commands' window is public: what runs without a window given (the
// countdown clock made the first way) finds it as the main window.
class Tmain_stuhl : public QMainWindow,
                    public befehl::Befehlsfenster,
                    private personen::Personenfenster,
                    private optionen::Optionenfenster,
                    private zeichnen::Zeichenfenster {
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

  // --- Persons and start matrix (work in persons/) ---
  // The readers show a warning and return no lists / no names / no rows
  // when their file is missing; everything else wrong raises.
  std::optional<Personendaten> personendaten_lesen(const QString& basis);
  QStringList personennamen_lesen();
  Startmatrix matrix_lesen();
  // Writes n rows of n - 1 cells of the matrix; an earlier file survives a
  // failed save.
  void matrix_speichern(std::int32_t n, const Startmatrix& matrix);
  void act_personenExecute(QObject* sender);
  void act_startmatrixExecute(QObject* sender);
  // --- end persons ---

  // --- Placement commands and result page (work in commands/) ---
  void act_SitzExecute(QObject* sender);
  void act_mitteExecute(QObject* sender);
  void act_schutelExecute(QObject* sender);
  void act_duoExecute(QObject* sender);
  // The page title: what follows the last directory separator of the
  // narrow path.
  static QByteArray name_aus_pfad(const QByteArray& pfad);
  // The lines of the result page for these seat orders.
  static QStringList resultat_erstellen(const std::vector<Sitzordnung>& ordnungen,
                                        const QByteArray& pfad);
  // --- end commands ---

  // --- Drawing editor (work in drawing/) ---
  void act_rechteckExecute(QObject* sender);
  void act_kreisExecute(QObject* sender);
  void act_linieExecute(QObject* sender);
  // Bound to nothing; kept with the other drawing handlers.
  void act_breitExecute(QObject* sender);
  // Mouse coordinates are pixels of img_graf.
  void img_grafMouseDown(QObject* sender, Qt::MouseButton taste, Qt::MouseButtons gehalten,
                         Qt::KeyboardModifiers umschalt, std::int32_t x, std::int32_t y);
  void img_grafMouseMove(QObject* sender, Qt::MouseButtons gehalten, Qt::KeyboardModifiers umschalt,
                         std::int32_t x, std::int32_t y);
  void img_grafMouseUp(QObject* sender, Qt::MouseButton taste, Qt::MouseButtons gehalten,
                       Qt::KeyboardModifiers umschalt, std::int32_t x, std::int32_t y);
  void zeichnung_zeichnen();
  void tab_merovalquintChange(QObject* sender);
  // Writes the figures to the project's drawing file; a file that could
  // not be read is replaced only when the user agrees. Returns whether it
  // was written.
  bool zeichnung_speichern();
  // Replaces the figures by those of the project's drawing file, when there
  // is one; a file that cannot be read raises and changes nothing.
  void zeichnung_laden();
  // The same, with a failure shown as "Laden Zeichnung" shows it.
  void zeichnung_laden_gemeldet();
  // Another festivity: no figures and a white surface.
  void zeichnung_leeren();
  // Asks to save figures not yet saved before the festivity changes;
  // returns whether it may change.
  bool zeichnung_vor_festwechsel_sichern();
  void act_saveExecute(QObject* sender);
  void act_savepictureExecute(QObject* sender);
  void act_loadimageExecute(QObject* sender);
  // The figures in drawing order: drawing appends, loading replaces.
  std::vector<zeichnen::Zeichnungselement> zeichnung;
  // Whether the figures are saved, and which drawing files could not be
  // read and so must not be replaced unasked.
  zeichnen::Zeichnungsstand zeichnung_stand;
  // --- end drawing ---

  // --- Options (work in options/) ---
  // Opens the options window for the open project's options file.
  void act_optionExecute(QObject* sender);
  // Opens the options window without a file.
  void mnu_optionenClick(QObject* sender);
  // --- end options ---

  // --- Help and about box (work in app/Hilfe.cpp) ---
  // How the help viewer is started, in the shape of the shell's record for
  // starting a program: which program, with which parameters, in which
  // folder, on behalf of which window.
  struct Start_info {
    std::uint32_t groesse = 0;  // the record's size once it is prepared
    std::uint32_t maske = 0;
    WId besitzer = 0;
    QString verb;
    QString datei;
    QString parameter;
    QString verzeichnis;  // empty: the program's current folder
    std::int32_t anzeige = 0;
  };
  // The application's help hook: closes an open help window and starts the
  // viewer at the context number `Data`. `Command` is not examined.
  bool ApplicationHelp(std::uint16_t Command, std::int32_t Data, bool& CallHelp);
  void act_helpExecute(QObject* sender);
  void act_infoExecute(QObject* sender);
  void rib_merovalquintHelpButtonClick(QObject* sender);
  // FormCreate installs ApplicationHelp and prepares hilfe_info once the
  // registry could be read; otherwise a help request only says why no
  // help comes in this run.
  void hilfe_hook_installieren();
  void hilfe_ersatz_installieren();
  Start_info hilfe_info;
  // --- end help ---

  // Whether the help hook could be installed in this run (it is not when
  // the registry failed at creation).
  bool hilfe_hook_installiert() const { return hilfe_hook_installiert_; }

  // Components, in the order of the form.
  std::vector<QIcon> iml_stuhl;
  plattform::Statusleiste* stab_stuhl = nullptr;
  // The panels of stab_stuhl, left to right, in the order they are made.
  enum Statuspanel : int { restzeit_panel, sekunden_panel, zustand_panel, projekt_panel };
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
  zeichnen::Zeichenflaeche* img_graf = nullptr;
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
  void steuerelemente_binden();
  void geometrie_lesen();
  void erste_geometrie_einpassen();
  void geometrie_schreiben();
  QString projekt_dialog(const QString& zweck);
  // Makes `datei` the project, with no seat orders and no figures.
  void fest_wechseln(const QString& datei);

  // What the placement commands, "Personenliste...", "Startmatix" and
  // "Optionen..." need of the window.
  QString projekt() const override;
  QString basis() const override;
  void zustand_zeigen(const QString& zustand) override;
  void restzeit_zeigen(std::int32_t sekunden) override;
  std::vector<Sitzordnung>& sitzordnungen() override;
  void seite_anzeigen(const QString& datei) override;
  void seite_ohne_datei_anzeigen(const QString& html) override;
  std::vector<QAction*> waehrend_der_suche_gesperrt() override;
  std::vector<QAction*> waehrend_der_matrix_gesperrt() override;

  // What the drawing editor needs of the window.
  zeichnen::Zeichenflaeche& leinwand() override;
  std::int32_t stift_dicke() const override;
  void leinwand_leeren() override;
  std::vector<zeichnen::Zeichnungselement>& figuren() override;
  zeichnen::Zeichnungsstand& zeichnungsstand() override;
  QString zeichnungsbasis() const override;
  // The drag as the drawing members hold it.
  zeichnen::Zug zug() const override;
  void zug_setzen(const zeichnen::Zug& zug) override;
  QAction* aktion_namens(const char* name) override;

  // The actions a festivity enables.
  std::vector<QAction*> projekt_aktionen_;
  bool hilfe_hook_installiert_ = false;
  bool gezeigt_ = false;
};

// The main window while it exists.
extern Tmain_stuhl* main_stuhl;

}  // namespace merovalquint
