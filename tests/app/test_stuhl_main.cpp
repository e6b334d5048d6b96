// The main window: start with and without a project, enabled states,
// status panels, window geometry in the registry, the project commands and
// the error report. Real windows and message boxes, driven by the test.
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>

#include "Anwendung.h"
#include "Kommandozeile.h"
#include "Modal.h"
#include "Registry.h"
#include "Ribbon.h"
#include "Ribbon_intern.h"
#include "Speicherstoerung.h"
#include "Splashtisch_frm.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"

using namespace merovalquint;
using test::Eigene_konfiguration;
using test::eintippen_und_bestaetigen;
using test::Gelesene_box;
using test::Modal;

namespace {

// Registry key under which the window keeps its outer geometry as the four integers "top", "left",
// "height" and "width"; every geometry test reads or writes through this one key.
const QString schluessel = Tmain_stuhl::geometrie_schluessel;

// Collects the names of the enabled, named actions below act_stuhl, plus "ribs_dicke" when the
// line-width spin box is enabled. findChildren searches recursively, so actions in nested objects
// such as an action group count too. Sorting makes the result independent of creation order, so
// tests compare it against a sortiert() list.
QStringList aktive(const Tmain_stuhl& f) {
  QStringList namen;
  for (QAction* a : f.act_stuhl->findChildren<QAction*>())
    if (a->isEnabled() && !a->objectName().isEmpty()) namen << a->objectName();
  if (f.ribs_dicke->isEnabled()) namen << QStringLiteral("ribs_dicke");
  namen.sort();
  return namen;
}

// Commands that stay usable with no project loaded: file, help and drawing-file actions.
// startMitProjekt checks the full set by adding the project commands to this list.
const QStringList ohne_projekt = {"act_help", "act_info", "act_loadimage",  "act_new",
                                  "act_open", "act_ende", "act_savepicture"};

// The action a ribbon item, quick access button or menu option stands for.
QString aktion_von(QToolButton* knopf) {
  // qobject_cast yields null for a plain QToolButton, and an element may carry no action; both
  // cases give "?", so a wrong button fails the comparison instead of crashing.
  auto* element = qobject_cast<plattform::Ribbon_element*>(knopf);
  return element && element->aktion() ? element->aktion()->objectName() : QStringLiteral("?");
}

// Takes the list by value, so literal expected lists can be sorted in place without a named copy.
QStringList sortiert(QStringList l) {
  l.sort();
  return l;
}

// Answers the project dialog with `pfad` (or cancels with an empty one)
// and remembers the dialog's title.
QPointer<QTimer> dialog_beantworten(const std::shared_ptr<QString>& titel, const QString& pfad) {
  // The title is stored before anything else, so a cancelled dialog still reports which dialog
  // opened. The shared_ptr keeps the string alive after the caller's frame has moved on to the
  // checks.
  return Modal::beim_naechsten([titel, pfad](QWidget* fenster) {
    auto* dialog = qobject_cast<QFileDialog*>(fenster);
    *titel = fenster->windowTitle();
    // Anything that is not a QFileDialog, or an empty path, is closed so the modal loop returns
    // and the command sees a cancel.
    if (!dialog || pfad.isEmpty()) {
      fenster->close();
      return;
    }
    eintippen_und_bestaetigen(dialog, pfad);
  });
}

}  // namespace

// Each private slot is one test case, run by QTest in declaration order; a slot ending in _data
// supplies its rows. Each test constructs Eigene_konfiguration before any window, so every
// registry read and write of the window happens while that object is in scope.
class Test_stuhl_main : public QObject {
  Q_OBJECT

