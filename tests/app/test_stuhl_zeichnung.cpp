// The drawing editor in the real main window: the window's binding of the
// mouse and of the drawing's commands, the sheet change, "Fest speichern",
// and what a change of festivity or the command line does to the drawing.
// The editor's own work is tested on a window of its own in tests/drawing.
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "Anwendung.h"
#include "Modal.h"
#include "Ribbon.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testfigur.h"
#include "Testumgebung.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_datei.h"
#include "Zeichnung_testhilfen.h"

using namespace merovalquint;
using namespace merovalquint::test;

namespace {

// The window on screen with the "Graf" sheet in front.
struct Fenster {
  // Declared before the window, so it is built before the window and destroyed after it; the
  // window lives its whole life under this configuration.
  Eigene_konfiguration konfig;
  Tmain_stuhl f;
  // Shows the window first, then brings sheet 1 to the front and waits until the window is on
  // screen, so that drags and pixel reads act on a laid-out surface.
  Fenster() {
    f.show();
    f.tab_merovalquint->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
  }
  // The window's drawing surface; every pixel check in these tests reads it.
  zeichnen::Zeichenflaeche* bild() const { return f.img_graf; }
  // Reads the surface's bitmap, not the screen, so it reports what was drawn into the image.
  QRgb pixel(int x, int y) const { return bild()->bitmap().pixel(x, y); }
};

}  // namespace

// Each slot builds a fresh window, and each slot ending in _data feeds rows to the slot of the
// same name.
class Test_stuhl_zeichnung : public QObject {
  Q_OBJECT

 private slots:
  // The window makes the drawing's commands from the editor's table: in
  // their ribbon groups in order, each button bound to the window's member
  // of its name, the tools offered once a festivity is open, the rectangle
  // chosen at the start.
  void zeichenbefehleImRibbon() {
    // A window of its own without the Fenster helper, since this test never needs the Graf sheet
    // in front.
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // With the Hilfe page in front, the Graf groups are read while their page is hidden, so the
    // check does not depend on that page being visible.
    f.rib_merovalquint->aktive_seite_setzen(f.rib_hilfe);
    // Collects the button texts in the group's order, accelerator ampersands included.
    const auto texte = [](plattform::Ribbon_gruppe* gruppe) {
      QStringList liste;
      for (QToolButton* knopf : gruppe->elemente()) liste << knopf->text();
      return liste;
    };
    QCOMPARE(texte(f.rib_paint), (QStringList{"&Rechteck", "&Kreis", "&Linie"}));
    QCOMPARE(texte(f.rib_speichern), (QStringList{"&Laden Zeichnung", "&Speichern Zeichnung"}));
    // Art 1 is the rectangle: the click loop below maps rectangle to 1, circle to 2 and line to 0.
    QCOMPARE(f.figur_art, 1);
    QVERIFY(f.act_rechteck->isChecked());
    // Before aktionen_freigeben no festivity is open, so the tools are checkable but not usable.
    for (QAction* werkzeug : {f.act_rechteck, f.act_kreis, f.act_linie}) {
      QVERIFY(werkzeug->isCheckable());
      QVERIFY(!werkzeug->isEnabled());
    }
    // Loading and saving the drawing stay enabled without a festivity.
    QVERIFY(f.act_loadimage->isEnabled());
    QVERIFY(f.act_savepicture->isEnabled());
    // Equal cache keys mean the circle's icon shares its data with entry 17 of the window's image
    // list.
    QCOMPARE(f.act_kreis->icon().cacheKey(), f.iml_stuhl.at(17).cacheKey());
    QCOMPARE(f.act_rechteck->toolTip(), QStringLiteral("Rechteck"));
    // The long hint is held in the dynamic property "langer_hinweis", beside the short tooltip.
    QCOMPARE(f.act_rechteck->property("langer_hinweis").toString(),
             QStringLiteral("Rechteck zeichnen"));

    // Enables the actions as an opened festivity would, so the tool buttons react to clicks.
    f.aktionen_freigeben();
    const QList<QToolButton*> werkzeuge = f.rib_paint->elemente();
    const QList<QAction*> gewaehlt = {f.act_rechteck, f.act_kreis, f.act_linie};
    // Indexed by button position: button 0 sets art 1, button 1 art 2, button 2 art 0.
    const QList<int> arten = {1, 2, 0};
    // Going from the last button back to the first makes every click change the tool: i = 2 picks
    // the line, art 0, with only act_linie checked, and the final click returns to the rectangle.
    for (int i : {2, 1, 0}) {
      QTest::mouseClick(werkzeuge.at(i), Qt::LeftButton);
      QCOMPARE(f.figur_art, arten.at(i));
      for (QAction* werkzeug : gewaehlt)
        QCOMPARE(werkzeug->isChecked(), werkzeug == gewaehlt.at(i));
    }
  }

