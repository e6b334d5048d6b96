// Help and the about box of the main window: which context number each way
// of asking for help requests, how the viewer is started and replaced, and
// the about box. The viewer tests run the real viewer on an X server of
// their own, where the program finds and closes its window by caption.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include "About_frm.h"
#include "Anwendung.h"
#include "Chm_auspacken.h"
#include "Fenster.h"
#include "Fremde_fenster.h"
#include "Hilfe_taste.h"
#include "Matrix_dlg.h"
#include "Modal.h"
#include "Optionen_frm.h"
#include "Param_schutel_dlg.h"
#include "Registry.h"
#include "Ribbon.h"
#include "Sitz_opt_dlg.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"
#include "Url_empfaenger.h"
#include "Xvfb_server.h"

using namespace merovalquint;
using test::Eigene_konfiguration;
using test::Gelesene_box;
using test::Modal;
using test::Url_empfaenger;

namespace {

const QString hilfe_titel = QStringLiteral("Merovalquint Hilfe");

// Takes the application's help requests in place of the viewer.
struct Hilfe_protokoll {
  // Context numbers in the order the application asked for them. Tests compare the whole list, so
  // a second request for the same action, or a different order, makes them fail.
  QList<int> anfragen;
  Hilfe_protokoll() {
    // The lambda keeps `this`, so the hook must be removed before the object dies. The destructor
    // does that, and each test creates the protocol only after its windows are shown, so requests
    // from setting up are not recorded.
    plattform::Anwendung::instanz()->hilfe_hook_setzen([this](int kontext) {
      anfragen << kontext;
      return true;
    });
  }
  // Resetting the hook to nullptr in the destructor means that no request after this scope reaches
  // the dead lambda, even when a failed QVERIFY leaves the test early.
  ~Hilfe_protokoll() { plattform::Anwendung::instanz()->hilfe_hook_setzen(nullptr); }
};

// Key clicks only reach the focus chain of an active window. So this shows, activates and waits,
// and returns false when activation times out, which callers wrap in QVERIFY.
bool aktivieren(QWidget* fenster) {
  fenster->show();
  fenster->activateWindow();
  return QTest::qWaitForWindowActive(fenster);
}

// Focuses the element first so the key starts its way at that element, as when a user presses F1
// there. nurEinfachesF1OhneWiederholung passes Shift to check that a modified F1 asks nothing.
void f1(QWidget* element, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
  element->setFocus();
  QTest::keyClick(element, Qt::Key_F1, tasten);
}

// A dialog over the main window, as the commands' dialogs are.
struct Dialog_mit_feld {
  QDialog dialog;
  QLineEdit* feld;
  // The field is a child of the dialog and goes with it. With kontext 0 no property is set at all,
  // which is how the row "Dialog ohne Nummer" gets a dialog without a number.
  Dialog_mit_feld(QWidget* eltern, int kontext) : dialog(eltern), feld(new QLineEdit(&dialog)) {
    if (kontext != 0) dialog.setProperty("hilfe_kontext", kontext);
  }
};

// The viewers started by a test show their windows on the test's own X
// server; the test itself stays off screen.
struct Umgebung {
  // These are set after the application has chosen its own platform, so they only reach processes
  // started afterwards, such as the viewers.
  explicit Umgebung(const QByteArray& anzeige) {
    qputenv("DISPLAY", anzeige);
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  ~Umgebung() {
    // Repeats for as long as fenster_schliessen returns true. Several viewer windows left open are
    // all closed before the X server goes away.
    while (plattform::fenster_schliessen(hilfe_titel)) {
    }
    qunsetenv("DISPLAY");
    // Puts the offscreen platform back for the children of the tests that follow.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Not copyable, so the environment is put back exactly once.
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;
};

bool prozess_laeuft(const QString& pid) {
  // Returns false when stat cannot be opened, as for a process that is gone and reaped.
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray zeile = stat.readAll();
  // The state letter follows the last ')' and one space, because the command name in parentheses
  // may itself hold ')' or spaces. For "812 (a) b) S 1 …" the last ')' gives "S". "Z", a zombie,
  // counts as ended.
  return zeile.mid(zeile.lastIndexOf(')') + 2, 1) != "Z";
}

// Whether the process is a viewer's unpacker: the viewer's own program,
// started for a while to read the help file.
bool ist_entpacker(const QString& pid) {
  QFile aufruf(QStringLiteral("/proc/%1/cmdline").arg(pid));
  // cmdline holds the arguments separated by NUL bytes. Splitting on NUL compares whole arguments,
  // so the switch only matches as an argument of its own.
  return aufruf.open(QIODevice::ReadOnly) &&
         aufruf.readAll().split('\0').contains(QByteArray(plattform::auspacken_schalter));
}

// The viewers that run (an ended one the system has not reaped yet counts
// as ended) and whose environment holds `kennung`, which they inherit from
// the test or its child that started them. A viewer's unpacker inherits it
// too, but is no viewer.
QStringList viewer_mit(const QByteArray& kennung) {
  QStringList viewer;
  // The listing also holds entries that are not process numbers. They fail to open comm, or they
  // fail the name check, and are skipped.
  const QStringList prozesse = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& prozess : prozesse) {
    QFile name(QStringLiteral("/proc/%1/comm").arg(prozess));
    QFile umgebung(QStringLiteral("/proc/%1/environ").arg(prozess));
    // The kernel cuts comm to 15 characters, so the prefix is the program name as shortened there.
    // A process whose environ cannot be opened is skipped, and unpackers are left out before their
    // environment is read.
    if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("merovalquint_hi") ||
        !umgebung.open(QIODevice::ReadOnly) || ist_entpacker(prozess)) {
      continue;
    }
    // environ entries are "NAME=value" separated by NUL, so kennung must be the whole entry, as
    // Kennung::eintrag is. The running check comes last, so a zombie viewer is not counted.
    if (umgebung.readAll().split('\0').contains(kennung) && prozess_laeuft(prozess))
      viewer << prozess;
  }
  return viewer;
}

// A mark in the environment for the viewers a test starts; a viewer left
// by a failed test is ended with it.
struct Kennung {
  // The full "NAME=value" entry in the form that viewer_mit compares against environ.
  QByteArray eintrag;
  Kennung() {
    // Process id and milliseconds together tell test runs and parallel test programs apart. For
    // example, pid 4321 at 987654 ms gives "4321-987654".
    const QByteArray wert = QByteArray::number(QCoreApplication::applicationPid()) + '-' +
                            QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    // Set before any viewer starts, so the viewers and the child process inherit it.
    qputenv("MEROVALQUINT_TESTLAUF", wert);
    eintrag = "MEROVALQUINT_TESTLAUF=" + wert;
  }
  ~Kennung() {
    // Destructors also run when a failed check returns early. So every viewer still carrying this
    // run's mark gets SIGKILL, and none is left running for later tests.
    for (const QString& viewer : viewer_mit(eintrag)) ::kill(viewer.toInt(), SIGKILL);
    qunsetenv("MEROVALQUINT_TESTLAUF");
  }
  Kennung(const Kennung&) = delete;
  Kennung& operator=(const Kennung&) = delete;
};

// main compares its single argument with this switch to run the binary as the child main window
// instead of the tests.
constexpr char kind_schalter[] = "--hilfe-anfordern-und-warten";

// The child of the test that a test kills: a main window that asks for
// help.
int kind_mit_viewer(int argc, char** argv) {
  // The child has its own application and main window and asks for help with the help command. The
  // event loop then runs until the test kills the process.
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Tmain_stuhl f;
  f.show();
  f.act_help->trigger();
  return QApplication::exec();
}

// A label of the about box stands at its place of the form, is at least
// as large as there and large enough for its text in the font at hand.
bool passt(const QLabel* beschriftung, const QRect& form) {
  const QRect ist = beschriftung->geometry();
  // Word-wrapped labels are checked by the height needed at their actual width. Other labels are
  // checked by their size hint in both directions. For lbl_text at width 237, its height must
  // reach heightForWidth(237).
  const bool text_passt = beschriftung->wordWrap()
                              ? ist.height() >= beschriftung->heightForWidth(ist.width())
                              : ist.width() >= beschriftung->sizeHint().width() &&
                                    ist.height() >= beschriftung->sizeHint().height();
  // The top left corner must match the form exactly. Width and height may only grow.
  return ist.topLeft() == form.topLeft() && ist.width() >= form.width() &&
         ist.height() >= form.height() && text_passt;
}

}  // namespace

