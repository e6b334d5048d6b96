// The help viewer on the real compiled help file: every context number
// opens its topic, links and the table of contents lead to pages, the
// caption is the one the program looks for. Missing, damaged and hostile
// files, and an unpacking process that crashes or hangs, end in a German
// message and never in a crash.
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <memory>
#include <random>
#include <string>

#include "Anwendung.h"
#include "Chm_auspacken.h"
#include "Chm_leser.h"
#include "Chm_paket.h"
#include "Chm_system.h"
#include "Hilfe_fehler.h"
#include "Hilfe_pfad.h"
#include "Hilfe_start.h"
#include "Kontextkarte.h"
#include "Modal.h"
#include "Url_empfaenger.h"

using namespace merovalquint::plattform;
using merovalquint::plattform::test::paare;
using merovalquint::plattform::test::zahl32;
using merovalquint::test::Gelesene_box;
using merovalquint::test::Modal;
using merovalquint::test::Url_empfaenger;

namespace {

const QString hilfedatei = QStringLiteral(MEROVALQUINT_HILFEDATEI);
const QString programm = QStringLiteral(MEROVALQUINT_HILFEPROGRAMM);

struct Fund {
  QString href;
  int position = 0;
};

// The links of the page shown, with where their text starts.
QList<Fund> verweise(const QTextBrowser* browser) {
  QList<Fund> funde;
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment teil = it.fragment();
      if (teil.charFormat().isAnchor() && !teil.charFormat().anchorHref().isEmpty()) {
        funde << Fund{teil.charFormat().anchorHref(), teil.position()};
      }
    }
  }
  return funde;
}

QTreeWidgetItem* eintrag_namens(QTreeWidget* baum, const QString& name) {
  const auto treffer = baum->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
  return treffer.isEmpty() ? nullptr : treffer.front();
}

// Opens the viewer as the program does, with the file beside the viewer
// and an empty working folder.
class Oeffner {
 public:
  std::unique_ptr<Hilfe_fenster> oeffnen(const QStringList& argumente,
                                         const QString& entpacker = programm) {
    return hilfe_oeffnen(argumente, arbeit_.path(), QFileInfo(hilfedatei).path(), entpacker);
  }
  std::unique_ptr<Hilfe_fenster> oeffnen(int kontext) {
    return oeffnen({QStringLiteral("-mapid"), QString::number(kontext),
                    QStringLiteral("Merovalquint_Hilfe.chm")});
  }
  QString anlegen(const QString& name, const QByteArray& inhalt) {
    QFile datei(arbeit_.filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) return {};
    return datei.fileName();
  }
  QString ausfuehrbar(const QString& name, const QByteArray& skript) {
    QString pfad = anlegen(name, skript);
    QFile::setPermissions(pfad, QFile::permissions(pfad) | QFileDevice::ExeOwner);
    return pfad;
  }

 private:
  QTemporaryDir arbeit_;
};

QByteArray echte_datei() {
  QFile datei(hilfedatei);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The real help file's packet with its context map replaced.
QByteArray mit_karte(const std::string& ivb, const std::string& strings) {
  QProcess entpacken;
  entpacken.start(programm, {QString::fromLatin1(auspacken_schalter), hilfedatei});
  entpacken.waitForFinished();
  const auto archiv = paket::lesen(entpacken.readAllStandardOutput());
  if (!archiv) return {};
  std::string neu(paket::kennung);
  for (const QString& pfad : archiv->pfade()) {
    if (pfad == QLatin1String("/#IVB") || pfad == QLatin1String("/#STRINGS")) continue;
    neu += paket::eintrag(pfad.toStdString(), archiv->inhalt(pfad)->toStdString());
  }
  neu += paket::eintrag("/#IVB", ivb) + paket::eintrag("/#STRINGS", strings) + paket::schluss();
  return QByteArray(neu.data(), static_cast<qsizetype>(neu.size()));
}

}  // namespace

class Test_hilfe_fenster : public QObject {
  Q_OBJECT

 private slots:
  void dieUebersetzteDateiHatTitelKarteUndInhalt() {
    const Hilfe_datei datei = Hilfe_datei::laden(hilfedatei, programm);
    QCOMPARE(datei.system().titel, Hilfe_fenster::titel);
    QList<std::int32_t> nummern;
    for (const auto& eintrag : datei.kontexte()) nummern << eintrag.first;
    QCOMPARE(nummern, (QList<std::int32_t>{100, 101, 102, 104, 105, 106, 109, 110, 111}));
    QCOMPARE(datei.startseite(), QStringLiteral("/uebersicht.htm"));
    QCOMPARE(datei.inhalt().size(), std::size_t{16});
    for (const Inhalt_eintrag& eintrag : datei.inhalt()) {
      QVERIFY2(!eintrag.seite.isEmpty() || eintrag.name == QStringLiteral("Gäste platzieren"),
               qPrintable(eintrag.name));
    }
  }