  // Without a festivity the tools are disabled, yet the surface draws with the starting rectangle
  // and a thickness of one.
  void zeichnenOhneProjektMitRechteckUndDickeEins() {
    Fenster w;
    QVERIFY(!w.f.act_rechteck->isEnabled());
    QCOMPARE(w.f.figur_art, 1);
    QVERIFY(!w.bild()->hat_bitmap());
    // One figure comes of the whole drag: its corners are the press and release points, and the
    // two moves in between add none.
    linke_ziehen(w, {20, 30}, {{60, 50}, {100, 80}}, {100, 80});
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
    QCOMPARE(w.f.zeichnung.front(), figur_aus(1, 20, 30, 100, 80, 1));
    // Created at the first drawing, with the image's size then.
    QCOMPARE(w.bild()->bitmap().size(), w.bild()->size());
    // (20,30) is a corner and (100,55) lies on the right edge, so both are black; (60,55) is
    // inside and white, the rectangle being drawn as an outline.
    QCOMPARE(w.pixel(20, 30), schwarz);
    QCOMPARE(w.pixel(100, 55), schwarz);
    QCOMPARE(w.pixel(60, 55), weiss);
  }

  // Switching to sheet 1 brings the Hilfe page to the front whatever page was active; switching
  // back to sheet 0 keeps the page chosen while sheet 1 was shown.
  void blattwechselZeigtDieZeichenwerkzeuge() {
    Fenster w;
    w.f.tab_merovalquint->setCurrentIndex(0);
    w.f.rib_merovalquint->aktive_seite_setzen(w.f.rib_projekt);
    w.f.tab_merovalquint->setCurrentIndex(1);
    QCOMPARE(w.f.rib_merovalquint->aktive_seite(), w.f.rib_hilfe);
    w.f.rib_merovalquint->aktive_seite_setzen(w.f.rib_bearbeiten);
    w.f.tab_merovalquint->setCurrentIndex(0);
    QCOMPARE(w.f.rib_merovalquint->aktive_seite(), w.f.rib_bearbeiten);
  }

  // The file holds one figure but the drawing in memory is empty; Fest speichern writes the
  // memory, so the file reads back empty, replaced rather than added to.
  void festSpeichernMitLeererZeichnung() {
    Fenster w;
    QTemporaryDir ordner;
    w.f.projekt_setzen(ordner.filePath(QStringLiteral("Sommer.pro")));
    // The drawing file is named after the project: Sommer.pro has Sommer_zeichnung.xml beside it.
    const QString datei = ordner.filePath(QStringLiteral("Sommer_zeichnung.xml"));
    datei_schreiben(datei, zeichnung_xml(figur_xml(1, 1, 2, 3, 4)));
    w.f.aktionen_freigeben();
    w.f.act_save->trigger();
    // zeichnung_anhaengen adds to the vector it is given, so the vector starts empty for the check
    // to mean anything.
    std::vector<zeichnen::Zeichnungselement> gelesen;
    zeichnen::zeichnung_anhaengen(QFile::encodeName(datei).toStdString(), gelesen);
    QVERIFY(gelesen.empty());
  }

