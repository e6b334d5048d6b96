// The drawing editor on a window of its own: tools, the drag with its
// rubber band, what ends up in the figures and on the bitmap, and the
// commands that save and load the drawing with their error boxes. The
// window is made as the main window makes its part: a surface, a spin box
// and the commands from the editor's table.
#include <QAction>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

#include "Anwendung.h"
#include "Bisheriges_malen.h"
#include "Figuren_malen.h"
#include "Modal.h"
#include "Testfigur.h"
#include "Testumgebung.h"
#include "Zeichenflaeche.h"
#include "Zeichentisch.h"
#include "Zeichnung_aktionen.h"
#include "Zeichnung_datei.h"
#include "Zeichnung_testhilfen.h"

using namespace merovalquint;
using namespace merovalquint::test;

namespace {

// The window on screen.
struct Fenster {
  Zeichentisch f;
  Fenster() {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
  }
  zeichnen::Zeichenflaeche* bild() const { return f.flaeche; }
  QRgb pixel(int x, int y) const { return bild()->bitmap().pixel(x, y); }
};

}  // namespace

class Test_zeichnung_editor : public QObject {
  Q_OBJECT

 private slots:
  // The commands as the main window has always shown them: each row's
  // place, texts, picture, help, when it can be used and where the ribbon
  // shows it. The tools come first, in the figure kinds' order; the file
  // commands last.
  void aktionstabelle_data() {
    QTest::addColumn<int>("stelle");  // negative: from the end
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<int>("bild");
    QTest::addColumn<bool>("immer");
    QTest::addColumn<QString>("gruppe");
    QTest::addColumn<QString>("ribbon_text");
    QTest::addColumn<bool>("radio");
    QTest::newRow("act_rechteck") << 0 << "Rechteck"
                                  << "Rechteck|Rechteck zeichnen" << 18 << false << "rib_paint"
                                  << "&Rechteck" << true;
    QTest::newRow("act_kreis") << 1 << "Kreis"
                               << "Kreis|Kreis zeichnen" << 17 << false << "rib_paint"
                               << "&Kreis" << true;
    QTest::newRow("act_linie") << 2 << "Linie"
                               << "" << 19 << false << "rib_paint"
                               << "&Linie" << true;
    QTest::newRow("act_loadimage") << -2 << "Laden Zeichnung"
                                   << "" << 21 << true << "rib_speichern"
                                   << "&Laden Zeichnung" << false;
    QTest::newRow("act_savepicture") << -1 << "Speichern Zeichnung"
                                     << "" << 20 << true << "rib_speichern"
                                     << "&Speichern Zeichnung" << false;
  }