  void jedeNummerOeffnetIhrThema_data() {
    QTest::addColumn<int>("kontext");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("titel");
    QTest::newRow("100 Hilfe") << 100 << "/uebersicht.htm"
                               << "Willkommen bei Merovalquint";
    QTest::newRow("101 Optionen") << 101 << "/optionen.htm"
                                  << "Das Fenster „Optionen“";
    QTest::newRow("102 Platzieren") << 102 << "/platzieren.htm"
                                    << "Platzieren...";
    QTest::newRow("104 Schütteln") << 104 << "/schuetteln.htm"
                                   << "Schütteln...";
    QTest::newRow("105 Setzen") << 105 << "/setzen.htm"
                                << "Setzen...";
    QTest::newRow("106 Datenbank") << 106 << "/optionen_datenbank.htm"
                                   << "Optionen: Seite „Datenbank“";
    QTest::newRow("109 Über") << 109 << "/info.htm"
                              << "Über Merovalquint";
    QTest::newRow("110 Hauptfenster") << 110 << "/hauptfenster.htm"
                                      << "Das Hauptfenster";
    QTest::newRow("111 Startmatix") << 111 << "/startmatrix.htm"
                                    << "Startmatix: die Startmatrix erstellen";
  }

  void jedeNummerOeffnetIhrThema() {
    QFETCH(int, kontext);
    QFETCH(QString, seite);
    QFETCH(QString, titel);
    bool meldung = false;
    QPointer<QTimer> waechter = Modal::beim_naechsten([&](QWidget* box) {
      meldung = true;
      box->close();
    });
    Oeffner oeffner;
    const auto fenster = oeffner.oeffnen(kontext);
    QTest::qWait(20);
    delete waechter;
    QVERIFY(fenster);
    QVERIFY(!meldung);
    QVERIFY(fenster->isVisible());
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Merovalquint Hilfe"));
    QCOMPARE(fenster->aktuelle_seite(), seite);
    QCOMPARE(fenster->browser()->documentTitle(), titel);
    QVERIFY(fenster->browser()->toPlainText().startsWith(titel));
    QVERIFY(fenster->inhaltsverzeichnis()->currentItem());
    QCOMPARE(fenster->inhaltsverzeichnis()->currentItem()->data(0, Qt::UserRole).toString(), seite);
  }

  void unbekannteNummerZeigtNachEinerWarnungDieStartseite_data() {
    QTest::addColumn<int>("kontext");
    QTest::newRow("103") << 103;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
  }

  void unbekannteNummerZeigtNachEinerWarnungDieStartseite() {
    QFETCH(int, kontext);
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    Oeffner oeffner;
    const auto fenster = oeffner.oeffnen(kontext);
    delete waechter;
    QVERIFY(fenster);
    QCOMPARE(box->titel, QStringLiteral("Warnung"));
    QCOMPARE(box->text,
             QStringLiteral("Zur Hilfenummer %1 gibt es in der Hilfedatei kein Thema. Die "
                            "Startseite wird gezeigt.")
                 .arg(kontext));
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/uebersicht.htm"));
  }

  void jederVerweisJederSeiteFuehrtZuEinerSeite() {
    Oeffner oeffner;
    const auto fenster = oeffner.oeffnen(100);
    QVERIFY(fenster);
    int innere = 0;
    for (const QString& seite : fenster->datei().archiv().pfade()) {
      if (!seite.endsWith(QLatin1String(".htm"))) continue;
      QVERIFY(fenster->seite_zeigen(seite));
      for (const Fund& fund : verweise(fenster->browser())) {
        if (verweis_ist_extern(fund.href)) continue;
        const auto ziel = verweis_aufloesen(seite, fund.href);
        QVERIFY2(ziel && fenster->datei().archiv().enthaelt(ziel->pfad),
                 qPrintable(seite + QStringLiteral(" -> ") + fund.href));
        ++innere;
      }
    }
    QVERIFY(innere > 50);
  }

