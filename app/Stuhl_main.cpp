/*
 * Builds the main window and runs its life cycle. The constructor registers the window, creates
 * the status bar, file dialog, ribbon, actions and sheets in a fixed order, binds the handlers,
 * then runs FormCreate. The first showEvent runs FormShow once, which shows a preset project,
 * enables its actions and removes the splash; closeEvent lets FormClose decide whether to close.
 * Actions come from the subsystems' tables through Aktionsbau and are then assigned to the act_
 * members by name.
 */
#include "Stuhl_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "Aktionsbau.h"
#include "Ansi.h"
#include "Anwendung.h"
#include "Befehl_aktionen.h"
#include "Bilder.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Meldung.h"
#include "Optionen_aktionen.h"
#include "Personen_aktionen.h"
#include "Ribbon.h"
#include "Splashtisch_frm.h"
#include "Statusleiste.h"
#include "Stuhl_aktionen.h"
#include "Uebersetzung.h"
#include "Webbrowser.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_aktionen.h"

namespace merovalquint {

// Set by the constructor; cleared only by the destructor of the window it still names.
Tmain_stuhl* main_stuhl = nullptr;

Tmain_stuhl::Tmain_stuhl(QWidget* owner) : QMainWindow(owner) {
  main_stuhl = this;
  plattform::hauptfenster_setzen(this);
  komponenten_erstellen();
  // FormCreate runs after the components exist, because reading the geometry uses the built
  // window's frameGeometry and minimumSizeHint.
  FormCreate(this);
}

Tmain_stuhl::~Tmain_stuhl() {
  plattform::hauptfenster_entfernen(this);
  // A window that is no longer main_stuhl leaves both the pointer and the exception hook to the
  // current one.
  if (main_stuhl != this) return;
  main_stuhl = nullptr;
  // The hook refers to this window; it must not outlive it.
  if (auto* anwendung = plattform::Anwendung::instanz()) anwendung->ausnahme_hook_setzen(nullptr);
}

void Tmain_stuhl::komponenten_erstellen() {
  setObjectName(QStringLiteral("main_stuhl"));
  setWindowTitle(QStringLiteral("Merovalquint"));
  setWindowIcon(programm_symbol());
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  plattform::hilfe_kontext_setzen(this, hilfe::hauptfenster);
  // Position i holds stuhl_symbol(i); Aktionsbau receives this list.
  for (int i = 0; i < anzahl_stuhl_symbole; ++i) iml_stuhl.push_back(stuhl_symbol(i));

  statusleiste_erstellen();
  dialog_erstellen();
  act_stuhl = new QObject(this);
  act_stuhl->setObjectName(QStringLiteral("act_stuhl"));
  ribbon_erstellen();
  // Needs act_stuhl, the ribbon's groups and iml_stuhl, so it comes after all three.
  aktionen_erstellen();
  seiten_erstellen();

  auto* mitte = new QWidget(this);
  auto* layout = new QVBoxLayout(mitte);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(rib_merovalquint);
  layout->addWidget(tab_merovalquint, 1);
  setCentralWidget(mitte);
  // The default size; FormCreate then applies the stored geometry or fits this size to the screen.
  resize(890, 803);
  // Last, because it connects to img_graf, tab_merovalquint and rib_merovalquint, which must
  // already exist.
  handler_binden();
}

void Tmain_stuhl::statusleiste_erstellen() {
  stab_stuhl = new plattform::Statusleiste(this);
  stab_stuhl->setObjectName(QStringLiteral("stab_stuhl"));
  // In the order of Statuspanel.
  stab_stuhl->panel_hinzufuegen(QStringLiteral("000000"), 80);
  stab_stuhl->panel_hinzufuegen(QStringLiteral("Sekunden"), 80);
  stab_stuhl->panel_hinzufuegen(QStringLiteral("Start"), 100);
  // This shortenable panel is projekt_panel (index 3), which projekt_anzeigen fills; adding a
  // panel above it would shift every Statuspanel index.
  stab_stuhl->panel_hinzufuegen(QString(), 500, plattform::Statusleiste::Art::kuerzbar);
  setStatusBar(stab_stuhl);
}

void Tmain_stuhl::dialog_erstellen() {
  dlg_open = new QFileDialog(this);
  dlg_open->setObjectName(QStringLiteral("dlg_open"));
  dlg_open->setOption(QFileDialog::DontUseNativeDialog);
  dlg_open->setAcceptMode(QFileDialog::AcceptOpen);
  dlg_open->setFileMode(QFileDialog::AnyFile);  // neither file nor folder must exist
  dlg_open->setNameFilter(QStringLiteral("Projektdatei (*.pro)"));
  dlg_open->setSizeGripEnabled(true);
  plattform::dateiliste_deutsch(*dlg_open);
  plattform::hilfe_kontext_setzen(dlg_open, hilfe::kein);
}

namespace {

// The window's members for the actions, in the action list's order.
struct Mitglied {
  const char* name;
  QAction* Tmain_stuhl::*zeiger;
};
// Seventeen members, whose order abschliessen receives as the action list's order; a member not
// listed here stays nullptr.
constexpr Mitglied aktion_mitglieder[] = {
    {"act_new", &Tmain_stuhl::act_new},
    {"act_open", &Tmain_stuhl::act_open},
    {"act_optione", &Tmain_stuhl::act_optione},
    {"act_save", &Tmain_stuhl::act_save},
    {"act_personen", &Tmain_stuhl::act_personen},
    {"act_info", &Tmain_stuhl::act_info},
    {"act_help", &Tmain_stuhl::act_help},
    {"act_matix", &Tmain_stuhl::act_matix},
    {"act_ende", &Tmain_stuhl::act_ende},
    {"act_schutel", &Tmain_stuhl::act_schutel},
    {"act_mitte", &Tmain_stuhl::act_mitte},
    {"act_Sitz", &Tmain_stuhl::act_Sitz},
    {"act_rechteck", &Tmain_stuhl::act_rechteck},
    {"act_kreis", &Tmain_stuhl::act_kreis},
    {"act_linie", &Tmain_stuhl::act_linie},
    {"act_savepicture", &Tmain_stuhl::act_savepicture},
    {"act_loadimage", &Tmain_stuhl::act_loadimage},
};

}  // namespace

// The tables in the order their rows fill the ribbon groups they share and
// the sections of the application menu.
void Tmain_stuhl::aktionen_erstellen() {
  Aktionsbau bau(*act_stuhl, *this, iml_stuhl, *rib_merovalquint);
  bau.tabelle(stuhl_aktionen(), *this);
  bau.tabelle(personen::aktionen(), *this);
  bau.tabelle(befehl::aktionen(), *this);
  bau.tabelle(optionen::aktionen(), *this);
  bau.tabelle(zeichnen::aktionen(), *this);

  std::vector<const char*> reihenfolge;
  for (const Mitglied& m : aktion_mitglieder) reihenfolge.push_back(m.name);
  bau.abschliessen(reihenfolge);
  // Members are assigned only after abschliessen, each from the action of its row name.
  for (const Mitglied& m : aktion_mitglieder) this->*m.zeiger = bau.aktion(m.name);
  // Kept so that aktionen_freigeben can enable exactly these once a festivity is shown.
  projekt_aktionen_ = bau.mit_projekt();
  // Selects the tool for figur_art's start value of 1, once every action exists.
  zeichnen::werkzeug_waehlen(*this, figur_art);
}

// Pages, groups and the bars, without commands: the tables fill them.
void Tmain_stuhl::ribbon_erstellen() {
  using plattform::Ribbon;
  rib_merovalquint = new Ribbon(this);
  rib_merovalquint->setObjectName(QStringLiteral("rib_merovalquint"));
  rib_merovalquint->caption_setzen(QStringLiteral("Merovalquint"));
  rib_merovalquint->hilfe_kontext_setzen(hilfe::hauptfenster);

  rib_projekt =
      rib_merovalquint->seite_hinzufuegen(QStringLiteral("Fest"), QStringLiteral("rib_projekt"),
                                          QStringLiteral("Fest"), hilfe::hauptfenster);
  rib_daten = rib_projekt->gruppe_hinzufuegen(QStringLiteral("rib_daten"), QStringLiteral("Daten"));

  rib_bearbeiten = rib_merovalquint->seite_hinzufuegen(
      QStringLiteral("Bearbeiten"), QStringLiteral("rib_bearbeiten"), QStringLiteral("Bearbeiten"),
      hilfe::hauptfenster);
  rib_platz =
      rib_bearbeiten->gruppe_hinzufuegen(QStringLiteral("rib_platz"), QStringLiteral("Platzieren"));
  rib_extra =
      rib_bearbeiten->gruppe_hinzufuegen(QStringLiteral("rib_extra"), QStringLiteral("Extras"));

  // The tab "Graf" shows the page object rib_hilfe and the tab "Hilfe" the
  // page object rib_graf: code that selects a page names the object.
  rib_hilfe =
      rib_merovalquint->seite_hinzufuegen(QStringLiteral("Graf"), QStringLiteral("rib_hilfe"),
                                          QStringLiteral("Hilfe"), hilfe::hauptfenster);
  rib_paint =
      rib_hilfe->gruppe_hinzufuegen(QStringLiteral("rib_paint"), QStringLiteral("Zeichnen"));
  rib_stift = rib_hilfe->gruppe_hinzufuegen(QStringLiteral("rib_stift"), QStringLiteral("Stift"));
  // Made without a parent; steuerelement_hinzufuegen places it in the Stift group.
  ribs_dicke = new QSpinBox;
  ribs_dicke->setObjectName(QStringLiteral("ribs_dicke"));
  ribs_dicke->setRange(1, 8);
  ribs_dicke->setValue(1);
  // Stays disabled until aktionen_freigeben enables it along with the festivity's actions.
  ribs_dicke->setEnabled(false);
  ribs_dicke->setFixedWidth(110);
  rib_stift->steuerelement_hinzufuegen(QStringLiteral("&Dicke"), ribs_dicke, 150);
  rib_speichern =
      rib_hilfe->gruppe_hinzufuegen(QStringLiteral("rib_speichern"), QStringLiteral("Datei"));

  rib_graf = rib_merovalquint->seite_hinzufuegen(
      QStringLiteral("Hilfe"), QStringLiteral("rib_graf"), QStringLiteral("Graf"), hilfe::kein);
  rib_help = rib_graf->gruppe_hinzufuegen(QStringLiteral("rib_help"), QStringLiteral("Hilfe"));

  RibbonApplicationMenuBar1 = rib_merovalquint->anwendungsmenue();
  RibbonApplicationMenuBar1->setObjectName(QStringLiteral("RibbonApplicationMenuBar1"));
  RibbonApplicationMenuBar1->symbol_setzen(anwendungsmenue_symbol());
  RibbonApplicationMenuBar1->hilfe_kontext_setzen(hilfe::hauptfenster);

  RibbonQuickAccessToolbar1 = rib_merovalquint->schnellzugriff();
  RibbonQuickAccessToolbar1->setObjectName(QStringLiteral("RibbonQuickAccessToolbar1"));
  RibbonQuickAccessToolbar1->hinweis_setzen(QStringLiteral("Programm Menü"));
  RibbonQuickAccessToolbar1->hilfe_kontext_setzen(hilfe::hauptfenster);

  // Starts on the Fest page; FormShow switches to Bearbeiten when a project is preset.
  rib_merovalquint->aktive_seite_setzen(rib_projekt);
}

void Tmain_stuhl::seiten_erstellen() {
  tab_merovalquint = new QTabWidget(this);
  tab_merovalquint->setObjectName(QStringLiteral("tab_merovalquint"));

  tabs_res = new QWidget;
  tabs_res->setObjectName(QStringLiteral("tabs_res"));
  auto* res_layout = new QVBoxLayout(tabs_res);
  res_layout->setContentsMargins(0, 0, 0, 0);
  wbb_Tisch = new plattform::Webbrowser(tabs_res);
  wbb_Tisch->setObjectName(QStringLiteral("wbb_Tisch"));
  res_layout->addWidget(wbb_Tisch);
  // Index 0, the sheet FormShow selects.
  tab_merovalquint->addTab(tabs_res, QStringLiteral("Resultat"));

  tabs_graf = new QWidget;
  tabs_graf->setObjectName(QStringLiteral("tabs_graf"));
  auto* graf_layout = new QVBoxLayout(tabs_graf);
  graf_layout->setContentsMargins(0, 0, 0, 0);
  img_graf = new zeichnen::Zeichenflaeche(tabs_graf);
  img_graf->setObjectName(QStringLiteral("img_graf"));
  img_graf->setToolTip(QStringLiteral("Grafisch"));
  img_graf->setProperty("langer_hinweis", QStringLiteral("Grafischeoberfläche"));
  graf_layout->addWidget(img_graf);
  // Index 1.
  tab_merovalquint->addTab(tabs_graf, QStringLiteral("Graf"));
}

void Tmain_stuhl::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // showEvent comes on every showing, so gezeigt_ limits FormShow and the engine start to the
  // first one.
  if (gezeigt_) return;
  gezeigt_ = true;
  plattform::geschuetzt_ausfuehren([this] { FormShow(this); });
  // Once the window is up, so that neither its first showing nor the
  // first result page waits for the engine.
  wbb_Tisch->bald_starten();
}

