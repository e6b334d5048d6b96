// The options window: its controls, tab order and help contexts; when the
// closing writes the options file and when not; the error boxes of the
// reader and the writer; the two openers, the window over the main window.
// Real windows, driven by the test.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Anwendung.h"
#include "Beschriftete_eingabe.h"
#include "Hauptfenster.h"
#include "Modal.h"
#include "Optionen_frm.h"
#include "Optionen_oeffnen.h"
#include "Optionsdatei.h"
#include "Optionsfenster.h"
#include "Radiogruppe.h"
#include "Testumgebung.h"

using namespace merovalquint;
using test::Ablauf;
using test::Arbeitsordner;
using test::beim_optionsfenster;
using test::Gelesene_box;
using test::Modal;
using test::oeffnen;

namespace {

// Reader error boxes are checked only by this ending, with endsWith, plus a check that some text
// comes before it, so the detail in front may vary.
const QString lesefehler_satz = QStringLiteral(". Die Optionen können nicht gelesen werden.");
// Writer error boxes are matched by this ending with endsWith, so it has to agree character for
// character with the text the writer puts in its box.
const QString schreibfehler_satz = QStringLiteral(". Die Optionen können nich abgelegt werden.");

// Fills every slot with the prefix and its index, e.g. "alt" gives "alt0", "alt1" and so on, so a
// swapped, dropped or stale slot shows up when two sets are compared.
optionen::Optionstexte gezaehlt(const QString& vorsilbe) {
  optionen::Optionstexte t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = vorsilbe + QString::number(i);
  return t;
}

// Copies the window's edits into slots in the order of eingaben(); assumes there are at least as
// many edits as slots.
optionen::Optionstexte texte_von(const optionen::Tfrm_optionen& f) {
  optionen::Optionstexte t;
  const auto felder = f.eingaben();
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = felder[i]->text();
  return t;
}

// The reverse of texte_von: slot i goes into the i-th edit of eingaben().
void eintragen(optionen::Tfrm_optionen& f, const optionen::Optionstexte& t) {
  const auto felder = f.eingaben();
  for (std::size_t i = 0; i < t.size(); ++i) felder[i]->setText(t[i]);
}

// Types `text` key by key, also characters beyond ASCII.
void tippen(QWidget* w, const QString& text) {
  // Each character goes as one press and release that carries only its text, so umlauts, quotes
  // and '&' reach the edit as typed input even though there is no key code for them.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// Shows `f` modally and lets `bedienen` work it.
std::shared_ptr<Ablauf> zeigen(optionen::Tfrm_optionen& f,
                               std::function<void(optionen::Tfrm_optionen&)> bedienen) {
  // The watcher has to be armed before exec(), because exec() blocks until the window closes and
  // the watcher's timer only fires inside that loop.
  auto ablauf = std::make_shared<Ablauf>();
  QPointer<QTimer> waechter = beim_optionsfenster(ablauf, std::move(bedienen));
  f.exec();
  // If the window was found, the timer has already called deleteLater and the QPointer is null, so
  // this delete does nothing; otherwise it stops the watcher so it cannot catch a later window.
  delete waechter;
  return ablauf;
}

// The nearest help context from a control outward, as F1 finds it.
int hilfe_bei(QWidget* w) {
  // Walks up the parent chain; the first nonzero "hilfe_kontext" wins, and a missing property
  // reads as 0, so a chain with none set gives 0.
  for (; w; w = w->parentWidget()) {
    const int kontext = w->property("hilfe_kontext").toInt();
    if (kontext != 0) return kontext;
  }
  return 0;
}

QString fokus_name(const optionen::Tfrm_optionen& f) {
  QWidget* w = QApplication::focusWidget();
  // Tab-key focus lands on the tab bar, not on the tab widget, so it is reported under the tab
  // widget's name to match the expected list.
  if (w == f.tab_optionen->tabBar()) return QStringLiteral("tab_optionen");
  return w ? w->objectName() : QStringLiteral("<keiner>");
}

// A point inside the radio group that lies on none of its items.
QPoint neben_den_eintraegen(const optionen::Radiogruppe& g) {
  // Four pixels in from the group's bottom-right corner, e.g. (138, 66) for a 142 by 70 group; if
  // an item covers that point, the null QPoint is returned, and QTest clicks the widget's centre
  // for it.
  const QPoint p(g.width() - 4, g.height() - 4);
  for (int i = 0; i < g.anzahl(); ++i) {
    if (g.eintrag(i)->geometry().contains(p)) return {};
  }
  return p;
}

}  // namespace

class Test_optionen_frm : public QObject {
  Q_OBJECT