  void mausklickAufVerweisUndZurueck() {
    Oeffner oeffner;
    const auto fenster = oeffner.oeffnen(105);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QTextBrowser* browser = fenster->browser();
    const auto funde = verweise(browser);
    const auto bewertung = std::find_if(funde.begin(), funde.end(), [](const Fund& f) {
      return f.href == QLatin1String("bewertung.htm");
    });
    QVERIFY(bewertung != funde.end());
    QTextCursor stelle(browser->document());
    stelle.setPosition(bewertung->position + 1);
    browser->setTextCursor(stelle);
    browser->ensureCursorVisible();
    const QPoint punkt = browser->cursorRect(stelle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, punkt);
    QTRY_COMPARE(fenster->aktuelle_seite(), QStringLiteral("/bewertung.htm"));
    QCOMPARE(fenster->inhaltsverzeichnis()->currentItem()->text(0),
             QStringLiteral("Wie eine Sitzordnung bewertet wird"));

    QVERIFY(fenster->act_zurueck->isEnabled());
    fenster->act_zurueck->trigger();
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/setzen.htm"));
    fenster->act_vor->trigger();
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/bewertung.htm"));
    fenster->act_startseite->trigger();
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/uebersicht.htm"));
  }

  void inhaltsverzeichnisOeffnetSeiten() {
    Oeffner oeffner;
    const auto fenster = oeffner.oeffnen(110);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QTreeWidget* baum = fenster->inhaltsverzeichnis();
    const auto klicken = [baum](QTreeWidgetItem* eintrag) {
      baum->scrollToItem(eintrag);
      QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                        baum->visualItemRect(eintrag).center());
    };
    QTreeWidgetItem* zeichnen = eintrag_namens(baum, QStringLiteral("Zeichnen"));
    QVERIFY(zeichnen);
    klicken(zeichnen);
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/zeichnen.htm"));
    QTreeWidgetItem* setzen = eintrag_namens(baum, QStringLiteral("Setzen..."));
    QVERIFY(setzen && setzen->parent());
    QCOMPARE(setzen->parent()->text(0), QStringLiteral("Gäste platzieren"));
    klicken(setzen);
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/setzen.htm"));
    klicken(setzen->parent());  // a heading without a page
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/setzen.htm"));
  }

  void verweiseNachAussen() {
    Oeffner oeffner;
    const auto fenster = oeffner.oeffnen(109);
    QVERIFY(fenster);
    Url_empfaenger empfaenger;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &empfaenger, "oeffnen");
    fenster->verweis_folgen(QUrl(QStringLiteral("https://example.org/seite")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(empfaenger.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/seite"))});
    QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/info.htm"));

    for (const char* verweis : {"file:///etc/passwd", "../../etc/passwd", "fehlt.htm"}) {
      fenster->verweis_folgen(QUrl(QString::fromLatin1(verweis)));
      QCOMPARE(fenster->aktuelle_seite(), QStringLiteral("/info.htm"));
      QVERIFY(!fenster->statusBar()->currentMessage().isEmpty());
    }
  }

  void seitenLadenNurAusDerHilfedatei() {
    Chm_archiv archiv;
    archiv.hinzufuegen(QStringLiteral("/a.htm"),
                       "<p>Gr\xf6\xdf"
                       "e</p><img src=\"file:///etc/passwd\">");
    archiv.hinzufuegen(QStringLiteral("/b.htm"),
                       "<meta charset=\"utf-8\"><p>Gr\xc3\xb6\xc3\x9f"
                       "e</p>");
    Hilfe_fenster fenster(Hilfe_datei::aus_archiv(archiv, QStringLiteral("test")));
    QVERIFY(fenster.seite_zeigen(QStringLiteral("/a.htm")));
    QCOMPARE(fenster.browser()->toPlainText().left(5), QStringLiteral("Größe"));
    QVERIFY(fenster.seite_zeigen(QStringLiteral("/B.HTM")));
    QCOMPARE(fenster.browser()->toPlainText().left(5), QStringLiteral("Größe"));
    QVERIFY(!fenster.inhaltsverzeichnis()->isVisibleTo(&fenster));  // no contents file
    QTextBrowser* browser = fenster.browser();
    QVERIFY(browser->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("hilfe:/a.htm")))
                .isValid());
    for (const char* fremd :
         {"file:///etc/passwd", "../../etc/passwd", "http://example.org/x.png", "/etc/passwd"}) {
      QVERIFY2(
          !browser->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(fremd)))
               .isValid(),
          fremd);
    }
  }

  void fehlerhafteAufrufeUndDateien_data() {
    const QByteArray echt = echte_datei();
    QByteArray ohne_kopf = echt;
    ohne_kopf.replace(0, 0x60, QByteArray(0x60, '\0'));
    // The compression's control data: chmlib crashes on a version of 0 and
    // divides by a window size of 0.
    const qsizetype lzxc = echt.indexOf("LZXC");
    QByteArray version_null = echt;
    QByteArray fenster_null = echt;
    if (lzxc > 0) {
      version_null.replace(lzxc + 4, 4, QByteArray(4, '\0'));
      fenster_null.replace(lzxc + 12, 4, QByteArray(4, '\0'));
    }
    // A directory page without entries that names itself as the next one.
    QByteArray verzeichnis_kreist = echt;
    const qsizetype pmgl = echt.indexOf("PMGL");
    if (pmgl > 0) {
      verzeichnis_kreist.replace(pmgl + 4, 4, QByteArray::fromStdString(zahl32(4096 - 0x14)));
      verzeichnis_kreist.replace(pmgl + 0x10, 4, QByteArray(4, '\0'));
    }
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    const QString beschaedigt = QStringLiteral(
        "Die Hilfedatei „%1“ ist beschädigt oder keine Hilfedatei und kann nicht angezeigt "
        "werden.");
    QTest::newRow("leer") << QByteArray() << beschaedigt;
    QTest::newRow("Text") << QByteArray("Keine Hilfe, nur Text.\n") << beschaedigt;
    QTest::newRow("halb") << echt.left(echt.size() / 2) << beschaedigt;
    QTest::newRow("ohne Kopf") << ohne_kopf << beschaedigt;
    QTest::newRow("LZX-Version 0") << version_null << beschaedigt;
    QTest::newRow("LZX-Fenster 0") << fenster_null << beschaedigt;
    QTest::newRow("Verzeichnis im Kreis") << verzeichnis_kreist << beschaedigt;
  }

  void fehlerhafteAufrufeUndDateien() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    Oeffner oeffner;
    const QString pfad = oeffner.anlegen(QStringLiteral("Hilfe.chm"), inhalt);
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    QVERIFY(!oeffner.oeffnen({QStringLiteral("-mapid"), QStringLiteral("110"), pfad}));
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->text, meldung.arg(pfad));
  }

  void fehlendeDateiUndFalscherAufruf() {
    const struct {
      QStringList argumente;
      QString meldung;
    } faelle[] = {
        {{"-mapid", "110", "fehlt.chm"},
         QStringLiteral("Die Hilfedatei „fehlt.chm“ wurde nicht gefunden.")},
        {{"-mapid", "110"},
         QStringLiteral(
             "Die Hilfe wurde falsch aufgerufen. Erwartet wird: -mapid Hilfenummer Hilfedatei")},
        {{"-mapid", "x", "Merovalquint_Hilfe.chm"},
         QStringLiteral("„x“ ist keine gültige Hilfenummer.")},
    };
    for (const auto& fall : faelle) {
      auto box = std::make_shared<Gelesene_box>();
      QPointer<QTimer> waechter = Modal::box_beantworten(box);
      Oeffner oeffner;
      QVERIFY(!oeffner.oeffnen(fall.argumente));
      delete waechter;
      QCOMPARE(box->titel, QStringLiteral("Fehler"));
      QCOMPARE(box->text, fall.meldung);
      QCOMPARE(box->knoepfe, QStringList{"OK"});
    }
  }

  // Random damage all over the file: whatever survives is shown page by
  // page, whatever does not gives the message; nothing may crash the viewer.
  void zufaelligBeschaedigteDateien() {
    const QByteArray echt = echte_datei();
    QVERIFY(!echt.isEmpty());
    std::mt19937 zufall(20261212);
    Oeffner oeffner;
    int gelesen = 0;
    int abgelehnt = 0;
    for (int runde = 0; runde < 150; ++runde) {
      QByteArray kaputt = echt;
      const int stellen = 1 + static_cast<int>(zufall() % 12);
      for (int i = 0; i < stellen; ++i) {
        kaputt[static_cast<qsizetype>(zufall() % static_cast<unsigned>(kaputt.size()))] =
            static_cast<char>(zufall());
      }
      if (zufall() % 4 == 0)
        kaputt.truncate(static_cast<qsizetype>(zufall() % static_cast<unsigned>(kaputt.size())));
      const QString pfad = oeffner.anlegen(QStringLiteral("kaputt.chm"), kaputt);
      try {
        Hilfe_fenster fenster(Hilfe_datei::laden(pfad, programm));
        for (const QString& seite : fenster.datei().archiv().pfade()) {
          if (seite.endsWith(QLatin1String(".htm"))) fenster.seite_zeigen(seite);
        }
        ++gelesen;
      } catch (const Hilfe_fehler& fehler) {
        QVERIFY(fehler.meldung().startsWith(QStringLiteral("Die Hilfedatei „")));
        ++abgelehnt;
      }
    }
    qInfo("gelesen: %d, abgelehnt: %d", gelesen, abgelehnt);
    QVERIFY(abgelehnt > 0);
  }

  void entpackerDerAbstuerztHaengtOderUeberlaeuft_data() {
    QTest::addColumn<QByteArray>("skript");
    QTest::addColumn<QString>("meldung");
    const QString beschaedigt = QStringLiteral(
        "Die Hilfedatei „%1“ ist beschädigt oder keine Hilfedatei und kann nicht angezeigt "
        "werden.");
    QTest::newRow("Absturz") << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << beschaedigt;
    QTest::newRow("hängt") << QByteArray("#!/bin/sh\nexec sleep 30\n") << beschaedigt;
    QTest::newRow("Flut") << QByteArray("#!/bin/sh\nexec yes MEROVALQUINT-CHM\n") << beschaedigt;
    QTest::newRow("meldet Fehler") << QByteArray("#!/bin/sh\nexit 3\n") << beschaedigt;
    QTest::newRow("halbes Paket") << QByteArray("#!/bin/sh\nprintf 'MEROVALQUINT-CHM 1\\n\\002'\n")
                                  << beschaedigt;
  }

  void entpackerDerAbstuerztHaengtOderUeberlaeuft() {
    QFETCH(QByteArray, skript);
    QFETCH(QString, meldung);
    Oeffner oeffner;
    const QString entpacker = oeffner.ausfuehrbar(QStringLiteral("entpacker"), skript);
    QElapsedTimer uhr;
    uhr.start();
    try {
      const QByteArray paket =
          chm_auspacken_lassen(hilfedatei, entpacker, std::chrono::milliseconds(1500));
      QVERIFY(!paket::lesen(paket));  // a half packet is read, but is no packet
    } catch (const Hilfe_fehler& fehler) {
      QCOMPARE(fehler.meldung(), meldung.arg(hilfedatei));
    }
    QVERIFY(uhr.elapsed() < 10000);
  }

  // What the unpacking process hands over may itself be hostile: context
  // maps that cost quadratic time or unbounded memory to read end in the
  // message as well.
  void feindlicheKartenGebenDieMeldung_data() {
    QTest::addColumn<QByteArray>("paket");
    const std::string trenner(std::size_t{256} * 1024, '/');
    QTest::newRow("4000 Namen ohne Ende")
        << mit_karte(paare(4000, 0, 4096), std::string(16 << 20, 'a'));
    QTest::newRow("Name aus Trennern") << mit_karte(paare(1, 0), trenner + "uebersicht.htm");
    QTest::newRow("zu viele Paare") << mit_karte(paare(meiste_kontexte + 1, 0), "uebersicht.htm");
  }

  void feindlicheKartenGebenDieMeldung() {
    QFETCH(QByteArray, paket);
    QVERIFY(!paket.isEmpty());
    Oeffner oeffner;
    const QString datei = oeffner.anlegen(QStringLiteral("paket"), paket);
    const QString entpacker = oeffner.ausfuehrbar(QStringLiteral("entpacker"),
                                                  "#!/bin/sh\nexec cat '" + datei.toUtf8() + "'\n");
    auto box = std::make_shared<Gelesene_box>();
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    QVERIFY(
        !oeffner.oeffnen({QStringLiteral("-mapid"), QStringLiteral("110"), hilfedatei}, entpacker));
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->text, hilfedatei_beschaedigt(hilfedatei).meldung());
  }

  void entpackerFehlt() {
    try {
      chm_auspacken_lassen(hilfedatei, QStringLiteral("/nirgends/merovalquint_hilfe"));
      QFAIL("kein Fehler");
    } catch (const Hilfe_fehler& fehler) {
      QCOMPARE(fehler.meldung(),
               QStringLiteral("Die Hilfedatei „%1“ kann nicht gelesen werden: Das Programm "
                              "„/nirgends/merovalquint_hilfe“ lässt sich nicht starten.")
                   .arg(hilfedatei));
    }
  }
};

int main(int argc, char** argv) {
  Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_hilfe_fenster test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_hilfe_fenster.moc"