void Tmain_stuhl::closeEvent(QCloseEvent* ereignis) {
  // FormClose takes the flag by reference and can clear it to keep the window open.
  bool schliessen = true;
  plattform::geschuetzt_ausfuehren([&] { FormClose(this, schliessen); });
  if (schliessen) {
    // Only a close that is accepted reports the main window as closing.
    plattform::hauptfenster_schliesst(this);
    ereignis->accept();
  } else {
    ereignis->ignore();
  }
}

void Tmain_stuhl::FormShow(QObject*) {
  // A project set by projekt_setzen before the first showing is displayed, its actions are enabled
  // and the Bearbeiten page comes forward.
  if (!projekt_datei.isEmpty()) {
    projekt_anzeigen();
    aktionen_freigeben();
    rib_merovalquint->aktive_seite_setzen(rib_bearbeiten);
  }
  {
    // Selecting the sheet from code is not the user's change.
    const QSignalBlocker still(tab_merovalquint);
    tab_merovalquint->setCurrentIndex(0);
  }
  if (frm_splshtisch) {
    // Holds the splash for two seconds once the main window is first shown, then deletes it and
    // clears the pointer.
    QThread::msleep(2000);
    delete frm_splshtisch;
    frm_splshtisch = nullptr;
  }
  // Once the splash has gone, so that a message about the drawing is seen.
  if (!projekt_datei.isEmpty()) zeichnung_laden_gemeldet();
}

void Tmain_stuhl::ApplicationException(QObject*, const std::exception& fehler) {
  // The exception's own text comes first, followed by a fixed German sentence.
  plattform::fehler_melden(QString::fromUtf8(fehler.what()) +
                           QStringLiteral(". Es ist ein Applicationsfehler aufgetreten."));
}

void Tmain_stuhl::act_endeExecute(QObject*) { close(); }

void Tmain_stuhl::projekt_setzen(QString pfad) { projekt_datei = std::move(pfad); }

void Tmain_stuhl::projekt_anzeigen() {
  // The project path goes to projekt_panel with the prefix "XML ".
  stab_stuhl->panel_setzen(projekt_panel,
                           QStringLiteral("XML ") + plattform::ueber_ansi(projekt_datei));
}

void Tmain_stuhl::aktionen_freigeben() {
  // Only enables; nothing here disables these actions again, so a repeated call changes nothing.
  for (QAction* a : projekt_aktionen_) a->setEnabled(true);
  ribs_dicke->setEnabled(true);
}

}  // namespace merovalquint
