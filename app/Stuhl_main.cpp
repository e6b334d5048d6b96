#include "Stuhl_main.h"

#include <QAction>
#include <QActionGroup>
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

#include "Ansi.h"
#include "Anwendung.h"
#include "Bilder.h"
#include "Hauptfenster.h"
#include "Hilfe_taste.h"
#include "Hilfeprojekt.h"
#include "Meldung.h"
#include "Ribbon.h"
#include "Splashtisch_frm.h"
#include "Statusleiste.h"
#include "Uebersetzung.h"
#include "Webbrowser.h"
#include "Zeichenflaeche.h"

namespace merovalquint {

Tmain_stuhl* main_stuhl = nullptr;

namespace {

// A hint "short|long" shows its short part as tooltip; the long part is
// kept for whoever shows long hints.
void hinweis_setzen(QAction* aktion, const QString& hinweis) {
  const auto teile = hinweis.split(QLatin1Char('|'));
  aktion->setToolTip(teile.front());
  aktion->setProperty("langer_hinweis", teile.back());
}

}  // namespace

Tmain_stuhl::Tmain_stuhl(QWidget* owner) : QMainWindow(owner) {
  main_stuhl = this;
  plattform::hauptfenster_setzen(this);
  komponenten_erstellen();
  FormCreate(this);
}

Tmain_stuhl::~Tmain_stuhl() {
  plattform::hauptfenster_entfernen(this);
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
  for (int i = 0; i < anzahl_stuhl_symbole; ++i) iml_stuhl.push_back(stuhl_symbol(i));

  statusleiste_erstellen();
  dialog_erstellen();
  aktionen_erstellen();
  ribbon_erstellen();
  seiten_erstellen();

  auto* mitte = new QWidget(this);
  auto* layout = new QVBoxLayout(mitte);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(rib_merovalquint);
  layout->addWidget(tab_merovalquint, 1);
  setCentralWidget(mitte);
  resize(890, 803);
  handler_binden();
}

void Tmain_stuhl::statusleiste_erstellen() {
  stab_stuhl = new plattform::Statusleiste(this);
  stab_stuhl->setObjectName(QStringLiteral("stab_stuhl"));
  // In the order of Statuspanel.
  stab_stuhl->panel_hinzufuegen(QStringLiteral("000000"), 80);
  stab_stuhl->panel_hinzufuegen(QStringLiteral("Sekunden"), 80);
  stab_stuhl->panel_hinzufuegen(QStringLiteral("Start"), 100);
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

void Tmain_stuhl::aktionen_erstellen() {
  act_stuhl = new QObject(this);
  act_stuhl->setObjectName(QStringLiteral("act_stuhl"));
  struct Eintrag {
    QAction** ziel;
    const char* name;
    const char* kategorie;
    const char* caption;
    const char* hinweis;
    int bild;
    int kontext;
    bool an;
  };
  const Eintrag eintraege[] = {
      {&act_new, "act_new", "Projekt", "Neues Fest", "Neues Fest anlegen", 0, hilfe::kein, true},
      {&act_open, "act_open", "Projekt", "&Fest öffnen", "Bestehendes Fest öffnen", 1, hilfe::kein,
       true},
      {&act_optione, "act_optione", "Extras", "Optionen...", "Programmeinstellungen", 4,
       hilfe::kein, false},
      {&act_save, "act_save", "Projekt", "Fest &speichern", "Daten zum Fest speichern", 2,
       hilfe::kein, false},
      {&act_personen, "act_personen", "Extras", "Personenliste...", "PersonenVerwaltung aufrufen",
       5, hilfe::kein, false},
      {&act_info, "act_info", "Hilfe", "Über Merovalquint...", "Informationen zum Programm", 3,
       hilfe::kein, true},
      {&act_help, "act_help", "Hilfe", "Hilfe", "Hilfe zum Programm", 6, hilfe::kein, true},
      {&act_matix, "act_matix", "Platzieren", "Startmatix", "Startmatrix erstellen", 13,
       hilfe::startmatrix, false},
      {&act_ende, "act_ende", "Projekt", "Merovalquint Beenden", "Programm beenden", 8,
       hilfe::hauptfenster, true},
      {&act_schutel, "act_schutel", "Platzieren", "Schütteln...",
       "Platzieren durch vertauschen von Gästen", 16, hilfe::schuetteln, false},
      {&act_mitte, "act_mitte", "Platzieren", "Platzieren...", "Platzieren von der Mitte aus", 15,
       hilfe::platzieren, false},
      {&act_Sitz, "act_Sitz", "Platzieren", "Setzen...", "Platzieren von links nach rechts", 14,
       hilfe::setzen, false},
  };
  for (const auto& e : eintraege) {
    auto* aktion = new QAction(QString::fromUtf8(e.caption), act_stuhl);
    aktion->setObjectName(QString::fromLatin1(e.name));
    aktion->setProperty("kategorie", QString::fromUtf8(e.kategorie));
    aktion->setIcon(iml_stuhl.at(static_cast<std::size_t>(e.bild)));
    aktion->setProperty("bild_index", e.bild);
    hinweis_setzen(aktion, QString::fromUtf8(e.hinweis));
    plattform::hilfe_kontext_setzen(aktion, e.kontext);
    aktion->setEnabled(e.an);
    addAction(aktion);
    *e.ziel = aktion;
  }
  zeichnungsaktionen_erstellen();
}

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
  rib_daten->element_hinzufuegen(act_new, QStringLiteral("&Neues Fest"));
  rib_daten->element_hinzufuegen(act_open, act_open->text());
  rib_daten->element_hinzufuegen(act_save, act_save->text());

  rib_bearbeiten = rib_merovalquint->seite_hinzufuegen(
      QStringLiteral("Bearbeiten"), QStringLiteral("rib_bearbeiten"), QStringLiteral("Bearbeiten"),
      hilfe::hauptfenster);
  rib_platz =
      rib_bearbeiten->gruppe_hinzufuegen(QStringLiteral("rib_platz"), QStringLiteral("Platzieren"));
  rib_platz->element_hinzufuegen(act_schutel, QStringLiteral("&Schütteln..."));
  rib_platz->element_hinzufuegen(act_mitte, QStringLiteral("&Platzieren..."));
  rib_platz->element_hinzufuegen(act_Sitz, QStringLiteral("S&etzen..."));
  rib_extra =
      rib_bearbeiten->gruppe_hinzufuegen(QStringLiteral("rib_extra"), QStringLiteral("Extras"));
  rib_extra->element_hinzufuegen(act_personen, QStringLiteral("&Personenliste..."));
  rib_extra->element_hinzufuegen(act_matix, QStringLiteral("&Startmatix"));
  rib_extra->element_hinzufuegen(act_optione, QStringLiteral("&Optionen..."));

  // The tab "Graf" shows the page object rib_hilfe and the tab "Hilfe" the
  // page object rib_graf: code that selects a page names the object.
  rib_hilfe =
      rib_merovalquint->seite_hinzufuegen(QStringLiteral("Graf"), QStringLiteral("rib_hilfe"),
                                          QStringLiteral("Hilfe"), hilfe::hauptfenster);
  rib_paint =
      rib_hilfe->gruppe_hinzufuegen(QStringLiteral("rib_paint"), QStringLiteral("Zeichnen"));
  zeichnungsaktionen_einordnen(rib_paint);
  rib_stift = rib_hilfe->gruppe_hinzufuegen(QStringLiteral("rib_stift"), QStringLiteral("Stift"));
  ribs_dicke = new QSpinBox;
  ribs_dicke->setObjectName(QStringLiteral("ribs_dicke"));
  ribs_dicke->setRange(1, 8);
  ribs_dicke->setValue(1);
  ribs_dicke->setEnabled(false);
  ribs_dicke->setFixedWidth(110);
  rib_stift->steuerelement_hinzufuegen(QStringLiteral("&Dicke"), ribs_dicke, 150);
  rib_speichern =
      rib_hilfe->gruppe_hinzufuegen(QStringLiteral("rib_speichern"), QStringLiteral("Datei"));
  zeichnungsaktionen_einordnen(rib_speichern);

  rib_graf = rib_merovalquint->seite_hinzufuegen(
      QStringLiteral("Hilfe"), QStringLiteral("rib_graf"), QStringLiteral("Graf"), hilfe::kein);
  rib_help = rib_graf->gruppe_hinzufuegen(QStringLiteral("rib_help"), QStringLiteral("Hilfe"));
  rib_help->element_hinzufuegen(act_help, QStringLiteral("&Hilfe"));
  rib_help->element_hinzufuegen(act_info, QStringLiteral("Ü&ber Merovalquint..."));

  RibbonApplicationMenuBar1 = rib_merovalquint->anwendungsmenue();
  RibbonApplicationMenuBar1->setObjectName(QStringLiteral("RibbonApplicationMenuBar1"));
  RibbonApplicationMenuBar1->symbol_setzen(anwendungsmenue_symbol());
  RibbonApplicationMenuBar1->hilfe_kontext_setzen(hilfe::hauptfenster);
  RibbonApplicationMenuBar1->eintrag_hinzufuegen(act_personen, QStringLiteral("&Personenliste..."));
  RibbonApplicationMenuBar1->eintrag_hinzufuegen(act_matix, QStringLiteral("&Startmatix"));
  RibbonApplicationMenuBar1->trenner_hinzufuegen();
  RibbonApplicationMenuBar1->eintrag_hinzufuegen(act_schutel, QStringLiteral("S&chütteln..."));
  RibbonApplicationMenuBar1->eintrag_hinzufuegen(act_mitte, QStringLiteral("P&latzieren..."));
  RibbonApplicationMenuBar1->eintrag_hinzufuegen(act_Sitz, QStringLiteral("S&etzen..."));
  RibbonApplicationMenuBar1->option_setzen(act_ende, QStringLiteral("Merovalquint Beenden"),
                                           QStringLiteral("Programm beenden"));

  RibbonQuickAccessToolbar1 = rib_merovalquint->schnellzugriff();
  RibbonQuickAccessToolbar1->setObjectName(QStringLiteral("RibbonQuickAccessToolbar1"));
  RibbonQuickAccessToolbar1->hinweis_setzen(QStringLiteral("Programm Menü"));
  RibbonQuickAccessToolbar1->hilfe_kontext_setzen(hilfe::hauptfenster);
  for (QAction* a : {act_schutel, act_mitte, act_Sitz})
    RibbonQuickAccessToolbar1->aktion_hinzufuegen(a);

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
  tab_merovalquint->addTab(tabs_res, QStringLiteral("Resultat"));

  tabs_graf = new QWidget;
  tabs_graf->setObjectName(QStringLiteral("tabs_graf"));
  auto* graf_layout = new QVBoxLayout(tabs_graf);
  graf_layout->setContentsMargins(0, 0, 0, 0);
  img_graf = new Zeichenflaeche(tabs_graf);
  img_graf->setObjectName(QStringLiteral("img_graf"));
  img_graf->setToolTip(QStringLiteral("Grafisch"));
  img_graf->setProperty("langer_hinweis", QStringLiteral("Grafischeoberfläche"));
  graf_layout->addWidget(img_graf);
  tab_merovalquint->addTab(tabs_graf, QStringLiteral("Graf"));
}

void Tmain_stuhl::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  if (gezeigt_) return;
  gezeigt_ = true;
  plattform::geschuetzt_ausfuehren([this] { FormShow(this); });
  // Once the window is up, so that neither its first showing nor the
  // first result page waits for the engine.
  wbb_Tisch->bald_starten();
}