  // A failed save or load leaves the figures in memory and on the surface
  // as they were.
  void fehlerboxen_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QByteArray>(
        "datei");                          // the drawing file's content; empty: a folder is missing
    QTest::addColumn<QString>("meldung");  // %1: the drawing file's name
    // The project lies in a folder that does not exist, so the drawing file cannot be written; the
    // message names the file's full path.
    QTest::newRow("Fest speichern")
        << "act_save" << QByteArray()
        << "Die Datei \"%1\" konnte nicht gespeichert werden: Die Datei oder der Ordner "
           "existiert nicht. Es ist ein Applicationsfehler aufgetreten.";
  }

  void fehlerboxen() {
    QFETCH(QString, aktion);
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    Fenster w;
    QTemporaryDir ordner;
    // An empty file column puts the project below the missing folder "fehlt", which is what makes
    // the save fail.
    const QString projekt = datei.isEmpty() ? ordner.filePath(QStringLiteral("fehlt/Fest.pro"))
                                            : ordner.filePath(QStringLiteral("Fest.pro"));
    w.f.projekt_setzen(projekt);
    // The path the message must name, built from the project's base name.
    const QString zeichnungsdatei = w.f.projekt_basis() + QStringLiteral("_zeichnung.xml");
    if (!datei.isEmpty()) datei_schreiben(zeichnungsdatei, datei);
    w.f.aktionen_freigeben();
    // A figure on the surface, so there is something a failed save could lose.
    linke_ziehen(w, {200, 200}, {{260, 240}}, {260, 240});
    // Copies taken before the command, to compare against after it.
    const std::vector<zeichnen::Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();

    // The shared box receives the title, text, buttons and icon of the next message box while it
    // is answered; the QPointer is null once the timer is gone, and delete then does nothing.
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    w.f.findChild<QAction*>(aktion)->trigger();
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->text,
             meldung.contains(QStringLiteral("%1")) ? meldung.arg(zeichnungsdatei) : meldung);
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    QCOMPARE(box->symbol, QMessageBox::Critical);
    // The failure leaves the figures and the bitmap exactly as they were.
    QCOMPARE(w.f.zeichnung, figuren);
    QCOMPARE(w.bild()->bitmap(), bild);
  }

  // Opening a festivity replaces whatever was drawn with the figures of its drawing file.
  void festOeffnenZeigtNurDieZeichnungDesProjekts() {
    Fenster w;
    QTemporaryDir ordner;
    // Drawn before opening, so its pixel (310,300) must be white afterwards.
    linke_ziehen(w, {300, 300}, {{320, 320}}, {320, 320});
    datei_schreiben(
        ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
        zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(0, 10, 80, 90, 80, "3")));
    w.f.tab_merovalquint->setCurrentIndex(0);
    // Answers in order of appearance: discard the unsaved figure in the confirmation box, then the
    // project's path in the file dialog, which is seen as "<Dialog>".
    const Antworten antworten({"&Verwerfen", ordner.filePath(QStringLiteral("Fest.pro"))});
    w.f.act_open->trigger();
    QCOMPARE(antworten.titel(), (QStringList{"Bestätigen", "<Dialog>"}));
    QCOMPARE(w.f.zeichnung, (std::vector<zeichnen::Zeichnungselement>{
                                figur_aus(1, 10, 10, 50, 50, 1), figur_aus(0, 10, 80, 90, 80, 3)}));
    // (10,30) lies on the rectangle's left edge.
    QCOMPARE(w.pixel(10, 30), schwarz);
    // Column 50 crosses the horizontal line at y = 80; three black pixels between rows 70 and 90
    // match its thickness of 3.
    QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 50, 70, 90), 3);
    QCOMPARE(w.pixel(310, 300), weiss);
    // Status panel 3 names the opened project after the word XML.
    QCOMPARE(w.f.stab_stuhl->panel_text(3),
             QStringLiteral("XML ") + ordner.filePath(QStringLiteral("Fest.pro")));
  }

  // Another festivity starts with its own drawing: none after "Neues Fest",
  // the file's after "Fest öffnen"; a cancelled dialog changes nothing.
  void festwechselLeertZeichnungUndLeinwand_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("bestaetigt");
    QTest::newRow("Neues Fest") << "act_new" << true;
    QTest::newRow("Neues Fest abgebrochen") << "act_new" << false;
    QTest::newRow("Fest öffnen ohne Zeichnung") << "act_open" << true;
    QTest::newRow("Fest öffnen abgebrochen") << "act_open" << false;
  }

  void festwechselLeertZeichnungUndLeinwand() {
    QFETCH(QString, aktion);
    QFETCH(bool, bestaetigt);
    Fenster w;
    QTemporaryDir ordner;
    // One figure drawn, so the change of festivity asks first what to do with it.
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    const std::vector<zeichnen::Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();
    // Discard in the confirmation box, then either the new project's path or an empty answer,
    // which cancels the file dialog.
    const Antworten antworten(
        {"&Verwerfen", bestaetigt ? ordner.filePath(QStringLiteral("Neu.pro")) : QString()});
    w.f.findChild<QAction*>(aktion)->trigger();
    // Both boxes appear in every row; only the dialog's answer differs.
    QCOMPARE(antworten.titel(), (QStringList{"Bestätigen", "<Dialog>"}));
    if (bestaetigt) {
      QVERIFY(w.f.zeichnung.empty());
      QVERIFY(alles_weiss(w.bild()->bitmap()));
      // Saving the new festivity's drawing writes an empty Neu_zeichnung.xml, so nothing of the
      // old figure went along.
      w.f.act_savepicture->trigger();
      std::vector<zeichnen::Zeichnungselement> gespeichert;
      zeichnen::zeichnung_anhaengen(
          QFile::encodeName(ordner.filePath(QStringLiteral("Neu_zeichnung.xml"))).toStdString(),
          gespeichert);
      QVERIFY(gespeichert.empty());
    } else {
      QCOMPARE(w.f.zeichnung, figuren);
      QCOMPARE(w.bild()->bitmap(), bild);
    }
  }

  // The previous festivity's figures are gone, nothing of the file is
  // loaded, and the message says so; the festivity is open all the same.
  void festOeffnenMitKaputterZeichnung() {
    Fenster w;
    QTemporaryDir ordner;
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    // A known panel text, so the check below proves the open rewrote it.
    w.f.stab_stuhl->panel_setzen(3, QStringLiteral("vorher"));
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
                    zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(1, 1, 1, 1, 1, "")));
    const QString projekt = ordner.filePath(QStringLiteral("Fest.pro"));
    // The third answer closes the error box.
    const Antworten antworten({"&Verwerfen", projekt, "OK"});
    w.f.act_open->trigger();
    QCOMPARE(antworten.titel(), (QStringList{"Bestätigen", "<Dialog>", "Fehler"}));
    // The error box is the last one seen.
    const Gelesene_box& box = antworten.gesehen().back();
    QCOMPARE(box.text,
             QStringLiteral("'' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen."));
    // The festivity is open and its tools enabled although its drawing failed.
    QCOMPARE(w.f.projekt_datei, projekt);
    QVERIFY(w.f.act_linie->isEnabled());
    QCOMPARE(w.f.stab_stuhl->panel_text(3), QStringLiteral("XML ") + projekt);
    // The previous figure is gone too: after the error the drawing is empty, not the old one.
    QVERIFY(w.f.zeichnung.empty());
    QVERIFY(alles_weiss(w.bild()->bitmap()));
  }

  // Figures not saved are saved to the festivity they were drawn for,
  // discarded, or kept with it, as the user answers. A change of festivity
  // that does not happen, cancelled or failed, changes nothing.
  void festwechselFragtNachUngespeichertenFiguren_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("vorher_gespeichert");
    QTest::addColumn<QString>("ordner");         // of the first festivity, below the test's folder
    QTest::addColumn<QStringList>("antworten");  // a ".pro": below the test's folder
    QTest::addColumn<QStringList>("fenster");    // the captions of what opened, in order
    QTest::addColumn<bool>("gewechselt");
    QTest::addColumn<bool>("gespeichert");  // the first festivity's drawing file holds the figures
    QTest::addColumn<QString>("fehler");    // how the error box's text ends; empty: none came
    const QStringList frage_dialog = {"Bestätigen", "<Dialog>"};
    // Saving writes the figures to A's drawing file, then the switch goes on.
    QTest::newRow("Neues Fest, Speichern")
        << "act_new" << false << "" << QStringList{"&Speichern", "B.pro"} << frage_dialog << true
        << true << "";
    QTest::newRow("Fest öffnen, Speichern")
        << "act_open" << false << "" << QStringList{"&Speichern", "B.pro"} << frage_dialog << true
        << true << "";
    QTest::newRow("Neues Fest, Verwerfen")
        << "act_new" << false << "" << QStringList{"&Verwerfen", "B.pro"} << frage_dialog << true
        << false << "";
    QTest::newRow("Fest öffnen, Verwerfen")
        << "act_open" << false << "" << QStringList{"&Verwerfen", "B.pro"} << frage_dialog << true
        << false << "";
    // Abbrechen stops before any dialog opens: no switch, nothing written.
    QTest::newRow("Neues Fest, Abbrechen") << "act_new" << false << "" << QStringList{"Abbrechen"}
                                           << QStringList{"Bestätigen"} << false << false << "";
    QTest::newRow("Fest öffnen, Abbrechen") << "act_open" << false << "" << QStringList{"Abbrechen"}
                                            << QStringList{"Bestätigen"} << false << false << "";
    // Discarding, then cancelling the dialog, keeps the festivity and its figures; the discard
    // takes effect only with the switch.
    QTest::newRow("Fest öffnen, Verwerfen, Dialog abgebrochen")
        << "act_open" << false << "" << QStringList{"&Verwerfen", ""} << frage_dialog << false
        << false << "";
    // B lies in a missing folder, so the new festivity cannot be made and A stays with its figures
    // unsaved.
    QTest::newRow("Neues Fest in einem Ordner, der fehlt")
        << "act_new" << false << "" << QStringList{"&Verwerfen", "fehlt/B.pro", "OK"}
        << QStringList{"Bestätigen", "<Dialog>", "Fehler"} << false << false
        << ". Es ist ein Applicationsfehler aufgetreten.";
    // With ordner "fehlt/" A itself lies in a missing folder, so the chosen save fails and no
    // dialog follows.
    QTest::newRow("Speichern scheitert")
        << "act_new" << false << "fehlt/" << QStringList{"&Speichern", "OK"}
        << QStringList{"Bestätigen", "Fehler"} << false << false
        << ". Zeichnung wurde nicht gespeichert.";
    // Saved beforehand, the figures need no question, so only the dialog opens; A's file exists
    // from that earlier save.
    QTest::newRow("gespeichert, keine Frage") << "act_new" << true << "" << QStringList{"B.pro"}
                                              << QStringList{"<Dialog>"} << true << true << "";
  }

  void festwechselFragtNachUngespeichertenFiguren() {
    QFETCH(QString, aktion);
    QFETCH(bool, vorher_gespeichert);
    QFETCH(QString, ordner);
    QFETCH(QStringList, antworten);
    QFETCH(QStringList, fenster);
    QFETCH(bool, gewechselt);
    QFETCH(bool, gespeichert);
    QFETCH(QString, fehler);
    Fenster w;
    QTemporaryDir wurzel;
    // The ordner column places A below the test's folder, inside the missing "fehlt" for the
    // failing save.
    const QString a = wurzel.filePath(ordner + QStringLiteral("A.pro"));
    const QString b = wurzel.filePath(QStringLiteral("B.pro"));
    const QString a_zeichnung = wurzel.filePath(ordner + QStringLiteral("A_zeichnung.xml"));
    w.f.projekt_setzen(a);
    w.f.aktionen_freigeben();
    // A single result entry, so a switch can be seen clearing it and a kept festivity keeping it.
    w.f.resultat = {{1, 0, 5}};
    // Two unsaved figures, so the drawing counts as changed.
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    linke_ziehen(w, {200, 150}, {{260, 240}}, {260, 240});
    // Speichern Zeichnung clears the changed state, which is why that row gets no question.
    if (vorher_gespeichert) w.f.act_savepicture->trigger();
    const std::vector<zeichnen::Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();

    // Relative project answers become paths under the test's folder; "fehlt/B.pro" becomes a path
    // below a folder that does not exist.
    for (QString& antwort : antworten) {
      if (antwort.endsWith(QStringLiteral(".pro"))) antwort = wurzel.filePath(antwort);
    }
    const Antworten gesehen(antworten);
    w.f.findChild<QAction*>(aktion)->trigger();
    QCOMPARE(gesehen.titel(), fenster);
    // The question box is checked only in rows where it came first.
    if (fenster.front() == QStringLiteral("Bestätigen")) {
      const Gelesene_box& frage = gesehen.gesehen().front();
      // The question names A's drawing file, the festivity the figures were drawn for, not B's.
      QCOMPARE(frage.text, QStringLiteral("Die Zeichnung wurde geändert. Sollen die Änderungen in "
                                          "\"%1\" gespeichert werden?")
                               .arg(a_zeichnung));
      QStringList knoepfe = frage.knoepfe;  // their order is the style's
      knoepfe.sort();
      QCOMPARE(knoepfe, (QStringList{"&Speichern", "&Verwerfen", "Abbrechen"}));
      QCOMPARE(frage.symbol, QMessageBox::Question);
    }
    if (!fehler.isEmpty()) {
      QVERIFY2(gesehen.gesehen().back().text.endsWith(fehler),
               qPrintable(gesehen.gesehen().back().text));
    }
    // A's drawing file exists exactly when the figures were saved; a failed save leaves none
    // behind.
    QCOMPARE(QFile::exists(a_zeichnung), gespeichert);
    if (gespeichert) QCOMPARE(gespeichert_in(a_zeichnung), figuren);
    // A switch leaves B open with an empty drawing, no results and a white bitmap.
    if (gewechselt) {
      QCOMPARE(w.f.projekt_datei, b);
      QVERIFY(w.f.zeichnung.empty());
      QVERIFY(w.f.resultat.empty());
      QVERIFY(alles_weiss(w.bild()->bitmap()));
    } else {
      // Without a switch nothing of A changes and B is never created.
      QCOMPARE(w.f.projekt_datei, a);
      QCOMPARE(w.f.zeichnung, figuren);
      QCOMPARE(w.f.resultat.size(), std::size_t{1});
      QCOMPARE(w.bild()->bitmap(), bild);
      QVERIFY(!QFile::exists(b));
    }
  }

  // A drawing file that could not be read keeps what it holds until the
  // user agrees to replace it; after that, or once it is loaded, it is the
  // drawing's own again and saves go ahead without a question.
  void unlesbareZeichnungWirdNurNachRueckfrageErsetzt_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("geladen_durch");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("antwort");  // empty: the file is mended and loaded first
    // A figure name containing &nbsp;, an entity XML does not predefine, makes the file
    // unreadable.
    const QByteArray nbsp =
        zeichnung_xml(figur_xml(1, 10, 10, 50, 50) +
                      figur_xml(1, 20, 20, 60, 60).replace("<name/>", "<name>A&nbsp;B</name>"));
    // A thickness "abc", which is no integer, makes the file unreadable too.
    const QByteArray zahl = zeichnung_xml(figur_xml(1, 10, 10, 50, 50, "abc"));
    QTest::newRow("Entität im Namen, Fest speichern, Abbrechen") << nbsp << "act_loadimage"
                                                                 << "act_save"
                                                                 << "Abbrechen";
    QTest::newRow("Fest öffnen, Speichern Zeichnung, Abbrechen") << zahl << "act_open"
                                                                 << "act_savepicture"
                                                                 << "Abbrechen";
    QTest::newRow("Fest öffnen, Fest speichern, Ersetzen") << nbsp << "act_open"
                                                           << "act_save"
                                                           << "&Ersetzen";
    // The file is mended and loaded before drawing, so the save asks nothing.
    QTest::newRow("danach geladen") << zahl << "act_loadimage"
                                    << "act_save"
                                    << "";
  }

  void unlesbareZeichnungWirdNurNachRueckfrageErsetzt() {
    QFETCH(QByteArray, datei);
    QFETCH(QString, geladen_durch);
    QFETCH(QString, aktion);
    QFETCH(QString, antwort);
    Fenster w;
    QTemporaryDir ordner;
    const QString projekt = ordner.filePath(QStringLiteral("Fest.pro"));
    const QString zeichnungsdatei = ordner.filePath(QStringLiteral("Fest_zeichnung.xml"));
    datei_schreiben(zeichnungsdatei, datei);
    // Through Fest öffnen the answers are the project's path and OK for the error box; nothing is
    // drawn yet, so no confirmation comes first.
    if (geladen_durch == QStringLiteral("act_open")) {
      const Antworten gesehen({projekt, "OK"});
      w.f.act_open->trigger();
      QCOMPARE(gesehen.titel(), (QStringList{"<Dialog>", "Fehler"}));
    } else {
      // Through Laden Zeichnung, with the festivity set directly.
      w.f.projekt_setzen(projekt);
      w.f.aktionen_freigeben();
      const Antworten gesehen({"OK"});
      w.f.act_loadimage->trigger();
      QCOMPARE(gesehen.titel(), QStringList{"Fehler"});
      QVERIFY2(gesehen.gesehen().front().text.endsWith(
                   QStringLiteral(". Zeichnung wurde nicht geladen.")),
               qPrintable(gesehen.gesehen().front().text));
    }
    // Once a readable file is loaded, the earlier failure no longer guards the file.
    if (antwort.isEmpty()) {
      datei_schreiben(zeichnungsdatei, zeichnung_xml(figur_xml(0, 5, 5, 9, 9)));
      w.f.act_loadimage->trigger();
    }
    // A new figure, so the save has something to write.
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    const std::vector<zeichnen::Zeichnungselement> figuren = w.f.zeichnung;

    {
      // An empty answer belongs to the row where no box may appear.
      const Antworten gesehen({antwort});
      w.f.findChild<QAction*>(aktion)->trigger();
      if (antwort.isEmpty()) {
        QVERIFY(gesehen.gesehen().isEmpty());
      } else {
        QCOMPARE(gesehen.titel(), QStringList{"Warnung"});
        const Gelesene_box& frage = gesehen.gesehen().front();
        QCOMPARE(frage.text,
                 QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden; ihre Zeichnung "
                                "wurde nicht geladen. Soll die Datei trotzdem durch die jetzige "
                                "Zeichnung ersetzt werden? Ihr bisheriger Inhalt geht dabei "
                                "verloren.")
                     .arg(zeichnungsdatei));
        QCOMPARE(frage.knoepfe, (QStringList{"&Ersetzen", "Abbrechen"}));
        QCOMPARE(frage.symbol, QMessageBox::Warning);
      }
    }
    // Whatever the answer, the figures in memory stay.
    QCOMPARE(w.f.zeichnung, figuren);
    if (antwort == QStringLiteral("Abbrechen")) {
      // Cancelled: the unreadable file keeps its bytes.
      QCOMPARE(inhalt(zeichnungsdatei), datei);
      return;
    }
    QCOMPARE(gespeichert_in(zeichnungsdatei), figuren);
    // An answer that would cancel a warning; none may come, since the file is the drawing's own
    // again.
    const Antworten gesehen({"Abbrechen"});
    linke_ziehen(w, {200, 200}, {{220, 220}}, {220, 220});
    w.f.act_savepicture->trigger();
    QVERIFY(gesehen.gesehen().isEmpty());
    QCOMPARE(gespeichert_in(zeichnungsdatei), w.f.zeichnung);
  }

  // A festivity named on the command line opens with its drawing, as
  // "Fest öffnen" opens it.
  void kommandozeileLaedtDieZeichnung_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("figuren");
    QTest::addColumn<QString>("meldung");  // empty: none
    // Art 2, the circle, within the square from (20,20) to (60,60).
    QTest::newRow("Zeichnung") << zeichnung_xml(figur_xml(1, 10, 10, 500, 400) +
                                                figur_xml(2, 20, 20, 60, 60))
                               << 2 << QString();
    // The thickness "x" of the second figure fails the load, and the valid first figure is not
    // loaded either, hence 0.
    QTest::newRow("kaputte Zeichnung")
        << zeichnung_xml(figur_xml(1, 10, 10, 500, 400) + figur_xml(1, 1, 1, 1, 1, "x")) << 0
        << "'x' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen.";
  }

  void kommandozeileLaedtDieZeichnung() {
    QFETCH(QByteArray, datei);
    QFETCH(int, figuren);
    QFETCH(QString, meldung);
    // Configuration and drawing file are ready before the window is built.
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")), datei);
    Tmain_stuhl f;
    // The festivity is set before the window is shown, as with one named on the command line.
    f.projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    // The watcher spans show() alone, so an error box about the drawing, if any, comes up while
    // the window is shown.
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    delete waechter;
    // With no box the recorded text stays empty, matching rows with no message.
    QCOMPARE(box->text, meldung);
    QCOMPARE(f.zeichnung.size(), std::size_t(figuren));
    // Sheet 0 stays in front; the drawing is loaded without its sheet ever being shown.
    QCOMPARE(f.tab_merovalquint->currentIndex(), 0);
    QVERIFY(f.act_save->isEnabled());
    if (figuren == 0) return;
    // Its sheet never shown, the bitmap takes the size of the page area tabs_res.
    QCOMPARE(f.img_graf->bitmap().size(), f.tabs_res->size());
    // (500,200) lies on the rectangle's right edge, so the bitmap is at least 501 pixels wide;
    // (20,40) is the circle's leftmost point at middle height.
    QCOMPARE(f.img_graf->bitmap().pixel(500, 200), schwarz);
    QCOMPARE(f.img_graf->bitmap().pixel(20, 40), schwarz);
  }

  void bitmapEinesNieGezeigtenBlattsHatDieGroesseDerSeite() {
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    Tmain_stuhl f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The project is set once the window is on screen, and the drawing loaded while sheet 0 is in
    // front.
    f.projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
                    zeichnung_xml(figur_xml(1, 10, 10, 500, 400)));
    f.act_loadimage->trigger();
    QCOMPARE(f.img_graf->bitmap().size(), f.tabs_res->size());
    f.tab_merovalquint->setCurrentIndex(1);
    // A short wait lets the sheet be laid out before sizes are compared.
    QTest::qWait(20);
    // Once shown, the surface and its bitmap agree in size, and the loaded figure is still there.
    QCOMPARE(f.img_graf->size(), f.img_graf->bitmap().size());
    QCOMPARE(f.img_graf->bitmap().pixel(500, 200), schwarz);
  }
};

int main(int argc, char** argv) {
  // A locale of its own, so that no result depends on the caller's.
  qputenv("LC_ALL", "C.UTF-8");
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_stuhl_zeichnung tests;
  // Runs the slots in the order declared; each _data slot supplies the rows of its test.
  return QTest::qExec(&tests, argc, argv);
}

#include "test_stuhl_zeichnung.moc"