  void aktionstabelle() {
    QFETCH(int, stelle);
    QFETCH(QString, caption);
    QFETCH(QString, hinweis);
    QFETCH(int, bild);
    QFETCH(bool, immer);
    QFETCH(QString, gruppe);
    QFETCH(QString, ribbon_text);
    QFETCH(bool, radio);
    const auto zeilen = zeichnen::aktionen();
    QCOMPARE(zeilen.size(), zeichnen::werkzeuge().size() + 2);
    const auto wo = static_cast<std::size_t>(stelle < 0 ? std::ssize(zeilen) + stelle : stelle);
    const plattform::Aktionseintrag& e = zeilen[wo].eintrag;
    QCOMPARE(QString::fromLatin1(e.name), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(QString::fromUtf8(e.kategorie), QStringLiteral("zeichnen"));
    QCOMPARE(QString::fromUtf8(e.caption), caption);
    QCOMPARE(QString::fromUtf8(e.hinweis), hinweis);
    QCOMPARE(e.bild, bild);
    QCOMPARE(e.hilfe_kontext, 0);
    QCOMPARE(e.freigabe, immer ? plattform::Freigabe::immer : plattform::Freigabe::mit_projekt);
    QCOMPARE(QString::fromLatin1(e.ribbon_gruppe), gruppe);
    QCOMPARE(QString::fromUtf8(e.ribbon_text), ribbon_text);
    QCOMPARE(e.knopf == plattform::Knopf::radio, radio);
    QVERIFY(!e.menue_text);
    QVERIFY(!e.schnellzugriff);
    QVERIFY(zeilen[wo].ausfuehren);
  }

  // Every figure kind is a tool whose command chooses it; the rectangle is
  // the one chosen at the start, and none can be used before a festivity
  // is open.
  void jedeFigurartIstEinWerkzeug() {
    Fenster w;
    QCOMPARE(w.f.zug().art, zeichnen::figur::rechteck);
    for (const zeichnen::Werkzeug& werkzeug : zeichnen::werkzeuge()) {
      QAction* aktion = w.f.aktion(werkzeug.knopf.name);
      QVERIFY(aktion);
      QCOMPARE(aktion->isChecked(), werkzeug.art == zeichnen::figur::rechteck);
      QVERIFY(!aktion->isEnabled());
    }
    w.f.freigeben();
    for (const zeichnen::Werkzeug& werkzeug : zeichnen::werkzeuge()) {
      w.f.aktion(werkzeug.knopf.name)->trigger();
      QCOMPARE(w.f.zug().art, werkzeug.art);
      QVERIFY(w.f.aktion(werkzeug.knopf.name)->isChecked());
    }
  }

  void werkzeuge_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("art");
    QTest::newRow("Linie") << "act_linie" << 0;
    QTest::newRow("Kreis") << "act_kreis" << 2;
    QTest::newRow("Rechteck") << "act_rechteck" << 1;
  }

  void werkzeuge() {
    QFETCH(QString, aktion);
    QFETCH(int, art);
    Fenster w;
    w.f.freigeben();
    w.f.aktion("act_kreis")->trigger();  // something else first
    w.f.findChild<QAction*>(aktion)->trigger();
    QCOMPARE(w.f.zug().art, art);
    for (QAction* a :
         {w.f.aktion("act_rechteck"), w.f.aktion("act_kreis"), w.f.aktion("act_linie")}) {
      QCOMPARE(a->isChecked(), a->objectName() == aktion);
    }
  }

