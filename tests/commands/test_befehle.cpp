// The placement commands in a window of their own: their course, their
// status texts, the order of their warnings, the page they write and show,
// and what they refuse to compute. How the main window binds them is tested
// end to end (test_ende_zu_ende).
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Anwendung.h"
#include "Befehle.h"
#include "Befehlsfenster_attrappe.h"
#include "Befehlstest.h"
#include "Browsertext.h"
#include "Erstes_ereignis.h"
#include "Locale_wechsel.h"
#include "Matrix_befehl.h"
#include "Mitte_klasse.h"
#include "Modal.h"
#include "Param_schutel_dlg.h"
#include "Resultat_seite.h"
#include "Schutel_klasse.h"
#include "Signale.h"
#include "Sitz_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Speicherstoerung.h"
#include "Spin_edit.h"
#include "Statusleiste.h"
#include "Testumgebung.h"
#include "Thread_zeit.h"
#include "Webbrowser.h"

using namespace merovalquint;
using test::daten_von;
using test::Fest;
using test::fuenf;
using test::fuenf_matrix;
using test::Gast;
using test::Kurze_suche;
using test::Modal;
using test::Sammler;

namespace {

// A search whose clock stops after `grenze` reads and tells each read, by
// its number, to `bei_jedem`; between two reads lies one candidate with
// its pass of the event loop.
struct Gezaehlte_suche {
  // Number of clock reads in the current search; it is static, so the constructor resets it and
  // tests read it after the search ends to see where the search stopped.
  static inline int gelesen = 0;
  static inline int grenze = 0;
  static inline std::function<void(int)> bei_jedem;
  // Each read counts itself and reports its number before answering: with grenze 10, reads 1 to 10
  // return 0 and read 11 returns the large value, so the search sees its time as used up.
  static std::int64_t uhr() {
    ++gelesen;
    if (bei_jedem) bei_jedem(gelesen);
    return gelesen > grenze ? 4'000'000'000 : 0;
  }
  // Installs the counting clock into Schutel; because the counter, limit and callback are static,
  // only one instance may be live at a time.
  explicit Gezaehlte_suche(int n) {
    gelesen = 0;
    grenze = n;
    Schutel::uhr_setzen(&uhr);
  }
  // Removes the clock and clears the callback, which usually captures a test's locals by
  // reference, so no later search can call into a finished test.
  ~Gezaehlte_suche() {
    Schutel::uhr_setzen(nullptr);
    bei_jedem = nullptr;
  }
  // Copies are forbidden because a copy's destructor would uninstall the clock while the original
  // is still in use.
  Gezaehlte_suche(const Gezaehlte_suche&) = delete;
  Gezaehlte_suche& operator=(const Gezaehlte_suche&) = delete;
};

using test::Erstes_ereignis;

using Async = QWindowSystemInterface::AsynchronousDelivery;

}  // namespace