 private slots:
  void startOhneProjekt() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    // Without a project only the commands in ohne_projekt are enabled, and the spin box is not.
    QCOMPARE(aktive(f), sortiert(ohne_projekt));
    // Four panels in order: countdown "000000", unit "Sekunden", state "Start", and an empty
    // project path. The widths are 80, 80, 100 and 500.
    QCOMPARE(f.stab_stuhl->panel_anzahl(), 4);
    const QStringList texte = {"000000", "Sekunden", "Start", ""};
    const QList<int> breiten = {80, 80, 100, 500};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(f.stab_stuhl->panel_text(i), texte[i]);
      QCOMPARE(f.stab_stuhl->panel_breite(i), breiten[i]);
    }
    QCOMPARE(f.rib_merovalquint->aktive_seite(), f.rib_projekt);
    QCOMPARE(f.tab_merovalquint->currentIndex(), 0);
    QVERIFY(f.act_rechteck->isChecked());
    // The help hook is installed only after the geometry was read without error; geometrieFehler
    // checks the opposite case.
    QVERIFY(f.hilfe_hook_installiert());
    // The key exists right after start, before any close; geometrieErsterLaufOhneSchliessen relies
    // on this.
    QVERIFY(plattform::Registry().schluessel_existiert(schluessel));
  }

  // However narrow the window is made, the status bar shows the countdown,
  // "Sekunden" and the state in full, and only the project path gives way,
  // shortened in the middle with its whole text as the tooltip; the
  // ribbon's group captions never overlap.
  void schmalesFenster_data() {
    // Two font sizes times four widths give eight rows, named like "300 px, 14 pt".
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("punkt");
    for (const int punkt : {8, 14}) {
      for (const int breite : {890, 600, 510, 300}) {
        QTest::addRow("%d px, %d pt", breite, punkt) << breite << punkt;
      }
    }
  }
  void schmalesFenster() {
    QFETCH(int, breite);
    QFETCH(int, punkt);
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    QFont schrift = f.font();
    schrift.setPointSize(punkt);
    f.setFont(schrift);
    const QString projekt =
        QStringLiteral("/home/fest/Feste im Sommer/Hochzeit von Anna und Bernd/Gäste.pro");
    f.projekt_setzen(projekt);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The window may refuse to get narrower than its minimum, so only a width of at least `breite`
    // is required. processEvents lets the status bar and ribbon lay out again before measuring.
    f.resize(breite, f.height());
    QCoreApplication::processEvents();
    QVERIFY(f.width() >= breite);

    // The panels are the bar's direct child labels, in panel order; nested labels would spoil the
    // count of four.
    const auto panels = f.stab_stuhl->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(panels.size(), 4);
    for (const QLabel* panel : panels) {
      // Each label must end inside the bar, and its shown text must fit its contents rect in the
      // current font.
      QVERIFY(panel->geometry().right() < f.stab_stuhl->width());
      const int platz = panel->contentsRect().width();
      QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <= platz,
               qPrintable(panel->text()));
    }
    // The countdown, "Sekunden" and the state are never shortened: the shown text equals the
    // stored panel text.
    for (int i = 0; i < 3; ++i) QCOMPARE(panels[i]->text(), f.stab_stuhl->panel_text(i));
    const QLabel* pfad = panels[3];
    // panel_text keeps the full text even when the label shows a shortened one.
    QCOMPARE(f.stab_stuhl->panel_text(3), "XML " + projekt);
    // If shortened, the text keeps the "XML /" start and the ".pro" end, with U+2026 in the
    // middle, and the tooltip carries the whole text. If not shortened, the tooltip stays empty.
    if (pfad->text() != f.stab_stuhl->panel_text(3)) {
      QVERIFY(pfad->text().startsWith(QStringLiteral("XML /")));
      QVERIFY(pfad->text().contains(QChar(0x2026)));
      QVERIFY(pfad->text().endsWith(QStringLiteral(".pro")));
      QCOMPARE(pfad->toolTip(), "XML " + projekt);
    } else {
      QVERIFY(pfad->toolTip().isEmpty());
    }

    // Each page is made active and events are processed, so its groups are laid out at the current
    // width before they are measured.
    for (plattform::Ribbon_seite* seite : f.rib_merovalquint->seiten()) {
      f.rib_merovalquint->aktive_seite_setzen(seite);
      QCoreApplication::processEvents();
      // davor starts as a null QRect, and intersects() with a null rect is false, so the first
      // group always passes. After that only neighbouring groups are compared.
      QRect davor;
      for (const plattform::Ribbon_gruppe* gruppe : seite->gruppen()) {
        QVERIFY2(gruppe->width() >= gruppe->minimumSizeHint().width(),
                 qPrintable(gruppe->caption()));
        QVERIFY(!gruppe->geometry().intersects(davor));
        QVERIFY(gruppe->geometry().right() < seite->width());
        davor = gruppe->geometry();
      }
    }
  }

  void startMitProjekt() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    // The tab index is set to 1 on purpose: setting the project and showing the window must bring
    // it back to 0 and switch the ribbon to rib_bearbeiten.
    f.tab_merovalquint->setCurrentIndex(1);
    f.projekt_setzen(QStringLiteral("/home/fest/Sommer Fest.pro"));
    f.show();
    QCOMPARE(f.stab_stuhl->panel_text(3), QStringLiteral("XML /home/fest/Sommer Fest.pro"));
    QCOMPARE(aktive(f), sortiert(ohne_projekt + QStringList{"act_personen", "act_save", "act_matix",
                                                            "act_Sitz", "act_schutel", "act_mitte",
                                                            "act_rechteck", "act_kreis",
                                                            "act_linie", "ribs_dicke"}));
    // act_optione stays disabled even with a project, so it is not in the expected list.
    QVERIFY(!f.act_optione->isEnabled());
    QCOMPARE(f.rib_merovalquint->aktive_seite(), f.rib_bearbeiten);
    QCOMPARE(f.tab_merovalquint->currentIndex(), 0);
  }

  void aktionenFreigebenIstWiederholbar() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    // Calling this twice must give the same set. It must also keep the drawing tool the user
    // picked: act_linie stays checked after the second call.
    f.aktionen_freigeben();
    const auto einmal = aktive(f);
    f.act_linie->trigger();
    f.aktionen_freigeben();
    QCOMPARE(aktive(f), einmal);
    QVERIFY(!f.act_optione->isEnabled());
    QVERIFY(f.act_linie->isChecked());
  }

  void ribbonAufbau() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    auto* r = f.rib_merovalquint;
    QCOMPARE(r->tab_anzahl(), 4);
    const QStringList tabs = {"Fest", "Bearbeiten", "Graf", "Hilfe"};
    // The pages are listed in tab order, so index i pairs each page with tabs[i]. The group lists
    // below follow this same order.
    const QList<plattform::Ribbon_seite*> seiten = {f.rib_projekt, f.rib_bearbeiten, f.rib_hilfe,
                                                    f.rib_graf};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(r->tab_caption(i), tabs[i]);
      r->aktive_seite_setzen(seiten[i]);
      QCOMPARE(r->aktiver_tab(), i);
    }
    // Page captions are checked separately from the tab captions above.
    QCOMPARE(f.rib_hilfe->caption(), QStringLiteral("Hilfe"));
    QCOMPARE(f.rib_graf->caption(), QStringLiteral("Graf"));
    QCOMPARE(f.ribs_dicke->minimum(), 1);
    QCOMPARE(f.ribs_dicke->maximum(), 8);

    // Groups left to right, and each group's items in order: action,
    // caption with its accelerator, picture, and radio or large.
    const QStringList gruppen = {"rib_daten Daten",
                                 "|",
                                 "rib_platz Platzieren",
                                 "rib_extra Extras",
                                 "|",
                                 "rib_paint Zeichnen",
                                 "rib_stift Stift",
                                 "rib_speichern Datei",
                                 "|",
                                 "rib_help Hilfe"};
    QStringList gefunden;
    for (const plattform::Ribbon_seite* seite : seiten) {
      // A "|" marks each page boundary. None goes before the first page, which is why the expected
      // list starts with a group.
      if (!gefunden.isEmpty()) gefunden << QStringLiteral("|");
      for (const plattform::Ribbon_gruppe* g : seite->gruppen())
        gefunden << g->objectName() + ' ' + g->caption();
    }
    QCOMPARE(gefunden, gruppen);
    const QStringList elemente = {
        "rib_daten: act_new &Neues Fest 0",
        "rib_daten: act_open &Fest öffnen 1",
        "rib_daten: act_save Fest &speichern 2",
        "rib_platz: act_schutel &Schütteln... 16",
        "rib_platz: act_mitte &Platzieren... 15",
        "rib_platz: act_Sitz S&etzen... 14",
        "rib_extra: act_personen &Personenliste... 5",
        "rib_extra: act_matix &Startmatix 13",
        "rib_extra: act_optione &Optionen... 4",
        "rib_paint: act_rechteck &Rechteck 18 radio",
        "rib_paint: act_kreis &Kreis 17 radio",
        "rib_paint: act_linie &Linie 19 radio",
        "rib_speichern: act_loadimage &Laden Zeichnung 21",
        "rib_speichern: act_savepicture &Speichern Zeichnung 20",
        "rib_help: act_help &Hilfe 6",
        "rib_help: act_info Ü&ber Merovalquint... 3",
    };
    gefunden.clear();
    for (const plattform::Ribbon_seite* seite : seiten) {
      for (const plattform::Ribbon_gruppe* g : seite->gruppen()) {
        for (QToolButton* k : g->elemente()) {
          auto* element = qobject_cast<plattform::Ribbon_element*>(k);
          QVERIFY(element && element->aktion());
          const QAction* a = element->aktion();
          const int bild = a->property("bild_index").toInt();
          // Equal cacheKeys mean the button shows the very icon stored at bild_index in iml_stuhl,
          // not just a picture that looks the same.
          QCOMPARE(k->icon().cacheKey(), f.iml_stuhl.at(static_cast<std::size_t>(bild)).cacheKey());
          // Builds one line like "rib_paint: act_kreis &Kreis 17 radio". %5 is " radio" for radio
          // elements and empty otherwise.
          gefunden << QStringLiteral("%1: %2 %3 %4%5")
                          .arg(g->objectName(), a->objectName(), k->text())
                          .arg(bild)
                          .arg(element->art() == plattform::Ribbon_element::Art::radio
                                   ? QStringLiteral(" radio")
                                   : QString());
        }
      }
    }
    QCOMPARE(gefunden, elemente);
    // The pen group holds exactly one spin box, ribs_dicke.
    QCOMPARE(f.rib_stift->findChildren<QSpinBox*>(), QList<QSpinBox*>{f.ribs_dicke});

    // The application menu: persons, a separator, the placement commands,
    // and "Merovalquint Beenden" at its foot.
    auto* menue = f.RibbonApplicationMenuBar1;
    QStringList eintraege;
    const QList<QAction*> menue_aktionen = menue->menue()->actions();
    // The menu's last action is left out. The exit entry is checked through option_knopf below.
    for (QAction* e : menue_aktionen.mid(0, menue_aktionen.size() - 1)) {
      // quellaktion maps a menu entry back to the action it mirrors, and null gives "?". Menu
      // entries carry their own texts: "S&chütteln..." here against "&Schütteln..." on the ribbon.
      const QAction* quelle = menue->quellaktion(e);
      eintraege << (e->isSeparator()
                        ? QStringLiteral("---")
                        : (quelle ? quelle->objectName() : QStringLiteral("?")) + ' ' + e->text());
    }
    QCOMPARE(eintraege, (QStringList{"act_personen &Personenliste...", "act_matix &Startmatix",
                                     "---", "act_schutel S&chütteln...", "act_mitte P&latzieren...",
                                     "act_Sitz S&etzen..."}));
    QVERIFY(menue->option_knopf());
    QCOMPARE(aktion_von(menue->option_knopf()), QStringLiteral("act_ende"));
    QCOMPARE(menue->option_knopf()->text(), QStringLiteral("Merovalquint Beenden"));
    QCOMPARE(menue->option_knopf()->toolTip(), QStringLiteral("Programm beenden"));

    QStringList schnell;
    // The quick access bar holds the three placement commands, in this order.
    for (QToolButton* k : f.RibbonQuickAccessToolbar1->knoepfe()) schnell << aktion_von(k);
    QCOMPARE(schnell, (QStringList{"act_schutel", "act_mitte", "act_Sitz"}));
  }

  // The action list in its order, each action as the window's member of
  // its name, with category, caption, hint, picture and help context.
  void aktionsliste() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    // One row per action. hinweis is the tooltip, lang the "langer_hinweis" property (empty for
    // three drawing actions), bild an index into iml_stuhl, and kontext the help context, 0 where
    // none is set.
    struct Zeile {
      const char* name;
      const char* kategorie;
      const char* caption;
      const char* hinweis;
      const char* lang;
      int bild;
      int kontext;
    };
    const Zeile zeilen[] = {
        {"act_new", "Projekt", "Neues Fest", "Neues Fest anlegen", "Neues Fest anlegen", 0, 0},
        {"act_open", "Projekt", "&Fest öffnen", "Bestehendes Fest öffnen",
         "Bestehendes Fest öffnen", 1, 0},
        {"act_optione", "Extras", "Optionen...", "Programmeinstellungen", "Programmeinstellungen",
         4, 0},
        {"act_save", "Projekt", "Fest &speichern", "Daten zum Fest speichern",
         "Daten zum Fest speichern", 2, 0},
        {"act_personen", "Extras", "Personenliste...", "PersonenVerwaltung aufrufen",
         "PersonenVerwaltung aufrufen", 5, 0},
        {"act_info", "Hilfe", "Über Merovalquint...", "Informationen zum Programm",
         "Informationen zum Programm", 3, 0},
        {"act_help", "Hilfe", "Hilfe", "Hilfe zum Programm", "Hilfe zum Programm", 6, 0},
        {"act_matix", "Platzieren", "Startmatix", "Startmatrix erstellen", "Startmatrix erstellen",
         13, 111},
        {"act_ende", "Projekt", "Merovalquint Beenden", "Programm beenden", "Programm beenden", 8,
         110},
        {"act_schutel", "Platzieren", "Schütteln...", "Platzieren durch vertauschen von Gästen",
         "Platzieren durch vertauschen von Gästen", 16, 104},
        {"act_mitte", "Platzieren", "Platzieren...", "Platzieren von der Mitte aus",
         "Platzieren von der Mitte aus", 15, 102},
        {"act_Sitz", "Platzieren", "Setzen...", "Platzieren von links nach rechts",
         "Platzieren von links nach rechts", 14, 105},
        {"act_rechteck", "zeichnen", "Rechteck", "Rechteck", "Rechteck zeichnen", 18, 0},
        {"act_kreis", "zeichnen", "Kreis", "Kreis", "Kreis zeichnen", 17, 0},
        {"act_linie", "zeichnen", "Linie", "Linie", "", 19, 0},
        {"act_savepicture", "zeichnen", "Speichern Zeichnung", "Speichern Zeichnung", "", 20, 0},
        {"act_loadimage", "zeichnen", "Laden Zeichnung", "Laden Zeichnung", "", 21, 0},
    };
    QStringList erwartet;
    // Each row becomes one '|'-joined string, so a mismatch shows as a whole readable line.
    for (const Zeile& z : zeilen) {
      erwartet << QStringList{z.name,
                              z.kategorie,
                              z.caption,
                              z.hinweis,
                              z.lang,
                              QString::number(z.bild),
                              QString::number(z.kontext)}
                      .join('|');
    }
    const QList<QAction*> mitglieder = {
        f.act_new,      f.act_open,  f.act_optione, f.act_save,        f.act_personen, f.act_info,
        f.act_help,     f.act_matix, f.act_ende,    f.act_schutel,     f.act_mitte,    f.act_Sitz,
        f.act_rechteck, f.act_kreis, f.act_linie,   f.act_savepicture, f.act_loadimage};
    QList<QAction*> liste;
    // children() lists only direct children in creation order, so both membership and order of the
    // action list are checked.
    for (QObject* kind : f.act_stuhl->children())
      if (auto* a = qobject_cast<QAction*>(kind)) liste << a;
    QCOMPARE(liste, mitglieder);
    // The window's own actions() holds the same list, in the same order.
    QCOMPARE(f.actions(), mitglieder);
    QStringList gefunden;
    for (const QAction* a : liste) {
      gefunden << QStringList{a->objectName(),
                              a->property("kategorie").toString(),
                              a->text(),
                              a->toolTip(),
                              a->property("langer_hinweis").toString(),
                              a->property("bild_index").toString(),
                              a->property("hilfe_kontext").toString()}
                      .join('|');
      const int bild = a->property("bild_index").toInt();
      QCOMPARE(a->icon().cacheKey(), f.iml_stuhl.at(static_cast<std::size_t>(bild)).cacheKey());
      // Exactly the drawing actions with pictures 17 to 19 are checkable: Kreis, Rechteck and
      // Linie.
      QCOMPARE(a->isCheckable(),
               a->property("kategorie").toString() == "zeichnen" && bild >= 17 && bild <= 19);
    }
    QCOMPARE(gefunden, erwartet);
    // All three share one exclusive group, so checking one tool unchecks the others.
    QVERIFY(f.act_rechteck->actionGroup() &&
            f.act_rechteck->actionGroup() == f.act_kreis->actionGroup() &&
            f.act_rechteck->actionGroup() == f.act_linie->actionGroup());
    QVERIFY(f.act_rechteck->actionGroup()->isExclusive());
  }

  void geometrieErsterLauf() {
    Eigene_konfiguration konfig;
    QRect aussen;
    {
      // The inner scope destroys the window. Its close() is what writes the geometry that is read
      // afterwards.
      Tmain_stuhl f;
      f.show();
      f.move(40, 50);
      f.resize(900, 700);
      aussen = f.frameGeometry();
      f.close();
    }
    QCOMPARE(aussen.topLeft(), QPoint(40, 50));
    plattform::Registry reg;
    QVERIFY(reg.schluessel_oeffnen(schluessel, false));
    // The stored values are those of the outer frame: with the window moved to (40, 50), "top" is
    // 50 and "left" is 40, and height and width are the frame's size.
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("top")), 50);
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("left")), 40);
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("height")), aussen.height());
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("width")), aussen.width());

    // The next run opens where the last one closed, outer size included.
    Tmain_stuhl wieder;
    wieder.show();
    // The second window is given that frame from the registry, so no extra moves are needed.
    QCOMPARE(wieder.frameGeometry(), aussen);
  }

  // A first run that never closes still leaves the key with the window's
  // first geometry, so the next start finds all four values.
  void geometrieErsterLaufOhneSchliessen() {
    Eigene_konfiguration konfig;
    QRect anfang;
    {
      // This window is neither shown nor closed, yet its first frame geometry must already be in
      // the registry.
      Tmain_stuhl f;
      anfang = f.frameGeometry();
    }
    plattform::Registry reg;
    QVERIFY(reg.schluessel_oeffnen(schluessel, false));
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("top")), anfang.top());
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("left")), anfang.left());
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("height")), anfang.height());
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("width")), anfang.width());

    auto box = std::make_shared<Gelesene_box>();
    // The watcher is set before the second window is constructed, because any error box would come
    // from the constructor. qWait(50) gives it time to appear, and deleting the watcher stops it.
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    Tmain_stuhl wieder;
    QTest::qWait(50);
    delete waechter;
    // An empty title means no box came up at all.
    QVERIFY(box->titel.isEmpty());
    QVERIFY(wieder.hilfe_hook_installiert());
  }

  void geometrieFehler_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<bool>("als_text");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QPoint>("ecke");
    // Only "top" = 21 and "left" = 31 are written (21 + 10 * (i % 2)), so reading "height" fails.
    // The expected corner (31, 21) is (left, top), which shows the values read before the failure
    // are still applied.
    QTest::newRow("nur top und left")
        << QStringList{"top", "left"} << false
        << QStringLiteral(
               "Fehler beim Holen der Daten für 'height'. Registry existiert nicht oder "
               "kann nicht gelesen werden.")
        << QPoint(31, 21);
    // All four values are written as text, so the very first read, "top", fails on its type. The
    // corner (-1, -1) means the position is not checked.
    QTest::newRow("falscher Typ")
        << QStringList{"top", "left", "height", "width"} << true
        << QStringLiteral(
               "Ungültiger Datentyp für 'top'. Registry existiert nicht oder kann "
               "nicht gelesen werden.")
        << QPoint(-1, -1);
  }

  void geometrieFehler() {
    QFETCH(QStringList, namen);
    QFETCH(bool, als_text);
    QFETCH(QString, meldung);
    QFETCH(QPoint, ecke);
    Eigene_konfiguration konfig;
    {
      plattform::Registry reg;
      // true creates the key if missing, so the writes below have somewhere to go.
      reg.schluessel_oeffnen(schluessel, true);
      for (int i = 0; i < namen.size(); ++i) {
        if (als_text) {
          reg.text_schreiben(namen[i], QStringLiteral("7"));  // 4 bytes as stored
        } else {
          reg.ganzzahl_schreiben(namen[i], 21 + 10 * (i % 2));
        }
      }
    }
    auto box = std::make_shared<Gelesene_box>();
    // The watcher must be in place before the constructor runs, since the error box comes from
    // inside it.
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    Tmain_stuhl f;
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->text, meldung);
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    // After a read error the help hook is not installed.
    QVERIFY(!f.hilfe_hook_installiert());
    if (ecke.x() >= 0) QCOMPARE(f.pos(), ecke);

    // Closing writes all four values, so the next run is clean.
    f.show();
    f.close();
    plattform::Registry reg;
    reg.schluessel_oeffnen(schluessel, false);
    // One close writes complete values again, so width is back to an integer matching the frame.
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("width")), f.frameGeometry().width());
  }

  // A full disk at closing: the box says why, and the geometry stored
  // before stays whole for the next start.
  void geometrieBleibtAufVollemDatentraeger() {
    Eigene_konfiguration konfig;
    {
      // The first run stores top 50 and left 40; they serve as the known state to compare against.
      Tmain_stuhl f;
      f.show();
      f.move(40, 50);
      f.close();
    }
    Tmain_stuhl f;
    f.show();
    f.move(300, 200);
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    {
      // Writes fail with ENOSPC only while `voll` is in scope, so the close inside this block is
      // the one that fails.
      const plattform::Speicherstoerung voll(plattform::Speicherschritt::schreiben, ENOSPC);
      f.close();
    }
    delete waechter;
    // The message names "top", the first value written on close.
    QCOMPARE(box->text, QStringLiteral("Fehler beim Setzen der Daten für 'top': Der Datenträger "
                                       "ist voll. In die Registry kann nicht geschrieben werden."));
    plattform::Registry reg;
    QVERIFY(reg.schluessel_oeffnen(schluessel, false));
    // The stored values are still 50 and 40, not 200 and 300: a failed close leaves no
    // half-written geometry behind.
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("top")), 50);
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("left")), 40);
  }

  void geometrieSchluesselWaehrendDesLaufsGeloescht() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    // The key is removed while the window is open. Closing must neither show a box nor create the
    // key again.
    QVERIFY(plattform::Registry().schluessel_loeschen(schluessel));
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    f.close();
    QTest::qWait(50);
    delete waechter;
    QVERIFY(box->titel.isEmpty());
    QVERIFY(!plattform::Registry().schluessel_existiert(schluessel));
  }

  void projektBasis_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("basis");
    // The rows trace the rule: "/Feste/Sommer.pro" drops ".pro". A name without a '.' stays.
    // Otherwise the last four characters go, even when the '.' is in a folder ("/Fest.2018/Sommer"
    // becomes "/Fest.2018/So").
    QTest::newRow("Endung .pro") << "/Feste/Sommer.pro"
                                 << "/Feste/Sommer";
    QTest::newRow("ohne Punkt") << "/Feste/Sommer"
                                << "/Feste/Sommer";
    // The cut is always four characters, also when the "." is in a folder.
    QTest::newRow("Punkt im Ordner") << "/Fest.2018/Sommer"
                                     << "/Fest.2018/So";
    QTest::newRow("lange Endung") << "/Feste/Sommer.fest"
                                  << "/Feste/Sommer.";
    // ".pro" starts with its '.' and stays whole. "a.b" is shorter than four characters and stays.
    // "a.bc", exactly four, becomes empty.
    QTest::newRow("Punkt zuerst") << ".pro"
                                  << ".pro";
    QTest::newRow("zu kurz") << "a.b"
                             << "a.b";
    QTest::newRow("genau vier") << "a.bc"
                                << "";
    QTest::newRow("leer") << ""
                          << "";
    QTest::newRow("Umlaute") << "/Fäste/Größe.pro"
                             << "/Fäste/Größe";
  }

  void projektBasis() {
    QFETCH(QString, pfad);
    QFETCH(QString, basis);
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.projekt_setzen(pfad);
    QCOMPARE(f.projekt_basis(), basis);
    // Side files are named from the base, e.g. "/Feste/Sommer_person.xml" for "/Feste/Sommer.pro".
    QCOMPARE(f.projekt_basis() + QStringLiteral("_person.xml"), basis + "_person.xml");
  }

  void neuesFest_data() {
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("erwartet");
    // ".pro" is added only when the whole path has no '.'. A '.' in the folder "Fest.2018" already
    // suppresses it, so the file becomes "Fest.2018/Sommer".
    QTest::newRow("ohne Punkt") << "Feste"
                                << "Sommer"
                                << "Feste/Sommer.pro";
    QTest::newRow("andere Endung") << "Feste"
                                   << "Sommer.txt"
                                   << "Feste/Sommer.txt";
    QTest::newRow("Punkt im Ordner") << "Fest.2018"
                                     << "Sommer"
                                     << "Fest.2018/Sommer";
  }

  void neuesFest() {
    QFETCH(QString, ordner);
    QFETCH(QString, name);
    QFETCH(QString, erwartet);
    Eigene_konfiguration konfig;
    QTemporaryDir wurzel;
    QVERIFY(QDir(wurzel.path()).mkpath(ordner));
    Tmain_stuhl f;
    f.show();
    // The path panel is set beforehand to show that creating a project leaves it untouched, unlike
    // opening one.
    f.stab_stuhl->panel_setzen(3, QStringLiteral("vorher"));
    auto titel = std::make_shared<QString>();
    dialog_beantworten(titel, wurzel.filePath(ordner + "/" + name));
    f.act_new->trigger();
    QCOMPARE(*titel, QStringLiteral("Projekt erstellen"));
    QCOMPARE(f.projekt_datei, wurzel.filePath(erwartet));
    // The new project file is created, and it is empty.
    QVERIFY(QFile::exists(f.projekt_datei));
    QCOMPARE(QFileInfo(f.projekt_datei).size(), 0);
    QCOMPARE(f.stab_stuhl->panel_text(3), QStringLiteral("vorher"));
    QVERIFY(f.act_Sitz->isEnabled());
    QCOMPARE(f.rib_merovalquint->aktive_seite(), f.rib_bearbeiten);
  }

  void neuesFestLeertBestehendeDateiUndLaesstSeitendateien() {
    Eigene_konfiguration konfig;
    QTemporaryDir wurzel;
    const QString projekt = wurzel.filePath("Fest.pro");
    const QString seite = wurzel.filePath("Fest_person.xml");
    // Both files get the six bytes "Inhalt". Afterwards the project file must be emptied and the
    // side file left at 6 bytes.
    for (const QString& d : {projekt, seite}) {
      QFile datei(d);
      QVERIFY(datei.open(QIODevice::WriteOnly));
      datei.write("Inhalt");
    }
    Tmain_stuhl f;
    auto titel = std::make_shared<QString>();
    dialog_beantworten(titel, projekt);
    f.act_new->trigger();
    QCOMPARE(QFileInfo(projekt).size(), 0);
    QCOMPARE(QFileInfo(seite).size(), 6);
  }

  void festOeffnen() {
    Eigene_konfiguration konfig;
    QTemporaryDir wurzel;
    Tmain_stuhl f;
    f.show();
    auto titel = std::make_shared<QString>();
    dialog_beantworten(titel, QString());
    f.act_open->trigger();
    QCOMPARE(*titel, QStringLiteral("Projekt öffnen"));
    // Cancelling still sets the path panel, to "XML " with an empty path, and the project commands
    // stay off.
    QCOMPARE(f.stab_stuhl->panel_text(3), QStringLiteral("XML "));
    QVERIFY(!f.act_Sitz->isEnabled());

    // A name that does not exist becomes the project; nothing is created.
    const QString neu = wurzel.filePath("Winter.pro");
    dialog_beantworten(titel, neu);
    f.act_open->trigger();
    QCOMPARE(f.projekt_datei, neu);
    QVERIFY(!QFile::exists(neu));
    QCOMPARE(f.stab_stuhl->panel_text(3), QStringLiteral("XML ") + neu);
    QVERIFY(f.act_Sitz->isEnabled());
    QCOMPARE(f.rib_merovalquint->aktive_seite(), f.rib_bearbeiten);

    // Titles alternate with the command in use.
    dialog_beantworten(titel, QString());
    f.act_new->trigger();
    QCOMPARE(*titel, QStringLiteral("Projekt erstellen"));
  }

  // At every opening the name typed last is selected, so that typing
  // replaces it, and a completion list still open when Enter closes the
  // dialog closes with it.
  void projektdialogMitVervollstaendigung_data() {
    QTest::addColumn<QString>("aktion");
    QTest::newRow("Neues Fest") << "act_new";
    QTest::newRow("Fest öffnen") << "act_open";
  }

  void projektdialogMitVervollstaendigung() {
    QFETCH(QString, aktion);
    Eigene_konfiguration konfig;
    QTemporaryDir wurzel;
    for (const char* name : {"Saal.pro", "Saal2.pro"}) {
      QFile datei(wurzel.filePath(QString::fromLatin1(name)));
      QVERIFY(datei.open(QIODevice::WriteOnly));
    }
    Tmain_stuhl f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The directory is set on dlg_open for both rows, so both commands list Saal.pro and Saal2.pro
    // for completion.
    f.dlg_open->setDirectory(wurzel.path());
    auto* ausloeser = f.findChild<QAction*>(aktion);
    // Types `name` and presses Enter as the user does: into the completion
    // list while it shows. Notes what was selected when the dialog opened.
    QPointer<QWidget> liste;
    QString ausgewaehlt;
    // Captures `liste` and `ausgewaehlt` by reference. This holds because trigger() runs the
    // dialog before returning, while both are still alive.
    const auto tippen_und_enter = [&](const QString& name) {
      return Modal::beim_naechsten([&liste, &ausgewaehlt, name](QWidget* fenster) {
        // A failed check leaves the inner part; the dialog closes all the same.
        [&] {
          auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(feld);
          // QTRY_VERIFY polls until focus arrives or the default timeout passes. The selection is
          // read only after that.
          QTRY_VERIFY(feld->hasFocus());
          ausgewaehlt = feld->selectedText();
          QTest::keyClicks(feld, name);
          QTRY_VERIFY(feld->completer() && feld->completer()->popup()->isVisible());
          liste = feld->completer()->popup();
          // Return goes to the open completion popup first. If that alone did not accept the
          // dialog, a second Return in the field does.
          QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
          if (fenster->isVisible()) QTest::keyClick(feld, Qt::Key_Return);
        }();
        // Also runs after a failed check inside the inner lambda, so the test never hangs on an
        // open dialog.
        if (fenster->isVisible()) fenster->close();
      });
    };
    tippen_und_enter(QStringLiteral("Saal.pro"));
    ausloeser->trigger();
    QCOMPARE(f.projekt_datei, wurzel.filePath(QStringLiteral("Saal.pro")));
    // The popup still exists but is hidden, and no popup is active once the dialog has gone.
    QVERIFY(liste);
    QVERIFY(!liste->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    tippen_und_enter(QStringLiteral("Saal2.pro"));
    ausloeser->trigger();
    // On the second opening the field came up with the last typed name selected, so typing
    // replaced it.
    QCOMPARE(ausgewaehlt, QStringLiteral("Saal.pro"));
    QCOMPARE(f.projekt_datei, wurzel.filePath(QStringLiteral("Saal2.pro")));
    QVERIFY(!QApplication::activePopupWidget());
  }

  void fehlerImBefehlWirdGemeldetUndDasProgrammGehtWeiter() {
    Eigene_konfiguration konfig;
    QTemporaryDir wurzel;
    Tmain_stuhl f;
    f.show();
    auto box = std::make_shared<Gelesene_box>();
    // The folder does not exist, so the file cannot be made.
    const QString pfad = wurzel.filePath("nichtda/Fest.pro");
    // The dialog is answered with a path inside a missing folder. The box watcher is set up only
    // from inside this callback.
    Modal::beim_naechsten([box, pfad](QWidget* fenster) {
      auto* dialog = qobject_cast<QFileDialog*>(fenster);
      QVERIFY(dialog);
      eintippen_und_bestaetigen(dialog, pfad);
      Modal::box_beantworten(box);  // the error box comes once the dialog is gone
    });
    f.act_new->trigger();
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    // Every command error ends with this sentence, added after the specific message.
    QVERIFY2(box->text.endsWith(". Es ist ein Applicationsfehler aufgetreten."),
             qPrintable(box->text));
    QCOMPARE(box->text, QStringLiteral("Die Datei \"%1\" kann nicht erstellt werden: Die Datei "
                                       "oder der Ordner existiert nicht. Es ist ein "
                                       "Applicationsfehler aufgetreten.")
                            .arg(pfad));
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    // After the error the project stays unset, the project commands stay off, and the window
    // remains visible.
    QVERIFY(!f.act_Sitz->isEnabled());
    QVERIFY(f.projekt_datei.isEmpty());
    QVERIFY(f.isVisible());

    // Still usable.
    auto titel = std::make_shared<QString>();
    dialog_beantworten(titel, QString());
    f.act_open->trigger();
    QCOMPARE(*titel, QStringLiteral("Projekt öffnen"));
  }

  void beendenSchliesstUndSchreibtGeometrie() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    f.move(77, 66);
    // The exit command closes the window through the same path that writes the geometry.
    f.act_ende->trigger();
    QVERIFY(!f.isVisible());
    plattform::Registry reg;
    reg.schluessel_oeffnen(schluessel, false);
    QCOMPARE(reg.ganzzahl_lesen(QStringLiteral("left")), 77);
  }

  // A relative path is made whole against the folder the program starts
  // in, "." and ".." resolved; the status bar shows it so. An absolute one
  // stays as given.
  void kommandozeile_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("projekt");
    QTest::newRow("keins") << QStringList{"merovalquint"} << "";
    QTest::newRow("eins") << QStringList{"merovalquint", "/f/Sommer.pro"} << "/f/Sommer.pro";
    QTest::newRow("mit Leerzeichen")
        << QStringList{"merovalquint", "/Meine Feste/S.pro"} << "/Meine Feste/S.pro";
    // All arguments after the program name are joined with spaces into one path, then made whole:
    // "a.pro b.pro" becomes "<hier>/a.pro b.pro".
    QTest::newRow("zwei") << QStringList{"merovalquint", "a.pro", "b.pro"} << "<hier>/a.pro b.pro";
    QTest::newRow("relativ") << QStringList{"merovalquint", "Sommerfest.pro"}
                             << "<hier>/Sommerfest.pro";
    QTest::newRow("mit Punkt") << QStringList{"merovalquint", "./x.pro"} << "<hier>/x.pro";
    QTest::newRow("darüber") << QStringList{"merovalquint", "../x.pro"} << "<darüber>/x.pro";
    // An absolute path is not normalised: its ".." stays.
    QTest::newRow("absolut mit ..")
        << QStringList{"merovalquint", "/f/g/../Sommer.pro"} << "/f/g/../Sommer.pro";
  }

  void kommandozeile() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, projekt);
    QTemporaryDir ordner;
    // The subfolder "Feste" becomes the working folder, so "../x.pro" resolves into the temporary
    // folder itself.
    QVERIFY(QDir(ordner.path()).mkdir("Feste"));
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ordner.filePath("Feste")));
    // The placeholders are filled from the working folder in use, so the expected values fit any
    // temporary path.
    projekt.replace("<hier>", QDir::currentPath());
    projekt.replace("<darüber>", QFileInfo(QDir::currentPath()).path());
    const QString gelesen = projekt_aus_argumenten(argumente);
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.projekt_setzen(gelesen);
    f.show();
    // The old working folder is restored before the comparisons, since a failing QCOMPARE returns
    // at once and would leave it changed for later tests.
    QDir::setCurrent(vorher);
    QCOMPARE(gelesen, projekt);
    // With no project the panel stays empty, not "XML ".
    QCOMPARE(f.stab_stuhl->panel_text(3), projekt.isEmpty() ? QString() : "XML " + projekt);
  }

  void splashEndetZweiSekundenNachDemZeigen() {
    Eigene_konfiguration konfig;
    // The splash lives in the global frm_splshtisch. The window deletes it and sets the global to
    // null.
    frm_splshtisch = new Tfrm_splshtisch(nullptr);
    frm_splshtisch->show();
    // The picture is 8 pixels smaller than the splash in each direction, 785×407 inside 793×415.
    QCOMPARE(frm_splshtisch->size(), QSize(793, 415));
    QCOMPARE(frm_splshtisch->img_tisch->size(), QSize(785, 407));
    QPointer<Tfrm_splshtisch> splash = frm_splshtisch;
    Tmain_stuhl f;
    QElapsedTimer uhr;
    uhr.start();
    f.show();
    // show() returns only after at least 2000 ms have passed since the window was shown, and by
    // then the splash is gone.
    QVERIFY(uhr.elapsed() >= 2000);
    QVERIFY(splash.isNull());
    QVERIFY(frm_splshtisch == nullptr);
    f.hide();
    f.show();  // shown again: no second wait, no splash
  }
};

int main(int argc, char** argv) {
  // The application object is built before the test object, so it exists when the tests create
  // their windows and boxes.
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_stuhl_main tests;
  // qExec runs every private slot in order and returns the number of failed checks as the exit
  // code.
  return QTest::qExec(&tests, argc, argv);
}

#include "test_stuhl_main.moc"