 private slots:
  // Geometries are relative to each widget's parent. Row i of the edits starts at 24 + 40·i, so
  // the tops run 24, 64 … 224; the name edit sits at x 3 with width 200, and its value edit
  // edt_w(i+1) at x 208, leaving 5 pixels between them.
  void aufbau_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bereich");
    QTest::newRow("tab_optionen") << "tab_optionen" << QRect(8, 8, 554, 289);
    QTest::newRow("btn_ok") << "btn_ok" << QRect(8, 319, 82, 25);
    QTest::newRow("btn_cancel") << "btn_cancel" << QRect(97, 319, 82, 25);
    QTest::newRow("btn_help") << "btn_help" << QRect(185, 319, 82, 25);
    const QStringList namen = {"edt_eins", "edt_zwei",  "edt_drei",
                               "edt_vier", "edt_fuenf", "edt_sechs"};
    for (int i = 0; i < 6; ++i) {
      const int oben = 24 + 40 * i;
      QTest::newRow(qPrintable(namen[i])) << namen[i] << QRect(3, oben, 200, 21);
      const QString wert = QStringLiteral("edt_w%1").arg(i + 1);
      QTest::newRow(qPrintable(wert)) << wert << QRect(208, oben, 60, 21);
    }
    QTest::newRow("radg_speicher") << "radg_speicher" << QRect(3, 3, 142, 70);
    QTest::newRow("lbl_text_1") << "lbl_text_1" << QRect(151, 36, 274, 49);
  }