  // The sheet shows through until the bitmap exists: the first figure must
  // bring the whole white bitmap on screen, not only its own area.
  void ersteFigurZeigtDieGanzeFlaeche() {
    Fenster w;
    struct Zuschauer : QObject {
      QRegion gemalt;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) gemalt += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } zuschauer;
    QCoreApplication::processEvents();
    w.bild()->installEventFilter(&zuschauer);
    linke_ziehen(w, {20, 30}, {{40, 40}}, {40, 40});
    QTRY_VERIFY(QRegion(w.bild()->rect()).subtracted(zuschauer.gemalt).isEmpty());
  }

  void vorschauWirdWeissUebermalt() {
    Fenster w;
    // Out far, then back: the far preview must be gone.
    linke_ziehen(w, {20, 30}, {{150, 120}, {60, 50}}, {60, 50});
    QCOMPARE(w.pixel(150, 100), weiss);
    QCOMPARE(w.pixel(100, 120), weiss);
    QCOMPARE(w.pixel(60, 40), schwarz);
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
  }

  void vorschauZeichnetMitDerDickeDesDrehfelds() {
    Fenster w;
    w.f.aktion("act_linie")->setEnabled(true);
    w.f.aktion("act_linie")->trigger();
    w.f.dicke->setValue(5);
    druecken(w, Qt::LeftButton, {20, 100});
    ziehen(w, {200, 100});
    // Before the release: the preview alone, five pixels wide.
    QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 100, 80, 120), 5);
    loslassen(w, Qt::LeftButton, {200, 100});
    QCOMPARE(w.f.zeichnung.front().dick, 5);
    QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 100, 80, 120), 5);
    QCOMPARE(w.bild()->stift_breite(), 5);
  }

  void dickeOhneZahlImDrehfeldIstEins() {
    Fenster w;
    w.f.dicke->setValue(6);
    w.f.dicke->findChild<QLineEdit*>()->setText(QString());
    linke_ziehen(w, {10, 10}, {{40, 40}}, {40, 40});
    QCOMPARE(w.f.zeichnung.front().dick, 1);
  }

  void bewegungOhneTasteSpeichertNurDenEndpunkt() {
    Fenster w;
    schweben(w, {40, 45});
    QCOMPARE(w.f.zug().ende.x(), 40);
    QCOMPARE(w.f.zug().ende.y(), 45);
    QVERIFY(!w.bild()->hat_bitmap());
    QVERIFY(w.f.zeichnung.empty());
  }

  void klickOhneBewegung_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QPoint>("zuletzt_bewegt");
    QTest::addColumn<QPoint>("klick");
    QTest::newRow("an derselben Stelle") << 1 << QPoint(40, 40) << QPoint(40, 40);
    // Normally the pointer moved to the press point first; if not, the
    // figure ends where it was last seen.
    QTest::newRow("Linie von woanders") << 0 << QPoint(70, 70) << QPoint(10, 10);
  }

  void klickOhneBewegung() {
    QFETCH(int, art);
    QFETCH(QPoint, zuletzt_bewegt);
    QFETCH(QPoint, klick);
    Fenster w;
    w.f.werkzeug_setzen(art);
    schweben(w, zuletzt_bewegt);
    druecken(w, Qt::LeftButton, klick);
    loslassen(w, Qt::LeftButton, klick);
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
    QCOMPARE(w.f.zeichnung.front(),
             figur_aus(art, klick.x(), klick.y(), zuletzt_bewegt.x(), zuletzt_bewegt.y(), 1));
    const QPoint mitte = (klick + zuletzt_bewegt) / 2;
    if (mitte != klick) QCOMPARE(w.pixel(mitte.x(), mitte.y()), schwarz);
  }

  void jedeTasteFuegtBeimLoslassenEineFigurAn_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("vorschau");
    QTest::newRow("links") << int(Qt::LeftButton) << true;
    QTest::newRow("rechts") << int(Qt::RightButton) << false;
    QTest::newRow("Mitte") << int(Qt::MiddleButton) << false;
  }

  void jedeTasteFuegtBeimLoslassenEineFigurAn() {
    QFETCH(int, taste);
    QFETCH(bool, vorschau);
    const auto t = static_cast<Qt::MouseButton>(taste);
    Fenster w;
    druecken(w, t, {30, 30});
    ziehen(w, {90, 70});
    QCOMPARE(w.bild()->hat_bitmap(), vorschau);
    loslassen(w, t, {90, 70});
    QCOMPARE(w.f.zeichnung.size(), std::size_t{1});
    QCOMPARE(w.f.zeichnung.front(), figur_aus(1, 30, 30, 90, 70, 1));
    QCOMPARE(w.pixel(90, 50), schwarz);

    // A release without a press before it adds one all the same.
    loslassen(w, t, {90, 70});
    QCOMPARE(w.f.zeichnung.size(), std::size_t{2});
  }

  void linieEndetAmGespeichertenPunktRechteckAmLoslassPunkt_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QRgb>("bei_70_70");  // on the line to the release point only
    QTest::addColumn<QRgb>("bei_90_60");  // on the rectangle to the release point only
    QTest::newRow("Linie") << 0 << weiss << weiss;
    QTest::newRow("Rechteck") << 1 << weiss << schwarz;
  }

  void linieEndetAmGespeichertenPunktRechteckAmLoslassPunkt() {
    QFETCH(int, art);
    QFETCH(QRgb, bei_70_70);
    QFETCH(QRgb, bei_90_60);
    Fenster w;
    w.f.werkzeug_setzen(art);
    druecken(w, Qt::LeftButton, {30, 30});
    ziehen(w, {50, 50});
    loslassen(w, Qt::LeftButton, {90, 90});  // no move to it before
    QCOMPARE(w.f.zeichnung.front(), figur_aus(art, 30, 30, 50, 50, 1));
    QCOMPARE(w.pixel(70, 70), bei_70_70);
    QCOMPARE(w.pixel(90, 60), bei_90_60);
    QCOMPARE(w.pixel(50, 40), art == 0 ? weiss : schwarz);
  }

  void ellipseLiegtImRechteck() {
    Fenster w;
    w.f.werkzeug_setzen(2);
    linke_ziehen(w, {100, 100}, {{200, 160}}, {200, 160});
    QCOMPARE(w.pixel(150, 100), schwarz);  // top of the ellipse
    QCOMPARE(w.pixel(100, 130), schwarz);  // its left end
    QCOMPARE(w.pixel(101, 101), weiss);    // the rectangle's corner stays free
  }

  void spaeteresRechteckDecktMitWeisserFuellung() {
    Fenster w;
    w.f.werkzeug_setzen(0);
    linke_ziehen(w, {10, 60}, {{300, 60}}, {300, 60});
    QCOMPARE(w.pixel(150, 60), schwarz);
    w.f.werkzeug_setzen(1);
    // Dragged up and to the left: the end point is stored as it came.
    linke_ziehen(w, {200, 100}, {{100, 20}}, {100, 20});
    QCOMPARE(w.f.zeichnung.back(), figur_aus(1, 200, 100, 100, 20, 1));
    QCOMPARE(w.pixel(150, 60), weiss);
    QCOMPARE(w.pixel(50, 60), schwarz);
    QCOMPARE(w.pixel(250, 60), schwarz);
  }

  void ziehenUeberDenRandHinaus() {
    Fenster w;
    druecken(w, Qt::LeftButton, {10, 10});
    ziehen(w, {-30, -40});
    loslassen(w, Qt::LeftButton, {-30, -40});
    QCOMPARE(w.f.zeichnung.front(), figur_aus(1, 10, 10, -30, -40, 1));
    QCOMPARE(w.pixel(10, 5), schwarz);
    QCOMPARE(w.pixel(5, 10), schwarz);
    QCOMPARE(w.pixel(5, 5), weiss);
  }

  void bitmapBehaeltSeineGroesse() {
    Fenster w;
    w.f.resize(600, 500);
    QTest::qWait(20);
    linke_ziehen(w, {10, 10}, {{20, 20}}, {20, 20});
    const QSize zuerst = w.bild()->bitmap().size();
    w.f.resize(1000, 900);
    QTest::qWait(20);
    QVERIFY(w.bild()->width() > zuerst.width());
    linke_ziehen(w, {10, 10}, {{zuerst.width() + 50, 30}}, {zuerst.width() + 50, 30});
    QCOMPARE(w.bild()->bitmap().size(), zuerst);
    QCOMPARE(w.pixel(zuerst.width() - 1, 10), schwarz);
  }

  // A drag on a drawing of many figures ends with the pixels of drawing the
  // way it always was: each preview painted over and drawn anew with a
  // painter of its own, the final figure, then every figure again.
  void zugEndetMitDenPixelnVonBisher_data() {
    QTest::addColumn<int>("art");
    QTest::newRow("Linie") << 0;
    QTest::newRow("Rechteck") << 1;
    QTest::newRow("Kreis") << 2;
  }

  void zugEndetMitDenPixelnVonBisher() {
    QFETCH(int, art);
    Fenster w;
    w.f.werkzeug_setzen(art);
    w.f.dicke->setValue(3);
    std::mt19937 zufall(static_cast<std::uint32_t>(art) + 7);
    std::uniform_int_distribution<std::int32_t> x(-50, 700), y(-50, 500), kind(0, 3), dick(-1, 9);
    std::vector<zeichnen::Zeichnungselement> figuren;
    figuren.reserve(400);
    for (int i = 0; i < 400; ++i)
      figuren.push_back(
          figur_aus(kind(zufall), x(zufall), y(zufall), x(zufall), y(zufall), dick(zufall)));
    w.f.zeichnung = figuren;
    zeichnen::zeichnung_zeichnen(w.f);
    QImage soll(w.bild()->bitmap().size(), QImage::Format_RGB32);
    soll.fill(Qt::white);
    test::Bisheriges_malen bisher(soll);
    bisher.zeichnung_zeichnen(figuren);
    QCOMPARE(w.bild()->bitmap(), soll);

    const QPoint start(150, 120);
    druecken(w, Qt::LeftButton, start);
    QPoint ende(w.f.zug().ende.x(), w.f.zug().ende.y());
    for (QPoint p : {QPoint(200, 160), QPoint(260, 230), QPoint(120, 260)}) {
      ziehen(w, p);
      bisher.farbe_setzen(Qt::white);
      bisher.figur_zeichnen(art, start, ende);
      bisher.farbe_setzen(Qt::black);
      bisher.breite_setzen(3);
      bisher.figur_zeichnen(art, start, p);
      ende = p;
    }
    const QPoint los(125, 265);
    loslassen(w, Qt::LeftButton, los);
    bisher.figur_zeichnen(art, start, art == 0 ? ende : los);
    figuren.push_back(figur_aus(art, start.x(), start.y(), ende.x(), ende.y(), 3));
    bisher.zeichnung_zeichnen(figuren);
    QCOMPARE(w.f.zeichnung, figuren);
    QCOMPARE(w.bild()->bitmap(), soll);
    QCOMPARE(w.bild()->stift_breite(), bisher.breite());
  }

  // ---- commands ----------------------------------------------------------------

  void ohneProjektImArbeitsverzeichnis() {
    Fenster w;
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    w.f.aktion("act_loadimage")->trigger();  // no file yet: nothing happens
    QVERIFY(w.f.zeichnung.empty());
    linke_ziehen(w, {10, 10}, {{40, 30}}, {40, 30});
    w.f.aktion("act_savepicture")->trigger();
    const bool geschrieben = QFile::exists(ordner.filePath(QStringLiteral("_zeichnung.xml")));
    w.f.aktion("act_loadimage")->trigger();
    w.f.aktion("act_loadimage")->trigger();
    QDir::setCurrent(vorher);
    QVERIFY(geschrieben);
    // Loading replaces: the file's one figure, however often it is loaded.
    QCOMPARE(w.f.zeichnung,
             std::vector<zeichnen::Zeichnungselement>{figur_aus(1, 10, 10, 40, 30, 1)});
  }

  // A failed save or load leaves the figures in memory and on the surface
  // as they were.
  void fehlerboxen_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QByteArray>(
        "datei");                          // the drawing file's content; empty: a folder is missing
    QTest::addColumn<QString>("meldung");  // %1: the drawing file's name
    QTest::newRow("Speichern Zeichnung")
        << "act_savepicture" << QByteArray()
        << "Die Datei \"%1\" konnte nicht gespeichert werden: Die Datei oder der Ordner "
           "existiert nicht. Zeichnung wurde nicht gespeichert.";
    QTest::newRow("Laden Zeichnung, dritte Figur mit abc")
        << "act_loadimage"
        << zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(0, 10, 80, 90, 80) +
                         figur_xml(1, 1, 1, 2, 2, "abc") + figur_xml(1, 5, 5, 9, 9))
        << "'abc' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen.";
    QTest::newRow("Laden Zeichnung, Figur fehlt")
        << "act_loadimage" << zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + "<element/>")
        << "Variante des Typs (Null) konnte nicht in Typ (OleStr) konvertiert werden. Zeichnung "
           "wurde nicht geladen.";
    QTest::newRow("Laden Zeichnung, Zahl nicht dezimal")
        << "act_loadimage"
        << zeichnung_xml(figur_xml(1, 10, 10, 50, 50).replace("<nummer>0<", "<nummer>0,5<"))
        << "'0,5' ist kein gültiger Integerwert. Zeichnung wurde nicht geladen.";
  }

  void fehlerboxen() {
    QFETCH(QString, aktion);
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    Fenster w;
    QTemporaryDir ordner;
    w.f.basis = datei.isEmpty() ? ordner.filePath(QStringLiteral("fehlt/Fest"))
                                : ordner.filePath(QStringLiteral("Fest"));
    const QString zeichnungsdatei = w.f.basis + QStringLiteral("_zeichnung.xml");
    if (!datei.isEmpty()) datei_schreiben(zeichnungsdatei, datei);
    w.f.freigeben();
    linke_ziehen(w, {200, 200}, {{260, 240}}, {260, 240});
    const std::vector<zeichnen::Zeichnungselement> figuren = w.f.zeichnung;
    const QImage bild = w.bild()->bitmap();

    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    w.f.findChild<QAction*>(aktion)->trigger();
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->text,
             meldung.contains(QStringLiteral("%1")) ? meldung.arg(zeichnungsdatei) : meldung);
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    QCOMPARE(box->symbol, QMessageBox::Critical);
    QCOMPARE(w.f.zeichnung, figuren);
    QCOMPARE(w.bild()->bitmap(), bild);
  }

  void ladenErsetztDieFigurenUndWasZuSehenIst() {
    Fenster w;
    QTemporaryDir ordner;
    w.f.basis = ordner.filePath(QStringLiteral("Fest"));
    linke_ziehen(w, {300, 300}, {{320, 320}}, {320, 320});
    datei_schreiben(
        ordner.filePath(QStringLiteral("Fest_zeichnung.xml")),
        zeichnung_xml(figur_xml(1, 10, 10, 50, 50) + figur_xml(0, 10, 80, 90, 80, "3")));
    const std::vector<zeichnen::Zeichnungselement> aus_der_datei = {
        figur_aus(1, 10, 10, 50, 50, 1), figur_aus(0, 10, 80, 90, 80, 3)};
    for (int mal = 0; mal < 2; ++mal) {
      w.f.aktion("act_loadimage")->trigger();
      QCOMPARE(w.f.zeichnung, aus_der_datei);
      QCOMPARE(w.pixel(310, 300), weiss);
      QCOMPARE(w.pixel(10, 30), schwarz);
      QCOMPARE(schwarze_in_spalte(w.bild()->bitmap(), 50, 70, 90), 3);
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
    const QByteArray doctype =
        "<!DOCTYPE Zeichnung [<!ELEMENT " + zeichnung_xml(figur_xml(1, 1, 1, 9, 9));
    QTest::newRow("DOCTYPE, Speichern Zeichnung, Abbrechen") << doctype << "act_loadimage"
                                                             << "act_savepicture"
                                                             << "Abbrechen";
    QTest::newRow("Speichern Zeichnung, Ersetzen") << doctype << "act_loadimage"
                                                   << "act_savepicture"
                                                   << "&Ersetzen";
  }

  void unlesbareZeichnungWirdNurNachRueckfrageErsetzt() {
    QFETCH(QByteArray, datei);
    QFETCH(QString, geladen_durch);
    QFETCH(QString, aktion);
    QFETCH(QString, antwort);
    Fenster w;
    QTemporaryDir ordner;
    const QString zeichnungsdatei = ordner.filePath(QStringLiteral("Fest_zeichnung.xml"));
    datei_schreiben(zeichnungsdatei, datei);
    QCOMPARE(geladen_durch, QStringLiteral("act_loadimage"));
    w.f.basis = ordner.filePath(QStringLiteral("Fest"));
    w.f.freigeben();
    {
      const Antworten gesehen({"OK"});
      w.f.aktion("act_loadimage")->trigger();
      QCOMPARE(gesehen.titel(), QStringList{"Fehler"});
      QVERIFY2(gesehen.gesehen().front().text.endsWith(
                   QStringLiteral(". Zeichnung wurde nicht geladen.")),
               qPrintable(gesehen.gesehen().front().text));
    }
    if (antwort.isEmpty()) {
      datei_schreiben(zeichnungsdatei, zeichnung_xml(figur_xml(0, 5, 5, 9, 9)));
      w.f.aktion("act_loadimage")->trigger();
    }
    linke_ziehen(w, {100, 100}, {{160, 140}}, {160, 140});
    const std::vector<zeichnen::Zeichnungselement> figuren = w.f.zeichnung;

    {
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
    QCOMPARE(w.f.zeichnung, figuren);
    if (antwort == QStringLiteral("Abbrechen")) {
      QCOMPARE(inhalt(zeichnungsdatei), datei);
      return;
    }
    QCOMPARE(gespeichert_in(zeichnungsdatei), figuren);
    const Antworten gesehen({"Abbrechen"});
    linke_ziehen(w, {200, 200}, {{220, 220}}, {220, 220});
    w.f.aktion("act_savepicture")->trigger();
    QVERIFY(gesehen.gesehen().isEmpty());
    QCOMPARE(gespeichert_in(zeichnungsdatei), w.f.zeichnung);
  }

  // The hourglass shows from before the file is read until the drawing is
  // painted, and goes also when the file cannot be read.
  void sanduhrWaehrendDesLadens() {
    struct Zeuge : Zeichentisch {
      QList<Qt::CursorShape> gesehen;
      zeichnen::Zeichenflaeche& leinwand() override {
        merken();
        return Zeichentisch::leinwand();
      }
      void leinwand_leeren() override {
        merken();
        Zeichentisch::leinwand_leeren();
      }
      void merken() {
        const QCursor* zeiger = QApplication::overrideCursor();
        gesehen << (zeiger ? zeiger->shape() : Qt::ArrowCursor);
      }
    } zeuge;
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Fest"));
    datei_schreiben(basis + QStringLiteral("_zeichnung.xml"),
                    zeichnung_xml(figur_xml(1, 1, 1, 9, 9)));
    zeuge.basis = basis;
    zeichnen::zeichnung_laden(zeuge);
    QCOMPARE(zeuge.gesehen, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    QVERIFY(!QApplication::overrideCursor());

    datei_schreiben(basis + QStringLiteral("_zeichnung.xml"), "<Zeichnung>");
    QVERIFY_THROWS_EXCEPTION(std::exception, zeichnen::zeichnung_laden(zeuge));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(zeuge.zeichnung.size(), std::size_t{1});
  }

  // A file from someone else may hold any integer: painting cuts off what
  // lies outside and must neither hang nor crash.
  void extremeWerteWerdenGezeichnet() {
    Fenster w;
    QTemporaryDir ordner;
    w.f.basis = ordner.filePath(QStringLiteral("Fest"));
    const int min = std::numeric_limits<std::int32_t>::min();
    const int max = std::numeric_limits<std::int32_t>::max();
    QByteArray kinder;
    for (int art : {0, 1, 2, 5}) {
      kinder += figur_xml(art, min, min, max, max, "1");
      kinder += figur_xml(art, max, min, min, max, QByteArray::number(max));
      kinder += figur_xml(art, -5, 10, max, 10, "100000");
      kinder += figur_xml(art, 10, 10, 20, 20, "-3");
    }
    datei_schreiben(ordner.filePath(QStringLiteral("Fest_zeichnung.xml")), zeichnung_xml(kinder));
    QElapsedTimer uhr;
    uhr.start();
    w.f.aktion("act_loadimage")->trigger();
    QVERIFY2(uhr.elapsed() < 20000, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(w.f.zeichnung.size(), std::size_t{16});
    // A negative width leaves the pen as the figure before left it, so the
    // last small rectangle has an outline wide enough to cover everything.
    QCOMPARE(w.bild()->stift_breite(), 100000);
    QCOMPARE(w.pixel(400, 300), schwarz);
    QCOMPARE(w.pixel(15, 15), schwarz);
  }
};

int main(int argc, char** argv) {
  // A locale of its own, so that no result depends on the caller's.
  qputenv("LC_ALL", "C.UTF-8");
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_zeichnung_editor tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_zeichnung_editor.moc"