class Test_befehle : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> konfig;
  // Festivity on disk with the five guests and their matching start matrix, rebuilt for each test
  // in init.
  std::unique_ptr<Fest> fest;
  std::unique_ptr<test::Befehlsfenster_attrappe> f;

  // Picks the start person in whichever of the two dialogs is shown, leaves the other dialog's
  // fields as they are, then accepts.
  void ok_mit_person(QDialog* d, int person) {
    if (auto* s = qobject_cast<befehl::Tdlg_sitz_opt*>(d)) s->cmb_person->setCurrentIndex(person);
    if (auto* p = qobject_cast<befehl::Tdlg_param_schutel*>(d))
      p->cmb_person->setCurrentIndex(person);
    d->accept();
  }

 private slots:
  // Runs before every test: a fresh configuration folder, the person and matrix files written, and
  // only then a new window given the project and shown.
  void init() {
    konfig = std::make_unique<QTemporaryDir>();  // each test starts as on a first run
    // Points the XDG configuration lookup at the temporary folder, so settings written by one test
    // are not read by the next.
    qputenv("XDG_CONFIG_HOME", konfig->path().toUtf8());
    fest = std::make_unique<Fest>();
    fest->personen_schreiben(fuenf);
    fest->matrix_schreiben(fuenf_matrix);
    f = std::make_unique<test::Befehlsfenster_attrappe>();
    f->projekt_setzen(fest->projekt());
    f->show();
  }
  // Destroys the window before the festivity it refers to; the configuration folder is replaced by
  // the next init.
  void cleanup() {
    f.reset();
    fest.reset();
  }

  // "Setzen..." accepted as the dialog opens: one box title is collected, and the result equals
  // Sitz::setzen called directly with start person 0.
  void setzenMitOk() {
    Sammler s;
    int hilfe = 0;
    bool ohne_paar = false;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<befehl::Tdlg_sitz_opt*>(d);
      hilfe = dlg->property("hilfe_kontext").toInt();
      // Setzen's dialog hides the pair checkbox and offers all five guests, with the first
      // selected and the third item matching the sorted name.
      ohne_paar = dlg->ckb_start->isHidden() && dlg->cmb_person->count() == 5 &&
                  dlg->cmb_person->currentIndex() == 0 &&
                  dlg->cmb_person->itemText(2) == QStringLiteral("Krause Lena");
      d->accept();
    };
    f->act_Sitz->trigger();
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QCOMPARE(hilfe, 105);
    QVERIFY(ohne_paar);
    // Index 0 was left as the dialog opened, so the direct computation with start person 0 must
    // match.
    QCOMPARE(f->resultat, Sitz::setzen(fuenf_matrix, 0, daten_von(fuenf)));
    QCOMPARE(f->zustand(), QStringLiteral("Resultat"));
    // The command must leave no override cursor behind, on success as on failure.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    const QByteArray seite = test::datei_inhalt(fest->seite());
    // Page lines end in CRLF; the title is the project name without its extension here.
    QVERIFY(seite.contains("<title>Hochzeit</title>\r\n"));
    QCOMPARE(f->browser->adresse(), QUrl::fromLocalFile(fest->seite()));
  }

  // The pair dialog rejects the same person in both lists with a box, stays open, and computes
  // once a different second person is chosen.
  void platzierenPaarMitDerselbenPersonErstWarnung() {
    Sammler s;
    QString warnung;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<befehl::Tdlg_sitz_opt*>(d);
      dlg->ckb_start->setChecked(true);
      // The collector is busy here: a watcher of its own answers the box.
      auto box = std::make_shared<test::Gelesene_box>();
      Modal::box_beantworten(box);
      dlg->btn_ok->click();  // both lists on the first person: refused
      warnung = box->text;
      // Second person index 3 with the unchanged first person 0 gives the expected
      // platzieren_duo(…, 0, 3, …).
      dlg->cmb_person_duo->setCurrentIndex(3);
      dlg->btn_ok->click();
    };
    f->act_mitte->trigger();
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QCOMPARE(warnung, QStringLiteral("Es wurde zweimal dieselbe Person gewählt"));
    QCOMPARE(f->resultat, Mitte::platzieren_duo(fuenf_matrix, 0, 3, daten_von(fuenf)));
    // The "Platzieren..." page keeps the ".pro" extension in its title, unlike the "Setzen..."
    // page.
    QVERIFY(test::datei_inhalt(fest->seite()).contains("<title>Hochzeit.pro</title>"));
    QCOMPARE(f->zustand(), QStringLiteral("Resultat"));
  }

  // A second person typed that names nobody: the dialog warns and stays
  // open, the command computes only once a person is chosen.
  void platzierenPaarOhneZweitePersonErstWarnung() {
    Sammler s;
    QString warnung;
    bool offen = false;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<befehl::Tdlg_sitz_opt*>(d);
      dlg->ckb_start->setChecked(true);
      dlg->cmb_person_duo->lineEdit()->setText(QStringLiteral("Niemand"));
      auto box = std::make_shared<test::Gelesene_box>();
      Modal::box_beantworten(box);
      dlg->btn_ok->click();
      warnung = box->text;
      // Visibility is read between the two clicks, proving the refused click left the dialog open.
      offen = dlg->isVisible();
      dlg->cmb_person_duo->setCurrentIndex(2);
      dlg->btn_ok->click();
    };
    f->act_mitte->trigger();
    QCOMPARE(warnung, QStringLiteral("Bitte wählen Sie die zweite Person aus der Liste."));
    QVERIFY(offen);
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QCOMPARE(f->resultat, Mitte::platzieren_duo(fuenf_matrix, 0, 2, daten_von(fuenf)));
  }

  // A festivity whose name holds an umlaut has the same side files and
  // page title in every locale.
  void umlautImNamenInJederLocale_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
  }
  void umlautImNamenInJederLocale() {
    QFETCH(QByteArray, locale);
    // Held in an optional so the festivity is built while the locale is in effect but still exists
    // for the checks after the block.
    std::optional<Fest> gartenfest;
    Sammler s;
    {
      // Creating the festivity and running the command both happen while this locale is set;
      // gesetzt() fails the row if the locale could not be set.
      const test::Locale gebiet(locale.constData());
      QVERIFY(gebiet.gesetzt());
      gartenfest.emplace(QStringLiteral("Gartenfest Müller"));
      gartenfest->personen_schreiben(fuenf);
      gartenfest->matrix_schreiben(fuenf_matrix);
      f->projekt_setzen(gartenfest->projekt());
      s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
      f->act_Sitz->trigger();
    }
    const Fest& mueller = *gartenfest;
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    // The page lies beside the project as its name plus "_resultat.html", umlaut intact.
    QVERIFY(mueller.seite().endsWith(QStringLiteral("/Gartenfest Müller_resultat.html")));
    QVERIFY(
        test::datei_inhalt(mueller.seite()).contains("<title>Gartenfest M\xC3\xBCller</title>"));
  }

  // Each row names an action by its object name, which findChild looks up in the window.
  void abbrechenAendertNichts_data() {
    QTest::addColumn<QString>("aktion");
    QTest::newRow("Setzen") << "act_Sitz";
    QTest::newRow("Platzieren") << "act_mitte";
    QTest::newRow("Schütteln") << "act_schutel";
  }
  void abbrechenAendertNichts() {
    QFETCH(QString, aktion);
    // A nonempty earlier result from start person 1, so a cancel that cleared or replaced it would
    // show.
    f->resultat = Sitz::setzen(fuenf_matrix, 1, daten_von(fuenf));
    const auto vorher = f->resultat;
    // A remaining time set beforehand must survive the cancel unchanged.
    f->restzeit_setzen(QStringLiteral("7"));
    Sammler s;
    // No dialog handler is set on the collector here, unlike the accepting tests; only the
    // dialog's title is expected and nothing may change.
    f->findChild<QAction*>(aktion)->trigger();
    QCOMPARE(s.texte().size(), 1);
    QCOMPARE(f->resultat, vorher);
    QCOMPARE(f->zustand(), QStringLiteral("Start"));
    QCOMPARE(f->restzeit(), QStringLiteral("7"));
    // A cancelled command writes no page file.
    QVERIFY(!QFile::exists(fest->seite()));
  }

  // The readers warn in the order the command calls them; then the
  // command says what to do instead of opening its dialog.
  void warnungenInDerReihenfolgeDerBefehle_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("personen");
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<QStringList>("erwartet");
    // Shared warning texts; the rows differ only in which files are missing and in the order the
    // command reads them.
    const QString ermittelt = "Personendaten konnten nicht ermittelt werden.";
    const QString gelesen = "Personendaten konnten nicht gelesen werden.";
    const QString matrix = "Startmatix konnte nicht gelesen werden.";
    const QString keine =
        "Zum Fest gibt es keine Personen. Bitte erfassen Sie die Gäste zuerst "
        "mit \"Personenliste...\".";
    const QString leer =
        "Die Startmatrix passt nicht zu den Personen des Festes (Die Startmatrix "
        "ist leer). Bitte führen Sie zuerst \"Startmatix\" aus.";
    // Setzen and Schütteln read persons before the matrix, Platzieren the matrix first; with
    // persons missing, the failed lookup, the failed read and the missing-guests advice always
    // follow in that order.
    QTest::newRow("Setzen, beide fehlen")
        << "act_Sitz" << false << false << QStringList{ermittelt, matrix, gelesen, keine};
    QTest::newRow("Platzieren, beide fehlen")
        << "act_mitte" << false << false << QStringList{matrix, ermittelt, gelesen, keine};
    QTest::newRow("Schütteln, beide fehlen")
        << "act_schutel" << false << false << QStringList{ermittelt, matrix, gelesen, keine};
    // With only the matrix missing, the persons read fine, so the advice is the empty-matrix text
    // instead of the missing-guests one.
    QTest::newRow("Setzen, Matrix fehlt")
        << "act_Sitz" << true << false << QStringList{matrix, leer};
    QTest::newRow("Schütteln, Personen fehlen")
        << "act_schutel" << false << true << QStringList{ermittelt, gelesen, keine};
  }
  void warnungenInDerReihenfolgeDerBefehle() {
    QFETCH(QString, aktion);
    QFETCH(bool, personen);
    QFETCH(bool, matrix);
    QFETCH(QStringList, erwartet);
    // Side files are named from the festivity's base path plus "_person.xml" or "_matrix.xml".
    if (!personen) QFile::remove(fest->basis() + "_person.xml");
    if (!matrix) QFile::remove(fest->basis() + "_matrix.xml");
    Sammler s;
    f->findChild<QAction*>(aktion)->trigger();
    QCOMPARE(s.texte(), erwartet);
    // No row may leave any seat order behind.
    QVERIFY(f->resultat.empty());
  }

  // fall selects how the data is spoiled: 0 a four-row matrix for five guests, 1 a single guest, 2
  // changed points for one guest.
  void unpassendeDatenWerdenNichtGerechnet_data() {
    QTest::addColumn<int>("fall");
    QTest::addColumn<QString>("warnung");
    QTest::newRow("Matrix eines anderen Festes")
        << 0
        << "Die Startmatrix passt nicht zu den Personen des Festes (Die Startmatrix passt "
           "nicht zu den Personendaten: 4 Zeilen, aber 5 Personen). Bitte führen Sie zuerst "
           "\"Startmatix\" aus.";
    // Vogel's points changed after "Startmatix": row 1 no longer follows them.
    QTest::newRow("Punkte seit der Matrix geändert")
        << 2
        << "Die Startmatrix passt nicht zu den Personen des Festes (Zeile 1 der Startmatrix ist "
           "nicht nach den Punkten der Personen geordnet). Bitte führen Sie zuerst "
           "\"Startmatix\" aus.";
    QTest::newRow("eine Person")
        << 1
        << "Zum Platzieren werden mindestens zwei Personen gebraucht. Bitte erfassen Sie "
           "weitere Gäste mit \"Personenliste...\".";
  }
  void unpassendeDatenWerdenNichtGerechnet() {
    QFETCH(int, fall);
    QFETCH(QString, warnung);
    // Four rows of three neighbours each, so the row count no longer matches five guests.
    if (fall == 0) fest->matrix_schreiben({{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}});
    if (fall == 1) fest->personen_schreiben({fuenf[0]});
    if (fall == 2) {
      auto geaendert = fuenf;
      // Only the fourth guest's points change, so the unchanged matrix no longer follows the
      // points order.
      geaendert[3].punkte = 40;
      fest->personen_schreiben(geaendert);
    }
    // A fresh collector per action, so each command's texts are checked alone; all three must give
    // the same single warning.
    for (const char* aktion : {"act_Sitz", "act_mitte", "act_schutel"}) {
      Sammler s;
      f->findChild<QAction*>(aktion)->trigger();
      QCOMPARE(s.texte(), QStringList{warnung});
      QVERIFY(f->resultat.empty());
      QVERIFY(!QFile::exists(fest->seite()));
    }
  }

  // The example festivity after the person manager changed a guest's
  // points: "Setzen..." warns and computes nothing until "Startmatix"
  // has built the matrix anew.
  void setzenAufGeaendertenPunktenDesBeispiels() {
    // The example is copied into a temporary folder so its files can be edited freely.
    QTemporaryDir ordner;
    for (const char* name : {"Sommerfest.pro", "Sommerfest_person.xml"}) {
      QVERIFY(QFile::copy(QStringLiteral(MEROVALQUINT_BEISPIEL "/") + name, ordner.filePath(name)));
    }
    const QString basis = ordner.filePath("Sommerfest");
    f->projekt_setzen(basis + ".pro");
    // The matrix is built from the original points first, so the later edit makes it stale.
    personen::startmatrix_erstellen(f->basis(), {});
    const QString personen = basis + "_person.xml";
    QByteArray inhalt = test::datei_inhalt(personen);
    // The test depends on a guest with 42 points; checking before replacing makes a changed
    // example fail here rather than silently.
    QVERIFY(inhalt.contains("<punkte>42</punkte>"));
    inhalt.replace("<punkte>42</punkte>", "<punkte>20</punkte>");
    QFile datei(personen);
    // Truncate so no byte of the old content remains past the new end.
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
    datei.close();

    Sammler s;
    s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
    f->act_Sitz->trigger();
    QCOMPARE(s.texte().size(), 1);
    // Which row is reported depends on the example data, so only the text around the row number is
    // checked.
    QVERIFY2(
        s.texte()[0].startsWith("Die Startmatrix passt nicht zu den Personen des Festes (Zeile "),
        qPrintable(s.texte()[0]));
    QVERIFY(s.texte()[0].endsWith(
        " der Startmatrix ist nicht nach den Punkten der Personen geordnet). Bitte führen Sie "
        "zuerst \"Startmatix\" aus."));
    QVERIFY(f->resultat.empty());
    QVERIFY(!QFile::exists(basis + "_resultat.html"));

    // After rebuilding the matrix the same command opens its dialog (second collected text) and
    // yields two seat orders.
    personen::startmatrix_erstellen(f->basis(), {});
    f->act_Sitz->trigger();
    QCOMPARE(s.texte().size(), 2);
    QCOMPARE(s.texte()[1], QStringLiteral("<Startoptionen>"));
    QCOMPARE(f->resultat.size(), 2u);
  }

  void schuettelnBeginntBeimZweitenResultat() {
    Sammler s;
    s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
    f->act_Sitz->trigger();
    // Copied before shaking, since the command replaces `resultat`.
    const Sitzordnung zweite = f->resultat[1];

    Kurze_suche kurz(20);
    s.dialog = [](QDialog* d) {
      auto* p = qobject_cast<befehl::Tdlg_param_schutel*>(d);
      // Only the spin value is changed; with it the command yields four seat orders.
      p->spe_resultat->setValue(3);
      d->accept();
    };
    f->act_schutel->trigger();
    QCOMPARE(f->resultat.size(), 4u);
    // With few candidates the start order, scored as it came, is still kept.
    QVERIFY(std::find(f->resultat.begin(), f->resultat.end(), zweite) != f->resultat.end() ||
            f->resultat.back().back() <= zweite.back());
    // The countdown panel ends back on "60".
    QCOMPARE(f->restzeit(), QStringLiteral("60"));
    QCOMPARE(f->zustand(), QStringLiteral("Resultat"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // The page holds this separator four times, as many as `resultat` has seat orders.
    QCOMPARE(test::datei_inhalt(fest->seite()).count("</br></br>"), 4);
  }

  void resultatEinesGeaendertenFestesWirdNichtGeschuettelt() {
    f->resultat = {{0, 1, 2, 5}, {2, 1, 0, 5}};  // three persons, these are five
    Sammler s;
    f->act_schutel->trigger();
    QCOMPARE(s.texte(),
             QStringList{"Das letzte Resultat passt nicht zu den Personen des Festes. Bitte "
                         "führen Sie zuerst \"Setzen...\" oder \"Platzieren...\" aus."});
    // The refused command leaves the earlier seat orders as they were.
    QCOMPARE(f->resultat.size(), 2u);
  }

  // During a search its own command waits; started all the same, it is
  // refused.
  void zweitesSchuettelnWaehrendDerSucheWirdAbgewiesen() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    Kurze_suche kurz(200);
    bool gesperrt = false;
    // Runs inside the search: records whether the action is disabled, triggers it anyway and calls
    // the command function directly; only a single refusal text is expected.
    Kurze_suche::waehrenddessen = [&] {
      gesperrt = !f->act_schutel->isEnabled();
      f->act_schutel->trigger();
      befehl::schuetteln(*f);
    };
    f->act_schutel->trigger();
    QVERIFY(gesperrt);
    QCOMPARE(s.texte(), (QStringList{"<Parameter zum Schüteln>",
                                     "Es wird bereits geschüttelt. Bitte warten "
                                     "Sie, bis die laufende Suche beendet ist."}));
    QCOMPARE(f->resultat.size(), 2u);
    // The action is enabled again once the search is over.
    QVERIFY(f->act_schutel->isEnabled());
  }

  // What arrives during a search is served by the pass of the very next
  // candidate: the window system's input and exposure as the platform
  // hands them over, a timer that has come due, and the countdown clock's
  // display, a call from its own thread.
  void waehrendDerSucheBeimNaechstenKandidatenBedient_data() {
    QTest::addColumn<QString>("quelle");
    for (const char* quelle : {"Taste", "Mausklick", "Freilegen", "Zeitgeber", "Countdown"}) {
      QTest::newRow(quelle) << QString::fromLatin1(quelle);
    }
  }
  void waehrendDerSucheBeimNaechstenKandidatenBedient() {
    QFETCH(QString, quelle);
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    QWindow* fenster = f->windowHandle();
    // A point inside the status bar, in window coordinates, so the mouse press lands on one of the
    // window's widgets.
    const QPoint in_der_statusleiste = f->leiste->mapTo(f.get(), QPoint(3, 3));
    const std::map<QString, QEvent::Type> arten = {{"Taste", QEvent::KeyPress},
                                                   {"Mausklick", QEvent::MouseButtonPress},
                                                   {"Freilegen", QEvent::Expose},
                                                   {"Zeitgeber", QEvent::Timer}};
    // Watches for the first event of the row's kind; the countdown row has none, so it passes
    // QEvent::None and checks the panel instead.
    Erstes_ereignis erstes(arten.count(quelle) ? arten.at(quelle) : QEvent::None);
    QTimer zeitgeber;
    zeitgeber.setSingleShot(true);
    // A precise timer keeps the 20 ms interval closely, so after the 40 ms sleep it is surely
    // overdue.
    zeitgeber.setTimerType(Qt::PreciseTimer);
    bool zeitgeber_gelaufen = false;
    connect(&zeitgeber, &QTimer::timeout, [&] { zeitgeber_gelaufen = true; });

    std::optional<bool> beim_naechsten;
    // Limit 10: read 3 injects the event, read 4 checks it, so exactly one candidate's pass lies
    // between them.
    Gezaehlte_suche suche(10);
    Gezaehlte_suche::bei_jedem = [&](int gelesen) {
      if (gelesen == 3) {
        if (quelle == "Taste") {
          // Asynchronous delivery only queues the event, so it can reach the window only through
          // an event loop pass.
          QWindowSystemInterface::handleKeyEvent<Async>(fenster, QEvent::KeyPress, Qt::Key_A,
                                                        Qt::NoModifier, "a");
        } else if (quelle == "Mausklick") {
          QWindowSystemInterface::handleMouseEvent<Async>(
              fenster, in_der_statusleiste, f->mapToGlobal(in_der_statusleiste), Qt::LeftButton,
              Qt::LeftButton, QEvent::MouseButtonPress);
        } else if (quelle == "Freilegen") {
          QWindowSystemInterface::handleExposeEvent<Async>(fenster, QRect(QPoint(), f->size()));
        } else if (quelle == "Zeitgeber") {
          zeitgeber.start(20);
          QThread::msleep(40);  // due now
        } else {
          // The clock's first display, of the full time, waits.
          f->restzeit_setzen(QStringLiteral("vorher"));
          // Sleeping past the countdown thread's pause leaves its display call waiting for the
          // next pass.
          QThread::msleep(befehl::TZeit::pause_ms + 300);
        }
      } else if (gelesen == 4) {
        // At read 4 each source is judged by its own evidence: the timer's flag, the panel showing
        // "60", or the watcher having seen the event.
        beim_naechsten = quelle == "Zeitgeber"   ? zeitgeber_gelaufen
                         : quelle == "Countdown" ? f->restzeit() == "60"
                                                 : erstes.gesehen;
      }
    };
    f->act_schutel->trigger();
    // has_value proves the search reached read 4 before it ended.
    QVERIFY(beim_naechsten.has_value());
    QVERIFY(*beim_naechsten);
    // The search ends normally at its limit, so two seat orders result.
    QCOMPARE(f->resultat.size(), 2u);
  }

  // Closed by the window system during a search, the window ends it at
  // the very next candidate.
  void vomFenstersystemGeschlossenEndetDieSucheBeimNaechstenKandidaten() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    // A limit that is never reached, so only the close can end the search.
    Gezaehlte_suche suche(1'000'000);
    Gezaehlte_suche::bei_jedem = [this](int gelesen) {
      if (gelesen == 3) QWindowSystemInterface::handleCloseEvent<Async>(f->windowHandle());
    };
    f->act_schutel->trigger();
    // The close is queued during read 3 and served in the following pass, so no fourth read
    // happens.
    QCOMPARE(Gezaehlte_suche::gelesen, 3);
    QVERIFY(!f->isVisible());
    // A search ended by closing leaves no result.
    QVERIFY(f->resultat.empty());
  }

  // A logout's SIGTERM during a search closes the window as the exit
  // command does, within a candidate of its arrival.
  void signalWaehrendDerSucheSchliesstDasFenster() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    // Signale runs this handler on a watched signal; it closes the window as the exit command
    // does.
    const plattform::Signale signale([this] { f->close(); });
    Gezaehlte_suche suche(1'000'000);
    Gezaehlte_suche::bei_jedem = [](int gelesen) {
      if (gelesen != 3) return;
      ::kill(::getpid(), SIGTERM);
      QThread::msleep(50);  // the watching thread has seen it
    };
    f->act_schutel->trigger();
    // One more read is allowed since the signal is seen by another thread; the message prints the
    // actual count.
    QVERIFY2(Gezaehlte_suche::gelesen <= 4, qPrintable(QString::number(Gezaehlte_suche::gelesen)));
    QVERIFY(!f->isVisible());
    QVERIFY(f->resultat.empty());
  }

  // A page that cannot be written in the festivity's folder: each command
  // says so, naming the folder, before it reads, asks or computes anything.
  void seiteNichtSpeicherbarStartetNichts_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    // Each case pairs a name with the reason text the warning must contain.
    const std::pair<const char*, const char*> faelle[] = {
        {"Ordner fehlt", "Die Datei oder der Ordner existiert nicht"},
        {"Ordner statt Seite", "Es ist ein Ordner"},
        {"keine Berechtigung", "Keine Berechtigung"},
        {"Datenträger voll", "Der Datenträger ist voll"},
    };
    for (const char* aktion : {"act_Sitz", "act_mitte", "act_schutel"}) {
      for (const auto& [fall, grund] : faelle) {
        QTest::addRow("%s, %s", aktion, fall) << aktion << fall << grund;
      }
    }
  }
  void seiteNichtSpeicherbarStartetNichts() {
    QFETCH(QString, aktion);
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    // The folder named in the warning; the missing-folder case extends it and points the window at
    // a project inside.
    QString ordner = QFileInfo(fest->projekt()).absolutePath();
    std::optional<plattform::Speicherstoerung> stoerung;
    if (fall == "Ordner fehlt") {
      ordner += "/fehlt";
      f->projekt_setzen(ordner + "/Hochzeit.pro");
    } else if (fall == "Ordner statt Seite") {
      // A directory at the page's path makes the page itself unwritable.
      QVERIFY(QDir().mkpath(fest->seite()));
    } else if (fall == "keine Berechtigung") {
      // Speicherstoerung injects EACCES at the anlegen step, the other case ENOSPC at schreiben,
      // for as long as it lives.
      stoerung.emplace(plattform::Speicherschritt::anlegen, EACCES);
    } else {
      stoerung.emplace(plattform::Speicherschritt::schreiben, ENOSPC);
    }
    // A marked status that must survive, proving no command reached its work.
    f->zustand_setzen(QStringLiteral("vorher"));
    Sammler s;
    f->findChild<QAction*>(aktion)->trigger();
    QCOMPARE(s.texte(), QStringList{QStringLiteral("Im Ordner \"%1\" kann die Resultatseite nicht "
                                                   "gespeichert werden: %2. Der Befehl wird nicht "
                                                   "ausgeführt.")
                                        .arg(ordner, grund)});
    // The refusal comes in a box titled "Warnung".
    QCOMPARE(s.gelesen().front().titel, QStringLiteral("Warnung"));
    QVERIFY(f->resultat.empty());
    QCOMPARE(f->zustand(), QStringLiteral("vorher"));
    // No page was shown, so the browser never got an address.
    QVERIFY(f->browser->adresse().isEmpty());
  }

  // The save fails only at the end (the disk filled up during the work):
  // the seat orders become `resultat` all the same, the page is shown from
  // memory, the earlier page file stays, the error box says what failed
  // once the hourglass is gone, and the status bar ends on "Resultat".
  void seiteAmEndeNichtGespeichert_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("fehlernummer");
    QTest::addColumn<QString>("grund");
    using plattform::Speicherschritt;
    const QString voll = "Der Datenträger ist voll";
    // The full-disk row exists for all three commands; the two further rows only for "Setzen...".
    for (const char* aktion : {"act_Sitz", "act_mitte", "act_schutel"}) {
      QTest::addRow("%s, voll", aktion)
          << aktion << int(Speicherschritt::schreiben) << ENOSPC << voll;
    }
    QTest::newRow("act_Sitz, Gerätefehler beim Synchronisieren")
        << "act_Sitz" << int(Speicherschritt::synchronisieren) << EIO
        << "Ein- oder Ausgabefehler des Datenträgers";
    QTest::newRow("act_Sitz, Ersetzen verweigert")
        << "act_Sitz" << int(Speicherschritt::ersetzen) << EACCES << "Keine Berechtigung";
  }
  void seiteAmEndeNichtGespeichert() {
    QFETCH(QString, aktion);
    QFETCH(int, schritt);
    QFETCH(int, fehlernummer);
    QFETCH(QString, grund);
    // An earlier page with known content, so the failed save can be shown to leave it.
    test::datei_schreiben(fest->seite(), "alt");
    // The file list beforehand, so no extra or leftover file may appear.
    const QStringList dateien_vorher = QFileInfo(fest->seite()).dir().entryList(QDir::Files);
    bool sanduhr_bei_der_meldung = true;
    QString status_bei_der_meldung;
    // The callback records the cursor and the status; the checks expect no hourglass and
    // "Resultat" at that moment.
    test::Boxen s([&] {
      sanduhr_bei_der_meldung = QApplication::overrideCursor() != nullptr;
      status_bei_der_meldung = f->zustand();
    });
    s.dialog = [](QDialog* d) { d->accept(); };
    // A short search so the shaking row ends quickly.
    Kurze_suche kurz(20);
    {
      // The first byte goes through, so the check before the work passes.
      plattform::Speicherstoerung stoerung(static_cast<plattform::Speicherschritt>(schritt),
                                           fehlernummer, 1);
      // Triggered inside the block so the fault is removed as soon as the command returns.
      f->findChild<QAction*>(aktion)->trigger();
    }
    // Two texts: the dialog title and the error box.
    QCOMPARE(s.texte().size(), 2);
    QCOMPARE(s.gelesen()[1].titel, QStringLiteral("Fehler"));
    QCOMPARE(s.texte()[1], QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2. Das "
                                          "Resultat wird angezeigt, aber nicht gespeichert.")
                               .arg(fest->seite(), grund));
    QVERIFY(!sanduhr_bei_der_meldung);
    QCOMPARE(status_bei_der_meldung, QStringLiteral("Resultat"));
    QCOMPARE(f->zustand(), QStringLiteral("Resultat"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(f->resultat.size(), 2u);
    // The earlier page file keeps its content.
    QCOMPARE(test::datei_inhalt(fest->seite()), QByteArray("alt"));
    QCOMPARE(QFileInfo(fest->seite()).dir().entryList(QDir::Files), dateien_vorher);
    QVERIFY(f->browser->adresse().isEmpty());
    const QString erste_reihe = befehl::resultat_erstellen(f->resultat, "x")[8].trimmed();
    const QString gezeigt = test::browser_text(f->browser);
    QVERIFY2(gezeigt.contains(erste_reihe), qPrintable(gezeigt));
  }

  // Calls einzeln_platzieren directly: its dialog opens with no selection and no second list, and
  // it writes a page for person 2 while leaving `resultat` and the status as they were.
  void einzelstartHandlerLaesstResultatUndStatus() {
    f->zustand_setzen(QStringLiteral("vorher"));
    Sammler s;
    bool nichts_gewaehlt = false;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<befehl::Tdlg_sitz_opt*>(d);
      nichts_gewaehlt = dlg->cmb_person->currentIndex() == -1 &&
                        dlg->cmb_person_duo->count() == 0 &&
                        dlg->property("hilfe_kontext").toInt() == 102;
      ok_mit_person(d, 2);
    };
    befehl::einzeln_platzieren(*f);
    QVERIFY(nichts_gewaehlt);
    QVERIFY(f->resultat.empty());
    QCOMPARE(f->zustand(), QStringLiteral("vorher"));
    const auto erwartet = Mitte::platzieren(fuenf_matrix, 2, daten_von(fuenf));
    // The expected page lines joined with CRLF and encoded as UTF-8 must appear in the written
    // page.
    QVERIFY(test::datei_inhalt(fest->seite())
                .contains(befehl::resultat_erstellen(erwartet, "Hochzeit").join("\r\n").toUtf8()));
  }
};

// Prepares the browser before the application object is built, in the same order as the end-to-end
// test's main.
int main(int argc, char** argv) {
  plattform::browser_vorbereiten();
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_befehle tests;
  // Runs the private slots in declaration order, with init and cleanup around each one.
  return QTest::qExec(&tests, argc, argv);
}

#include "test_befehle.moc"