void Tmain_stuhl::closeEvent(QCloseEvent* ereignis) {
  bool schliessen = true;
  plattform::geschuetzt_ausfuehren([&] { FormClose(this, schliessen); });
  if (schliessen) {
    plattform::hauptfenster_schliesst(this);
    ereignis->accept();
  } else {
    ereignis->ignore();
  }
}

void Tmain_stuhl::FormShow(QObject*) {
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
    QThread::msleep(2000);
    delete frm_splshtisch;
    frm_splshtisch = nullptr;
  }
  // Once the splash has gone, so that a message about the drawing is seen.
  if (!projekt_datei.isEmpty()) zeichnung_laden_gemeldet();
}

void Tmain_stuhl::ApplicationException(QObject*, const std::exception& fehler) {
  plattform::fehler_melden(QString::fromUtf8(fehler.what()) +
                           QStringLiteral(". Es ist ein Applicationsfehler aufgetreten."));
}

void Tmain_stuhl::act_endeExecute(QObject*) { close(); }

void Tmain_stuhl::projekt_setzen(QString pfad) { projekt_datei = std::move(pfad); }

void Tmain_stuhl::projekt_anzeigen() {
  stab_stuhl->panel_setzen(projekt_panel,
                           QStringLiteral("XML ") + plattform::ueber_ansi(projekt_datei));
}

void Tmain_stuhl::aktionen_freigeben() {
  for (QAction* a : {act_personen, act_save, act_matix, act_Sitz, act_schutel, act_mitte,
                     act_rechteck, act_kreis, act_linie}) {
    a->setEnabled(true);
  }
  ribs_dicke->setEnabled(true);
}

}  // namespace merovalquint