// Each slot makes its own main window and configuration. The viewer slots need an Xvfb server and
// skip without one.
class Test_hilfe : public QObject {
  Q_OBJECT

 private slots:
  void hilfeBefehlUndRibbonKnopf() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    Hilfe_protokoll protokoll;
    f.act_help->trigger();
    // The help command asks for 100 exactly once.
    QCOMPARE(protokoll.anfragen, QList<int>{100});
    protokoll.anfragen.clear();
    // The ribbon's help button asks for 110 on each of the four pages, so its number does not
    // depend on the active page.
    for (plattform::Ribbon_seite* seite :
         {f.rib_projekt, f.rib_bearbeiten, f.rib_hilfe, f.rib_graf}) {
      f.rib_merovalquint->aktive_seite_setzen(seite);
      f.rib_merovalquint->hilfeknopf()->click();
    }
    QCOMPARE(protokoll.anfragen, (QList<int>{110, 110, 110, 110}));
  }

  void f1ImHauptfensterUndImRibbon() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    QVERIFY(aktivieren(&f));
    Hilfe_protokoll protokoll;
    f1(f.tab_merovalquint);
    f1(f.ribs_dicke);  // on the ribbon page "Graf"
    f1(&f);
    // F1 on the tab widget, on a ribbon control and on the window itself all end at the main
    // window's 110.
    QCOMPARE(protokoll.anfragen, (QList<int>{110, 110, 110}));
  }

  void f1ImAnwendungsmenue() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    QVERIFY(aktivieren(&f));
    Hilfe_protokoll protokoll;
    // Triggering the key from a timer only works if oeffnen blocks until the popup closes, since
    // otherwise the comparison would run first. If no popup is active after 200 ms nothing
    // happens, and the comparison fails.
    QTimer::singleShot(200, [] {
      if (QWidget* menue = QApplication::activePopupWidget()) {
        QTest::keyClick(menue, Qt::Key_F1);
        // Closing the popup lets oeffnen return.
        menue->close();
      }
    });
    f.RibbonApplicationMenuBar1->oeffnen();
    QCOMPARE(protokoll.anfragen, QList<int>{110});
  }

  void f1SuchtVomFokusBisZumFenster_data() {
    // Columns: the dialog's number, the field's number, and the expected request, where 0 stands
    // for none.
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("feld");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("Dialog mit Nummer") << 104 << 0 << 104;
    // A number on the focused element wins over the dialog's.
    QTest::newRow("Element mit eigener Nummer") << 101 << 106 << 106;
    // The main window's 110 lies beyond the dialog's window.
    QTest::newRow("Dialog ohne Nummer") << 0 << 0 << 0;
  }

  void f1SuchtVomFokusBisZumFenster() {
    QFETCH(int, dialog);
    QFETCH(int, feld);
    QFETCH(int, erwartet);
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    Dialog_mit_feld d(&f, dialog);
    if (feld != 0) d.feld->setProperty("hilfe_kontext", feld);
    QVERIFY(aktivieren(&d.dialog));
    Hilfe_protokoll protokoll;
    f1(d.feld);
    // An expected 0 means that no request is sent at all. hilfe_kontext_suchen returns that same
    // 0.
    QCOMPARE(protokoll.anfragen, erwartet ? QList<int>{erwartet} : QList<int>{});
    QCOMPARE(plattform::hilfe_kontext_suchen(d.feld), erwartet);
  }

  void f1ImProjektdialogFragtNichts() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    QVERIFY(aktivieren(f.dlg_open));
    QWidget* feld = QApplication::focusWidget();
    QVERIFY(feld && feld->window() == f.dlg_open);
    Hilfe_protokoll protokoll;
    // F1 sent directly to the project dialog's focus widget must ask nothing.
    QTest::keyClick(feld, Qt::Key_F1);
    QVERIFY(protokoll.anfragen.isEmpty());
    f.dlg_open->hide();
  }

  void f1NimmtDieAktionEinesKnopfs() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    Dialog_mit_feld d(&f, 102);
    auto* knopf = new QToolButton(&d.dialog);
    // QToolButton's default action lends its number to the button.
    knopf->setDefaultAction(f.act_Sitz);  // carries 105
    // StrongFocus lets the button take focus like a tab-reachable control.
    knopf->setFocusPolicy(Qt::StrongFocus);
    QVERIFY(aktivieren(&d.dialog));
    Hilfe_protokoll protokoll;
    f1(knopf);
    f1(d.feld);
    // 105 comes from the button's action, and 102 from the field falling back to its dialog. The
    // action's number does not spread to other elements.
    QCOMPARE(protokoll.anfragen, (QList<int>{105, 102}));
  }

  void nurEinfachesF1OhneWiederholung() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    QVERIFY(aktivieren(&f));
    Hilfe_protokoll protokoll;
    // Shift+F1 must not ask.
    f1(f.tab_merovalquint, Qt::ShiftModifier);
    f.tab_merovalquint->setFocus();
    // The last argument marks the press as an auto-repeat, which must not ask either.
    QTest::simulateEvent(f.tab_merovalquint, true, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QVERIFY(protokoll.anfragen.isEmpty());
    // A direct call, as a help button makes, still asks for the same element's 110.
    QVERIFY(plattform::hilfe_zu_element_anfordern(f.tab_merovalquint));  // a help button's way
    QCOMPARE(protokoll.anfragen, QList<int>{110});
  }

  void f1InDenFensternDerBefehle_data() {
    // Which window to open, and the number F1 must ask for there.
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("Startoptionen") << "Startoptionen" << 102;
    QTest::newRow("Startoptionen von Setzen") << "Startoptionen 105" << 105;
    QTest::newRow("Parameter zum Schüteln") << "Parameter" << 104;
    QTest::newRow("Startmatrix erstellen") << "Matrix" << 104;
    QTest::newRow("Optionen") << "Optionen" << 101;
    QTest::newRow("Optionen, Seite Datenbank") << "Datenbank" << 106;
  }

  void f1InDenFensternDerBefehle() {
    QFETCH(QString, fenster);
    QFETCH(int, erwartet);
    // Each window is created without a parent and so is a window of its own. unique_ptr deletes it
    // at the end of the slot.
    std::unique_ptr<QWidget> oben;
    QWidget* ziel = nullptr;
    if (fenster.startsWith(QLatin1String("Startoptionen"))) {
      oben = std::make_unique<befehl::Tdlg_sitz_opt>(nullptr);
      if (fenster.endsWith(QLatin1String("105")))
        oben->setProperty("hilfe_kontext", 105);  // as "Setzen..." does
    } else if (fenster == QLatin1String("Parameter")) {
      oben = std::make_unique<befehl::Tdlg_param_schutel>(nullptr);
    } else if (fenster == QLatin1String("Matrix")) {
      oben = std::make_unique<personen::Tdlg_matrix>(nullptr);
    } else {
      auto formular = std::make_unique<optionen::Tfrm_optionen>(nullptr);
      if (fenster == QLatin1String("Datenbank")) {
        // Switching to the database page makes that page the target. The page carries 106 while
        // the form carries 101.
        formular->tab_optionen->setCurrentWidget(formular->tab_db);
        ziel = formular->tab_db;
      }
      oben = std::move(formular);
    }
    QVERIFY(aktivieren(oben.get()));
    // Falls back to the window itself when no widget has focus.
    if (!ziel) ziel = QApplication::focusWidget() ? QApplication::focusWidget() : oben.get();
    QVERIFY(ziel->window() == oben.get());
    Hilfe_protokoll protokoll;
    QTest::keyClick(ziel, Qt::Key_F1);
    QCOMPARE(protokoll.anfragen, QList<int>{erwartet});
    // F1 must leave the window open.
    QVERIFY(oben->isVisible());
    oben->hide();
  }

  void ohneRegistryKommtStattDerHilfeEineErklaerung() {
    Eigene_konfiguration konfig;
    {
      plattform::Registry reg;
      // The value written here makes the main window's read at start fail, as the "Fehler" box
      // checked below shows.
      reg.schluessel_oeffnen(Tmain_stuhl::geometrie_schluessel, true);
      reg.ganzzahl_schreiben(QStringLiteral("top"), 10);
    }
    auto registry_box = std::make_shared<Gelesene_box>();
    // The returned timer answers the next box. Deleting it right after the constructor keeps it
    // from catching a later box, and deleting a QPointer that is already null does nothing.
    QPointer<QTimer> waechter = Modal::box_beantworten(registry_box);
    Tmain_stuhl f;
    delete waechter;
    QCOMPARE(registry_box->titel, QStringLiteral("Fehler"));
    f.show();
    auto box = std::make_shared<Gelesene_box>();
    waechter = Modal::box_beantworten(box);
    f.act_help->trigger();
    delete waechter;
    QCOMPARE(box->titel, QStringLiteral("Merovalquint"));
    QCOMPARE(
        box->text,
        QStringLiteral("Die Hilfe steht erst nach einem Neustart von Merovalquint zur Verfügung, "
                       "weil die Registry beim Start nicht gelesen werden konnte."));
    QCOMPARE(box->knoepfe, QStringList{"OK"});
    // Size 0 and an empty file show that no viewer start was prepared.
    QCOMPARE(f.hilfe_info.groesse, 0u);
    QVERIFY(f.hilfe_info.datei.isEmpty());
  }

  // --- the about box ---------------------------------------------------

  void ueberBoxAufbau() {
    Tfrm_about box;
    QCOMPARE(box.objectName(), QStringLiteral("frm_about"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Merovalquint"));
    QCOMPARE(box.size(), QSize(557, 351));
    QCOMPARE(box.property("hilfe_kontext").toInt(), 109);
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(box.windowFlags() & Qt::WindowSystemMenuHint);
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(box.btn_ok->geometry(), QRect(217, 304, 89, 25));
    QCOMPARE(box.btn_ok->text(), QStringLiteral("OK"));
    QVERIFY(box.btn_ok->isDefault());
    QCOMPARE(box.img_about->geometry(), QRect(8, 8, 249, 257));
    const QPixmap bild = box.img_about->pixmap();
    QCOMPARE(bild.size(), QSize(256, 256));
    QVERIFY(bild.hasAlphaChannel());
    QVERIFY(!box.img_about->hasScaledContents());
    // Labels are checked with passt, so a larger font may grow them, but never move them.
    QVERIFY(passt(box.lbl_titel, QRect(288, 40, 130, 23)));
    QCOMPARE(box.lbl_titel->text(), QStringLiteral("Merovalquint"));
    QVERIFY(box.lbl_titel->font().bold());
    QCOMPARE(box.lbl_titel->font().pixelSize(), 19);
    QVERIFY(passt(box.lbl_rechte, QRect(8, 271, 110, 17)));
    QCOMPARE(box.lbl_rechte->text(), QStringLiteral("© 2026 zorvimelt"));
    QVERIFY(passt(box.lbl_text, QRect(292, 69, 237, 91)));
    // The width stays exactly 237, since wrapping depends on it.
    QCOMPARE(box.lbl_text->width(), 237);
    QVERIFY(box.lbl_text->wordWrap());
    QCOMPARE(box.lbl_text->text(),
             QStringLiteral(
                 "Konnten Sie auch schon an einem Fest keine Lösung finden um die Gäste ideal zu "
                 "platzieren? Dieses Programm schafft Abhilfe. Mit diesem Programm können Sie die "
                 "Gäste optimal auf ihre Sitzplätze verteilen. Die Gastgeber können in der Mitte "
                 "oder am Rand sitzen. Mit dem Schütteln können die Resultate verbessert werden."));
    QVERIFY(passt(box.lbl_info, QRect(292, 224, 113, 13)));
    QCOMPARE(box.lbl_info->text(), QStringLiteral("Weitere Informationen:"));
    QVERIFY(passt(box.lll_info, QRect(292, 243, 126, 17)));
    QCOMPARE(box.lll_info->text(),
             QStringLiteral("<a href=\"https://de.wikipedia.org/wiki/Tischkarte\">"
                            "https://de.wikipedia.org/wiki/Tischkarte</a>"));
  }

  void ueberBoxTabulatorUndF1() {
    Tfrm_about box;
    QVERIFY(aktivieren(&box));
    box.btn_ok->setFocus();
    // Tab goes from OK to the rights label and then to the link.
    QTest::keyClick(&box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.lbl_rechte);
    QTest::keyClick(&box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.lll_info);
    Hilfe_protokoll protokoll;
    f1(box.btn_ok);
    // F1 on OK asks for the box's 109 and leaves the box open.
    QCOMPARE(protokoll.anfragen, QList<int>{109});
    QVERIFY(box.isVisible());
  }

  void ueberBoxVerweisOeffnetDenBrowser() {
    Tfrm_about box;
    QVERIFY(aktivieren(&box));
    Url_empfaenger empfaenger;
    // https links go to the receiver's slot "oeffnen" instead of a browser. The click at x 10,
    // half height, lands on the link text.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &empfaenger, "oeffnen");
    QTest::mouseClick(box.lll_info, Qt::LeftButton, {}, QPoint(10, box.lll_info->height() / 2));
    // The handler is removed before the comparison, so later tests open links as usual.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(empfaenger.urls, QList<QUrl>{QUrl(Tfrm_about::info_adresse)});
  }

  void ueberBoxSchliessen_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Eingabetaste") << "Eingabe";
    QTest::newRow("Schliessfeld") << "Schliessen";
  }

  void ueberBoxSchliessen() {
    QFETCH(QString, weg);
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.show();
    QString titel;
    // Starts far from the centre, so a callback that never runs fails the centring check.
    QPoint abstand(-1000, -1000);
    // Runs on the next modal window. Any window other than the about box is closed so that it
    // cannot block the test.
    Modal::beim_naechsten([&](QWidget* fenster) {
      auto* box = qobject_cast<Tfrm_about*>(fenster);
      if (!box) {
        fenster->close();
        return;
      }
      titel = box->windowTitle();
      abstand = box->frameGeometry().center() - f.frameGeometry().center();
      if (weg == QLatin1String("OK")) {
        box->btn_ok->click();
      } else if (weg == QLatin1String("Eingabe")) {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        box->close();
      }
    });
    f.act_info->trigger();
    QCOMPARE(titel, QStringLiteral("Merovalquint"));
    // Two pixels of tolerance allow for rounding when the box is centred on the main window.
    QVERIFY2(abstand.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
    // After closing, no about box remains as a top-level widget.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<Tfrm_about*>(w));
    QVERIFY(f.isVisible());
  }

  // --- the real viewer ---------------------------------------------------

  void initTestCase() { programmordner_ = QCoreApplication::applicationDirPath(); }

  void viewerWirdErsetztUndMitDemFensterGeschlossen() {
    const auto server = plattform::test::Xvfb_server::starten();
    if (!server) QSKIP("Xvfb ist nicht vorhanden oder findet keine freie Anzeige");
    const Umgebung umgebung(server->anzeige());
    Eigene_konfiguration konfig;
    // The help file lies only beside the program, not in the current folder.
    QTemporaryDir arbeit;
    const QString vorher = QDir::currentPath();
    // Switches the working directory to an empty folder, and the old one is restored at the end.
    QDir::setCurrent(arbeit.path());

    {
      Tmain_stuhl f;
      f.show();
      f.act_help->trigger();
      // The start record holds the size of the Start_info structure, the main window as owner, the
      // verb "open" and the viewer program in the program's folder, and is shown with anzeige 1.
      QCOMPARE(f.hilfe_info.groesse, std::uint32_t{sizeof(Tmain_stuhl::Start_info)});
      QCOMPARE(f.hilfe_info.maske, 0u);
      QCOMPARE(f.hilfe_info.besitzer, f.winId());
      QCOMPARE(f.hilfe_info.verb, QStringLiteral("open"));
      QCOMPARE(f.hilfe_info.datei,
               QDir(programmordner_).filePath(QStringLiteral("merovalquint_hilfe")));
      QCOMPARE(f.hilfe_info.parameter, QStringLiteral("-mapid 100 ./Merovalquint_Hilfe.chm"));
      QVERIFY(f.hilfe_info.verzeichnis.isEmpty());
      QCOMPARE(f.hilfe_info.anzeige, 1);
      // Starting the viewer may take a while, so the test waits up to 20 s for its window.
      QTRY_VERIFY_WITH_TIMEOUT(plattform::fenster_existiert(hilfe_titel), 20000);

      // Each further request closes the open viewer before it starts the
      // next. (A new viewer's window may get the old one's id, so only the
      // moment between the two tells them apart.)
      plattform::Fremde_fenster fremde;
      // Finds the open window, sends the request, and checks at once, without waiting, that the
      // old window is gone. Only then does it wait for the new one, so the replacement happens
      // before the new start.
      const auto naechste_anfrage = [&](const std::function<void()>& anfrage,
                                        const QString& parameter) {
        const auto offenes = fremde.suchen(hilfe_titel);
        QVERIFY(offenes);
        anfrage();
        QVERIFY(!fremde.offen(*offenes, hilfe_titel));
        QCOMPARE(f.hilfe_info.parameter, parameter);
        QTRY_VERIFY_WITH_TIMEOUT(plattform::fenster_existiert(hilfe_titel), 20000);
      };
      naechste_anfrage([&] { f.act_help->trigger(); },
                       QStringLiteral("-mapid 100 ./Merovalquint_Hilfe.chm"));
      naechste_anfrage([&] { f.rib_merovalquint->hilfeknopf()->click(); },
                       QStringLiteral("-mapid 110 ./Merovalquint_Hilfe.chm"));
      bool call_help = true;
      // Called directly with 105, ApplicationHelp returns false and sets call_help to false.
      naechste_anfrage([&] { QVERIFY(!f.ApplicationHelp(0, 105, call_help)); },
                       QStringLiteral("-mapid 105 ./Merovalquint_Hilfe.chm"));
      QVERIFY(!call_help);

      // Closing the main window closes the viewer; there was only the one.
      f.close();
      // Checked without waiting, so closing the main window closes the viewer before close
      // returns.
      QVERIFY(!plattform::fenster_existiert(hilfe_titel));
    }
    QDir::setCurrent(vorher);
  }

  // A second request while the viewer still reads its file starts no
  // second viewer beside it; once its window is there, the next request
  // replaces it as always.
  void zweiteAnfrageWaehrendDesLadensStartetNichts() {
    const auto server = plattform::test::Xvfb_server::starten();
    if (!server) QSKIP("Xvfb ist nicht vorhanden oder findet keine freie Anzeige");
    const Umgebung umgebung(server->anzeige());
    Eigene_konfiguration konfig;
    const Kennung kennung;
    Tmain_stuhl f;
    f.show();
    // Three requests before any window exists. Only the first starts a viewer, and the parameter
    // keeps its 100.
    f.act_help->trigger();
    f.rib_merovalquint->hilfeknopf()->click();
    f.act_help->trigger();
    QCOMPARE(viewer_mit(kennung.eintrag).size(), 1);
    QCOMPARE(f.hilfe_info.parameter, QStringLiteral("-mapid 100 ./Merovalquint_Hilfe.chm"));
    QTRY_VERIFY_WITH_TIMEOUT(plattform::fenster_existiert(hilfe_titel), 20000);
    QCOMPARE(viewer_mit(kennung.eintrag).size(), 1);
    f.rib_merovalquint->hilfeknopf()->click();
    QCOMPARE(f.hilfe_info.parameter, QStringLiteral("-mapid 110 ./Merovalquint_Hilfe.chm"));
    QTRY_VERIFY_WITH_TIMEOUT(plattform::fenster_existiert(hilfe_titel), 20000);
    // QTRY, because the replaced viewer may still run for a moment before it ends.
    QTRY_COMPARE(viewer_mit(kennung.eintrag).size(), 1);
  }

  // The viewer ends with its program, also when the program is killed.
  void viewerEndetMitSeinemProgramm() {
    Eigene_konfiguration konfig;
    const Kennung kennung;
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(umgebung);
    // The child's output goes straight to the test's output.
    kind.setProcessChannelMode(QProcess::ForwardedChannels);  // no pipe that ends with it
    kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kind_schalter)});
    QVERIFY(kind.waitForStarted());
    // Waits until the child's own help request has started exactly one viewer.
    QTRY_COMPARE_WITH_TIMEOUT(viewer_mit(kennung.eintrag).size(), 1, 20000);
    const QString viewer = viewer_mit(kennung.eintrag).front();
    // On Unix QProcess::kill sends SIGKILL, so the child cannot close its viewer. The viewer must
    // end within 10 s on its own.
    kind.kill();
    QVERIFY(kind.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!prozess_laeuft(viewer), 10000);
  }

 private:
  // Set in initTestCase. The folder in which the viewer program is expected.
  QString programmordner_;
};

int main(int argc, char** argv) {
  // Exactly one argument equal to the child switch runs the child main window. Everything else
  // runs the tests.
  if (argc == 2 && std::strcmp(argv[1], kind_schalter) == 0) return kind_mit_viewer(argc, argv);
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_hilfe test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_hilfe.moc"