  void aufbau() {
    QFETCH(QString, name);
    QFETCH(QRect, bereich);
    optionen::Tfrm_optionen f;
    // findChild searches all descendants by object name, so widgets inside the tab pages are found
    // as well.
    auto* w = f.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), bereich);
  }

  // Checks the state right after construction, before any file is set or read and without showing
  // the window.
  void beschriftungen() {
    optionen::Tfrm_optionen f;
    QCOMPARE(f.objectName(), QStringLiteral("frm_optionen"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Optionen"));
    QCOMPARE(f.size(), QSize(570, 355));
    QCOMPARE(f.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(f.font().pointSize(), 8);

    QCOMPARE(f.btn_ok->text(), QStringLiteral("OK"));
    QVERIFY(f.btn_ok->isDefault());
    QCOMPARE(f.btn_cancel->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(f.btn_help->text(), QStringLiteral("&Hilfe"));
    for (QPushButton* k : {f.btn_ok, f.btn_cancel, f.btn_help}) {
      QVERIFY(!k->icon().isNull());
      QVERIFY(k->toolTip().isEmpty());  // hints never pop up
    }
    // The long hint is stored as a dynamic property rather than as a tooltip, so it is read with
    // property().
    QCOMPARE(f.btn_cancel->property("langer_hinweis").toString(),
             QStringLiteral("Verlassen ohne zu speichern"));

    const QStringList seiten = {"Kriterien", "Schütel", "Reihe", "Datenbank"};
    const QList<QWidget*> seiten_objekte = {f.tab_kat, f.tab_schutel, f.tab_reihe, f.tab_db};
    QCOMPARE(f.tab_optionen->count(), 4);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(f.tab_optionen->tabText(i), seiten[i]);
      QCOMPARE(f.tab_optionen->widget(i), seiten_objekte[i]);
    }
    QCOMPARE(f.tab_optionen->currentIndex(), 0);
    // The Schütel and Reihe pages must have no child objects at all, not even hidden ones.
    QVERIFY(f.tab_schutel->children().isEmpty());
    QVERIFY(f.tab_reihe->children().isEmpty());

    const QList<optionen::Beschriftete_eingabe*> namen = {f.edt_eins, f.edt_zwei,  f.edt_drei,
                                                          f.edt_vier, f.edt_fuenf, f.edt_sechs};
    for (int i = 0; i < 6; ++i) {
      QLabel* b = namen[i]->beschriftung();
      QCOMPARE(b->text(), QStringLiteral("Kriterium %1").arg(i + 1));
      QCOMPARE(b->x(), 3);
      // bottom() + 1 is the first pixel row below the label; adding abstand must give the edit's
      // y, so each label sits exactly abstand pixels above its edit.
      QCOMPARE(b->geometry().bottom() + 1 + optionen::Beschriftete_eingabe::abstand, namen[i]->y());
    }
    QCOMPARE(f.lbl_wert->text(), QStringLiteral("Wertung"));
    QCOMPARE(f.lbl_wert->pos(), QPoint(208, 0));
    // 100000 characters is more than QLineEdit's default maxLength of 32767, so this passes only
    // if the edits allow longer text.
    const QString lang(100000, QLatin1Char('x'));
    for (QLineEdit* e : f.eingaben()) {
      QVERIFY(e->text().isEmpty());
      QVERIFY(e->inputMask().isEmpty());
      e->setText(lang);  // a text from the file comes in whole
      QCOMPARE(e->text().size(), lang.size());
    }

    QCOMPARE(f.radg_speicher->title(), QStringLiteral("Speichern"));
    QCOMPARE(f.radg_speicher->anzahl(), 2);
    QCOMPARE(f.radg_speicher->eintrag(0)->text(), QStringLiteral("Datenbank"));
    QCOMPARE(f.radg_speicher->eintrag(1)->text(), QStringLiteral("XML-Datei"));
    // Index 1, "XML-Datei", is the choice before anything is read.
    QCOMPARE(f.radg_speicher->item_index(), 1);
    QVERIFY(f.radg_speicher->eintrag(1)->isChecked());
    QVERIFY(f.radg_speicher->isEnabled());

    QCOMPARE(f.lbl_titel->text(), QStringLiteral("Achtung!"));
    QCOMPARE(f.lbl_titel->pos(), QPoint(151, 11));
    QVERIFY(f.lbl_titel->font().bold());
    QCOMPARE(f.lbl_titel->font().pointSize(), 12);
    QCOMPARE(f.lbl_titel->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(f.lbl_titel->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(f.lbl_text_1->text(),
             QStringLiteral("Wenn diese Option geändert wird müssen die Festdaten unter einem "
                            "neuen Namen gespeichert werden"));
    QVERIFY(f.lbl_text_1->wordWrap());

    QVERIFY(f.datei.isEmpty());
    QVERIFY(!f.speichern);
  }

  // The window must be shown and active, otherwise Tab moves no focus. Sixteen presses starting
  // from btn_ok must end on btn_ok again, which shows the chain is closed and passes through the
  // visible page's edits in pairs.
  void tabReihenfolge() {
    optionen::Tfrm_optionen f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(fokus_name(f), QStringLiteral("btn_ok"));
    const QStringList erwartet = {"btn_cancel", "btn_help",  "tab_optionen", "edt_eins",
                                  "edt_w1",     "edt_zwei",  "edt_w2",       "edt_drei",
                                  "edt_w3",     "edt_vier",  "edt_w4",       "edt_fuenf",
                                  "edt_w5",     "edt_sechs", "edt_w6",       "btn_ok"};
    QStringList gesehen;
    for (int i = 0; i < erwartet.size(); ++i) {
      // Each press goes to whichever widget holds focus at that moment, as a real user's key
      // would.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      gesehen << fokus_name(f);
    }
    QCOMPARE(gesehen, erwartet);

    // With the Datenbank page showing, the second Tab after help goes from the tab bar into that
    // page and lands on a radio entry; the edits on the hidden page are skipped.
    f.tab_optionen->setCurrentWidget(f.tab_db);
    f.btn_help->setFocus();
    QTest::keyClick(f.btn_help, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), f.radg_speicher);
  }

  void hilfe() {
    optionen::Tfrm_optionen f;
    // Everything outside the storage group and the warning title gets 101 from an ancestor; the
    // radio entries and lbl_titel resolve to 106.
    QCOMPARE(hilfe_bei(&f), 101);
    QCOMPARE(hilfe_bei(f.edt_drei), 101);
    QCOMPARE(hilfe_bei(f.tab_optionen->tabBar()), 101);
    QCOMPARE(hilfe_bei(f.btn_ok), 101);
    QCOMPARE(hilfe_bei(f.radg_speicher->eintrag(0)), 106);
    QCOMPARE(hilfe_bei(f.lbl_titel), 106);

    auto* anwendung = plattform::Anwendung::instanz();
    QList<int> angefordert;
    // The hook captures the local list by reference, so it is removed again at the end of this
    // test before the list goes out of scope.
    anwendung->hilfe_hook_setzen([&angefordert](int kontext) {
      angefordert << kontext;
      return true;
    });
    // Clicking help must report the window's context 101 exactly once and must not close the
    // window; cancel then ends exec().
    const auto ablauf = zeigen(f, [](optionen::Tfrm_optionen& fenster) {
      fenster.btn_help->click();
      QVERIFY(fenster.isVisible());  // help leaves the window open
      fenster.btn_cancel->click();
    });
    anwendung->hilfe_hook_setzen(nullptr);
    QVERIFY(ablauf->gezeigt);
    QCOMPARE(angefordert, QList<int>{101});
  }

  // Which ways of closing write the file, with the storage choice clicked
  // or not, and with an options file read before or not.
  void schliessen_data() {
    // The table encodes these rules. OK and Enter always write and accept. Cancel, Esc and the
    // close box reject, and they write only when, with no file read before, the storage choice was
    // touched by a click on the other item, on the group itself or by an arrow key. Clicking the
    // item that is already chosen does not count, and once a file has been read, clicks never
    // cause a write.
    QTest::addColumn<bool>("datei_vorher");
    QTest::addColumn<QString>("klick");
    QTest::addColumn<QString>("schluss");
    QTest::addColumn<bool>("geschrieben");
    QTest::addColumn<int>("ergebnis");
    const int ok = QDialog::Accepted;
    const int abbr = QDialog::Rejected;
    QTest::newRow("OK") << false << ""
                        << "ok" << true << ok;
    QTest::newRow("Enter") << false << ""
                           << "enter" << true << ok;
    QTest::newRow("Abbrechen") << false << ""
                               << "abbrechen" << false << abbr;
    QTest::newRow("Esc") << false << ""
                         << "esc" << false << abbr;
    QTest::newRow("Schliessfeld") << false << ""
                                  << "schliessen" << false << abbr;
    QTest::newRow("anderer Eintrag, Abbrechen") << false << "eintrag"
                                                << "abbrechen" << true << abbr;
    QTest::newRow("Gruppe, Esc") << false << "gruppe"
                                 << "esc" << true << abbr;
    QTest::newRow("Pfeiltaste, Schliessfeld") << false << "pfeil"
                                              << "schliessen" << true << abbr;
    QTest::newRow("gewaehlter Eintrag, Abbrechen") << false << "gewaehlt"
                                                   << "abbrechen" << false << abbr;
    QTest::newRow("gelesen, OK") << true << ""
                                 << "ok" << true << ok;
    QTest::newRow("gelesen, Klicks, Abbrechen") << true << "eintrag"
                                                << "abbrechen" << false << abbr;
  }

  void schliessen() {
    QFETCH(bool, datei_vorher);
    QFETCH(QString, klick);
    QFETCH(QString, schluss);
    QFETCH(bool, geschrieben);
    QFETCH(int, ergebnis);
    QTemporaryDir ordner;
    // The window gets the base name without a suffix; the file it reads and writes is the base
    // plus "_optionen.xml".
    const QString basis = ordner.filePath(QStringLiteral("Sommer"));
    const QString datei = basis + QStringLiteral("_optionen.xml");
    if (datei_vorher) optionen::optionsdatei_schreiben(datei, gezaehlt(QStringLiteral("alt")));
    const QByteArray vorher = test::datei_inhalt(datei);

    optionen::Tfrm_optionen f;
    f.datei_setzen(basis);
    f.optionen_lesen();
    // Reading an existing file switches the storage choice off; without a file it stays usable.
    QCOMPARE(f.radg_speicher->isEnabled(), !datei_vorher);
    const optionen::Optionstexte neu = gezaehlt(QStringLiteral("neu"));
    const auto ablauf = zeigen(f, [&](optionen::Tfrm_optionen& fenster) {
      eintragen(fenster, neu);
      // The Datenbank page is made current so that the group and its items are visible and can
      // take mouse clicks.
      fenster.tab_optionen->setCurrentWidget(fenster.tab_db);
      optionen::Radiogruppe* g = fenster.radg_speicher;
      if (klick == "eintrag") QTest::mouseClick(g->eintrag(0), Qt::LeftButton);
      if (klick == "gewaehlt") QTest::mouseClick(g->eintrag(1), Qt::LeftButton);
      if (klick == "gruppe") QTest::mouseClick(g, Qt::LeftButton, {}, neben_den_eintraegen(*g));
      if (klick == "pfeil") {
        // An arrow key moves the choice only from the focused entry, and a
        // busy machine may take a while to make the window active.
        fenster.activateWindow();
        g->eintrag(1)->setFocus();
        QTRY_VERIFY(g->eintrag(1)->hasFocus());
        QTest::keyClick(g->eintrag(1), Qt::Key_Up);
      }
      if (schluss == "ok") fenster.btn_ok->click();
      // Return in a value edit triggers the default button, OK.
      if (schluss == "enter") QTest::keyClick(fenster.edt_w4, Qt::Key_Return);
      if (schluss == "abbrechen") fenster.btn_cancel->click();
      if (schluss == "esc") QTest::keyClick(fenster.edt_eins, Qt::Key_Escape);
      if (schluss == "schliessen") fenster.close();
    });
    QVERIFY(ablauf->gezeigt);
    QVERIFY(!f.isVisible());
    QCOMPARE(ablauf->ergebnis, ergebnis);
    // An empty title means no message box came up while the window closed, on any of these paths.
    QCOMPARE(ablauf->beim_schliessen.titel, QString());
    if (geschrieben) {
      const auto gelesen = optionen::optionsdatei_lesen(datei);
      QVERIFY(gelesen);
      QCOMPARE(*gelesen, neu);
    } else {
      // Without a write, the file's bytes must be the same as before the window opened, including
      // the case where no file existed.
      QCOMPARE(test::datei_inhalt(datei), vorher);
    }
  }

  // Typing goes only into the value edits (odd indices of eingaben()). After a save and a fresh
  // read, text made only of spaces comes back empty, e.g. "   " gives "", while "  a  " keeps its
  // spaces, and '&', '<', '>', quotes and umlauts survive the file.
  void rundreiseUeberDasFenster() {
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Fest"));
    const QStringList getippt = {"Größe & <Maß>", "abc", "   ", "  a  ", "ÄÖÜ\"'", "1,5"};
    {
      optionen::Tfrm_optionen f;
      f.datei_setzen(basis);
      f.optionen_lesen();
      zeigen(f, [&](optionen::Tfrm_optionen& fenster) {
        const auto felder = fenster.eingaben();
        for (int i = 0; i < getippt.size(); ++i) {
          tippen(felder[2 * static_cast<std::size_t>(i) + 1], getippt[i]);
        }
        fenster.btn_ok->click();
      });
    }
    optionen::Tfrm_optionen wieder;
    wieder.datei_setzen(basis);
    wieder.optionen_lesen();
    // The file now exists, so reading it switches the storage choice off.
    QVERIFY(!wieder.radg_speicher->isEnabled());
    const auto felder = wieder.eingaben();
    for (int i = 0; i < getippt.size(); ++i) {
      const QString erwartet = getippt[i].trimmed().isEmpty() ? QString() : getippt[i];
      QCOMPARE(felder[2 * static_cast<std::size_t>(i) + 1]->text(), erwartet);
      QVERIFY(felder[static_cast<std::size_t>(2 * i)]->text().isEmpty());
    }
  }

  // Four files the reader has to reject: only five criteria, a sixth criterion whose value holds
  // an element instead of text, a root with the wrong case, and plain text that is not XML.
  void lesefehler_data() {
    QTest::addColumn<QByteArray>("xml");
    QByteArray fuenf = "<optionen>";
    for (int i = 0; i < 5; ++i)
      fuenf += "<kriterium nummer=\"0\"><name>n</name><wert>w</wert></kriterium>";
    fuenf += "</optionen>";
    QByteArray sechs_letzter_kaputt = fuenf;
    sechs_letzter_kaputt.replace(
        "</optionen>", "<kriterium><name>n</name><wert><b/></wert></kriterium></optionen>");
    QTest::newRow("fuenf Kriterien") << fuenf;
    QTest::newRow("letzter Wert kein Text") << sechs_letzter_kaputt;
    QTest::newRow("falsche Wurzel") << QByteArray("<Optionen/>");
    QTest::newRow("kein XML") << QByteArray("Kriterium 1 = Alter");
  }

  void lesefehler() {
    QFETCH(QByteArray, xml);
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Fest"));
    const QString datei = basis + QStringLiteral("_optionen.xml");
    test::datei_schreiben(datei, xml);
    optionen::Tfrm_optionen f;
    f.datei_setzen(basis);
    auto box = std::make_shared<Gelesene_box>();
    // The error box is modal and would block optionen_lesen, so the watcher reads and answers it
    // while the read is running.
    QPointer<QTimer> waechter = Modal::box_beantworten(box);
    f.optionen_lesen();
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QVERIFY2(box->text.endsWith(lesefehler_satz), qPrintable(box->text));
    QVERIFY(box->text.size() > lesefehler_satz.size());
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    QCOMPARE(box->symbol, QMessageBox::Critical);
    // After a failed read every edit is empty and the storage choice stays usable; the file name
    // is still set and the file itself is left as it was.
    QCOMPARE(texte_von(f), optionen::Optionstexte{});
    QVERIFY(f.radg_speicher->isEnabled());
    QCOMPARE(f.datei, datei);
    QCOMPARE(test::datei_inhalt(datei), xml);

    // The window still works, and "OK" replaces the unreadable file.
    const auto ablauf = zeigen(f, [](optionen::Tfrm_optionen& fenster) {
      fenster.edt_sechs->setText(QStringLiteral("neu"));
      fenster.btn_ok->click();
    });
    QCOMPARE(ablauf->beim_schliessen.titel, QString());
    // Slot 10 belongs to edt_sechs, since even slots are the name edits in order: 2·5 = 10.
    QCOMPARE((*optionen::optionsdatei_lesen(datei))[10], QStringLiteral("neu"));
  }

  void schreibgeschuetzteDatei() {
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Fest"));
    const QString datei = basis + QStringLiteral("_optionen.xml");
    optionen::optionsdatei_schreiben(datei, gezaehlt(QStringLiteral("alt")));
    // Owner and user read bits only, so the write at OK fails.
    QVERIFY(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const QByteArray vorher = test::datei_inhalt(datei);
    optionen::Tfrm_optionen f;
    f.datei_setzen(basis);
    f.optionen_lesen();
    const auto ablauf = zeigen(f, [](optionen::Tfrm_optionen& fenster) {
      fenster.edt_eins->setText(QStringLiteral("verloren"));
      fenster.btn_ok->click();
    });
    QVERIFY(!f.isVisible());
    // A failed write still closes the window as accepted; the error box comes up during closing,
    // and its text names the write protection.
    QCOMPARE(ablauf->ergebnis, int(QDialog::Accepted));
    const Gelesene_box& box = ablauf->beim_schliessen;
    QCOMPARE(box.titel, QStringLiteral("Fehler"));
    QVERIFY2(box.text.endsWith(schreibfehler_satz), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("schreibgeschützt")), qPrintable(box.text));
    QCOMPARE(box.knoepfe, QStringList{"OK"});
    QCOMPARE(test::datei_inhalt(datei), vorher);
  }

  // The opener for the project: reads before it shows, writes at "OK".
  void mitDateiZeigen() {
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Sommer"));
    const QString datei = ordner.filePath(QStringLiteral("Sommer_optionen.xml"));

    auto ablauf = oeffnen([&] { optionen::mit_datei_zeigen(basis); },
                          [&](optionen::Tfrm_optionen& f) {
                            QCOMPARE(f.datei, datei);
                            QCOMPARE(texte_von(f), optionen::Optionstexte{});
                            QCOMPARE(f.tab_optionen->currentIndex(), 0);
                            QVERIFY(f.radg_speicher->isEnabled());
                            QCOMPARE(f.radg_speicher->item_index(), 1);
                            f.btn_ok->click();
                          });
    QVERIFY(ablauf->gezeigt);
    QCOMPARE(ablauf->beim_schliessen.titel, QString());
    QCOMPARE(*optionen::optionsdatei_lesen(datei), optionen::Optionstexte{});
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"Sommer_optionen.xml"});

    // Opened again it finds the file: edits filled, storage choice off.
    optionen::optionsdatei_schreiben(datei, gezaehlt(QStringLiteral("k")));
    ablauf = oeffnen([&] { optionen::mit_datei_zeigen(basis); },
                     [&](optionen::Tfrm_optionen& f) {
                       QCOMPARE(texte_von(f), gezaehlt(QStringLiteral("k")));
                       QVERIFY(!f.radg_speicher->isEnabled());
                       f.btn_cancel->click();
                     });
    QVERIFY(ablauf->gezeigt);
  }

  void mitDateiZeigenMeldetLesefehlerUndZeigtDasFenster() {
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Sommer"));
    test::datei_schreiben(ordner.filePath(QStringLiteral("Sommer_optionen.xml")), "<optionen/>");
    auto box = std::make_shared<Gelesene_box>();
    // The read happens before the window shows, so the box watcher is armed outside oeffnen and
    // lives across the whole opener.
    QPointer<QTimer> box_waechter = Modal::box_beantworten(box);
    const auto ablauf = oeffnen([&] { optionen::mit_datei_zeigen(basis); },
                                [](optionen::Tfrm_optionen& f) {
                                  // A failed read leaves the storage choice usable, as it is
                                  // without any file.
                                  QVERIFY(f.radg_speicher->isEnabled());
                                  f.btn_cancel->click();
                                });
    delete box_waechter;
    QVERIFY(box->text.endsWith(lesefehler_satz));
    QVERIFY(ablauf->gezeigt);
  }

  // A project's options file in the working folder is neither read nor
  // written.
  void ohneDateiZeigen() {
    QTemporaryDir ordner;
    // The working folder is switched to the temporary one so that a lookup by relative name would
    // find the planted file; the original folder is restored when the test ends.
    Arbeitsordner hier(ordner.path());
    test::datei_schreiben(ordner.filePath(QStringLiteral("Sommer_optionen.xml")),
                          "<optionen>kein gültiger Inhalt</optionen>");
    QPointer<optionen::Tfrm_optionen> gesehen;
    const auto ablauf = oeffnen([&] { optionen::ohne_datei_zeigen(); },
                                [&](optionen::Tfrm_optionen& f) {
                                  gesehen = &f;
                                  QVERIFY(f.datei.isEmpty());
                                  QCOMPARE(texte_von(f), optionen::Optionstexte{});
                                  QVERIFY(f.radg_speicher->isEnabled());
                                  f.edt_eins->setText(QStringLiteral("verloren"));
                                  f.btn_ok->click();
                                });
    QVERIFY(ablauf->gezeigt);
    // The QPointer goes null once the window is destroyed, so this confirms the opener deleted it
    // after exec.
    QVERIFY(!gesehen);  // closed and destroyed by the opener
    const Gelesene_box& box = ablauf->beim_schliessen;
    // With no file name set, OK tries to write and reports an error box; the folder still holds
    // only the planted file.
    QCOMPARE(box.titel, QStringLiteral("Fehler"));
    QVERIFY2(box.text.endsWith(schreibfehler_satz), qPrintable(box.text));
    QCOMPARE(box.knoepfe, QStringList{"OK"});
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"Sommer_optionen.xml"});
  }

  void fensterStehtUeberDemHauptfenster() {
    QMainWindow haupt;
    haupt.resize(640, 480);
    // The options window is positioned relative to the registered main window; it is unregistered
    // again before haupt is destroyed at the end of the scope.
    plattform::hauptfenster_setzen(&haupt);
    haupt.show();
    haupt.move(30, 40);
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    QPoint mitte;
    oeffnen([&] { optionen::ohne_datei_zeigen(); },
            [&](optionen::Tfrm_optionen& f) {
              mitte = f.frameGeometry().center();
              f.btn_cancel->click();
            });
    plattform::hauptfenster_entfernen(&haupt);
    const QPoint abstand = mitte - haupt.frameGeometry().center();
    // The centres of the two frames may differ by at most 4 pixels in x plus y combined; a failure
    // prints the actual offset.
    QVERIFY2(abstand.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
  }
};

int main(int argc, char** argv) {
  // The tests need plattform::Anwendung rather than a plain QApplication, because they use its
  // instanz() and its help hook.
  merovalquint::plattform::Anwendung app(argc, argv);
  app.titel_setzen(QStringLiteral("Merovalquint"));
  Test_optionen_frm test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_optionen_frm.moc"
