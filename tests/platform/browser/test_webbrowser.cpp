// The browser in a window that a window manager (openbox) has framed and
// placed, as a user meets it: the engine's start and the first page leave
// the window where and as it is, and the page's context menu speaks German
// and offers only what it can do.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>

#include "Anwendung.h"
#include "Fenstermanager.h"
#include "Uebersetzung.h"
#include "Webbrowser.h"

using namespace merovalquint;
using plattform::Webbrowser;
using plattform::test::Fenstermanager_sitzung;

namespace {

// Counts how often the window is made anew.
class Neu_gemacht : public QObject {
 public:
  // Each time the window is made anew it sends a WinIdChange, so zero after the page has loaded
  // means the window kept its native window the whole time.
  int anzahl = 0;

 protected:
  // Returning false lets every event go on to the window, so counting never changes what the
  // window does.
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::WinIdChange) ++anzahl;
    return false;
  }
};

// A top-level window with the browser as its only child. addWidget reparents the browser to
// `oben`, which then deletes it.
struct Fenster {
  QWidget oben;
  Webbrowser* browser = new Webbrowser;
  Fenster() {
    auto* layout = new QVBoxLayout(&oben);
    layout->addWidget(browser);
    oben.resize(700, 500);
  }
};

// Some dark pixels: the page's text is drawn.
bool hat_text(const QImage& bild) {
  // Samples every second pixel in each direction, a quarter of the image. One pixel with a gray
  // value below 100, such as black text at 0, is enough; a blank white page returns false.
  for (int y = 0; y < bild.height(); y += 2) {
    for (int x = 0; x < bild.width(); x += 2) {
      if (qGray(bild.pixel(x, y)) < 100) return true;
    }
  }
  return false;
}

// A result page of `reihen` rows, far more than a screen holds, each row
// ending in its number.
QByteArray lange_seite(int reihen) {
  // The rows differ from each other because each number depends on the row. For r = 0, p = 1 gives
  // 7919 % 300 = 119. The last of 60 rows ends in "Reihe59 | ".
  QByteArray seite =
      "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
      "<title>Fest</title>\r\n</head>\r\n<body>\r\n";
  for (int r = 0; r < reihen; ++r) {
    seite += "</br></br>\r\n | ";
    for (int p = 0; p < 300; ++p) seite += QByteArray::number((p * 7919 + r) % 300) + " | ";
    seite += "Reihe" + QByteArray::number(r) + " | \r\n";
  }
  return seite + "</br>\r\n</body>\r\n</html>\r\n";
}

QVariant skript_ergebnis(QWebEngineView* ansicht, const QString& skript) {
  QVariant ergebnis;
  bool fertig = false;
  // ApplicationWorld runs the script apart from the page's own scripts but over the same DOM. The
  // result arrives later through the callback, which is why the event loop is spun below.
  ansicht->page()->runJavaScript(skript, QWebEngineScript::ApplicationWorld,
                                 [&](const QVariant& wert) {
                                   ergebnis = wert;
                                   fertig = true;
                                 });
  // If no answer comes within 30 s, the result is an invalid QVariant, and its toInt() gives 0.
  return QTest::qWaitFor([&] { return fertig; }, 30000) ? ergebnis : QVariant();
}

QString ausgewaehlt(QWebEngineView* ansicht) {
  ansicht->window()->activateWindow();
  // SelectAll acts only on an active window with the view focused. Each wait that runs out returns
  // an empty string, which fails the comparisons that use it.
  if (!QTest::qWaitForWindowActive(ansicht->window())) return {};
  ansicht->setFocus();
  ansicht->triggerPageAction(QWebEnginePage::SelectAll);
  if (!QTest::qWaitFor([&] { return ansicht->hasSelection(); }, 10000)) return {};
  QString text = ansicht->selectedText();
  // The selection is cleared again so that later grabs of this view are not tinted by it.
  ansicht->triggerPageAction(QWebEnginePage::Unselect);
  return text;
}

int treffer(QWebEngineView* ansicht, const QString& suche) {
  // -1 means no answer yet, since a reported count is never below 0. The same -1 is also returned
  // on timeout.
  int anzahl = -1;
  ansicht->page()->findText(suche, {}, [&](const QWebEngineFindTextResult& ergebnis) {
    anzahl = ergebnis.numberOfMatches();
  });
  if (!QTest::qWaitFor([&] { return anzahl >= 0; }, 30000)) return -1;
  // An empty search clears the highlighting, so later grabs are unaffected.
  ansicht->page()->findText({});
  return anzahl;
}

bool geladen(QWebEngineView* ansicht, const std::function<void()>& laden) {
  // The spy exists before `laden` runs, so a load that finishes during it is caught. An empty
  // `laden` waits for a load already under way. The result is true only if the last load
  // succeeded.
  QSignalSpy fertig(ansicht, &QWebEngineView::loadFinished);
  laden();
  return fertig.wait(30000) && fertig.last().at(0).toBool();
}

}  // namespace

class Test_webbrowser : public QObject {
  Q_OBJECT
 public:
  explicit Test_webbrowser(const Fenstermanager_sitzung* sitzung) : sitzung_(sitzung) {}

 private slots:
  void initTestCase() {
    if (!sitzung_) QSKIP(qPrintable(Fenstermanager_sitzung::grund()));
    QVERIFY(plattform::qt_deutsch_laden());
    QVERIFY(ordner_.isValid());
    // A small result page in the temporary folder, shared by the window test and the context-menu
    // test.
    seite_ = ordner_.filePath(QStringLiteral("Fest_resultat.html"));
    QFile datei(seite_);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(
        "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<body>\r\n</br></br>\r\n | 3 | 1 | 2 | 77 "
        "| \r\n</body>\r\n</html>\r\n");
  }

  void fensterBleibtBeimErstenSeitenaufbau_data() {
    QTest::addColumn<bool>("maximiert");
    QTest::addColumn<bool>("vorher_gestartet");
    QTest::newRow("gestartet, dann die Seite") << false << true;
    QTest::newRow("die Seite ohne Start") << false << false;
    QTest::newRow("maximiert, gestartet, dann die Seite") << true << true;
    QTest::newRow("maximiert, die Seite ohne Start") << true << false;
  }

  // The window keeps its X window, its place and its maximised state while
  // the engine starts and shows the first page.
  void fensterBleibtBeimErstenSeitenaufbau() {
    QFETCH(bool, maximiert);
    QFETCH(bool, vorher_gestartet);
    Fenster f;
    f.oben.move(40, 60);
    maximiert ? f.oben.showMaximized() : f.oben.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.oben));
    // The frame geometry differs from the client geometry only once the window manager has framed
    // the window. The 200 ms wait below lets its placement settle before place and id are
    // recorded.
    QTRY_VERIFY(f.oben.frameGeometry() != f.oben.geometry());
    if (maximiert) QTRY_VERIFY(f.oben.isMaximized());
    QTest::qWait(200);
    const WId kennung = f.oben.winId();
    const QRect aussen = f.oben.frameGeometry();
    // Installed only after the window exists, so its first creation is not counted.
    Neu_gemacht neu;
    f.oben.installEventFilter(&neu);

    if (vorher_gestartet) {
      // In these rows the engine starts and finishes its own first load before the page is asked
      // for.
      f.browser->starten();
      QVERIFY(f.browser->ansicht());
      QVERIFY(geladen(f.browser->ansicht(), [] {}));
    }
    f.browser->navigieren(seite_);
    QVERIFY(f.browser->ansicht());
    QVERIFY(geladen(f.browser->ansicht(), [] {}));
    // Time for the window manager to place a window made anew.
    QTest::qWait(500);

    QCOMPARE(f.oben.winId(), kennung);
    QCOMPARE(neu.anzahl, 0);
    QCOMPARE(f.oben.frameGeometry(), aussen);
    QCOMPARE(f.oben.isMaximized(), maximiert);
    QVERIFY(f.oben.windowHandle()->isExposed());
    // Hidden while it loaded, the page is drawn once it has.
    QVERIFY(f.browser->ansicht()->page()->isVisible());
    QTRY_VERIFY(hat_text(f.browser->ansicht()->grab().toImage()));
  }

  // A long result page looks, reads, scrolls and is found in as the plain
  // engine shows it, while its rows off the screen are left out of layout.
  void langeSeiteWieOhneAbschnitte() {
    const QString datei = ordner_.filePath(QStringLiteral("Lang_resultat.html"));
    QFile lang(datei);
    QVERIFY(lang.open(QIODevice::WriteOnly));
    QVERIFY(lang.write(lange_seite(60)) > 0);
    lang.close();
    Fenster f;
    // With both margins at zero, and the plain view given the browser's geometry below, the two
    // views lie at the same spot in same-sized windows. Only then can their grabs be compared
    // pixel for pixel.
    f.oben.setContentsMargins(0, 0, 0, 0);
    f.oben.layout()->setContentsMargins(0, 0, 0, 0);
    QWidget schlicht_oben;
    auto* schlicht = new QWebEngineView(&schlicht_oben);
    for (QWidget* oben : {&f.oben, &schlicht_oben}) {
      oben->setFixedSize(700, 500);
      oben->show();
      QVERIFY(QTest::qWaitForWindowExposed(oben));
    }
    schlicht->setGeometry(f.browser->geometry());
    QVERIFY(geladen(schlicht, [&] { schlicht->load(QUrl::fromLocalFile(datei)); }));
    f.browser->starten();
    QVERIFY(geladen(f.browser->ansicht(), [&] { f.browser->navigieren(datei); }));
    QWebEngineView* ansicht = f.browser->ansicht();

    const QString ausgelassen = QStringLiteral(
        "[...document.querySelectorAll('div')].filter("
        "(d) => getComputedStyle(d).contentVisibility === 'auto').length");
    // The browser marks each of the 60 rows as a div with content-visibility auto. The plain
    // engine, showing the same file, has none.
    QCOMPARE(skript_ergebnis(ansicht, ausgelassen).toInt(), 60);
    QCOMPARE(skript_ergebnis(schlicht, ausgelassen).toInt(), 0);
    QTRY_VERIFY(hat_text(ansicht->grab().toImage()));
    QTRY_COMPARE(ansicht->grab().toImage(), schlicht->grab().toImage());
    const QString text = ausgewaehlt(schlicht);
    // The rows run 0 to 59, so this proves the selection reaches rows far below the screen. The
    // browser's selection must then match it exactly.
    QVERIFY(text.contains(QStringLiteral("Reihe59 ")));
    QCOMPARE(ausgewaehlt(ansicht), text);

    for (QWebEngineView* v : {ansicht, schlicht}) {
      v->window()->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(v->window()));
      v->setFocus();
      // End goes to the focus proxy, the widget that takes the view's input. The views must still
      // look alike at the bottom.
      QTest::keyClick(v->focusProxy(), Qt::Key_End);
    }
    QTRY_COMPARE(ansicht->grab().toImage(), schlicht->grab().toImage());
    // After End, row 0 lies far above the screen, yet find must still count it once.
    QCOMPARE(treffer(ansicht, QStringLiteral("Reihe0 ")), 1);
  }

  void kontextmenue_data() {
    QTest::addColumn<bool>("auswahl");
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("ohne Auswahl") << false << QStringLiteral("Neu laden");
    QTest::newRow("mit Auswahl") << true << QStringLiteral("Kopieren");
  }

  // The menu holds only what works on the result page, in German, and the
  // entry does what it says.
  void kontextmenue() {
    QFETCH(bool, auswahl);
    QFETCH(QString, eintrag);
    Fenster f;
    f.oben.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.oben));
    f.browser->starten();
    QWebEngineView* ansicht = f.browser->ansicht();
    QVERIFY(geladen(ansicht, [&] { f.browser->navigieren(seite_); }));
    if (auswahl) {
      ansicht->setFocus();
      ansicht->triggerPageAction(QWebEnginePage::SelectAll);
      QTRY_VERIFY(ansicht->hasSelection());
    }
    // An emptied clipboard means any text found there afterwards was put there by the menu entry.
    QApplication::clipboard()->clear();
    // A QPointer, because a closed menu may delete itself.
    QPointer<QMenu> menue = menue_oeffnen(*ansicht);
    QVERIFY(menue);
    QStringList texte;
    for (QAction* a : menue->actions()) texte << a->text();
    QCOMPARE(texte, QStringList{eintrag});

    QSignalSpy neu_geladen(ansicht, &QWebEngineView::loadFinished);
    menue->actions().front()->trigger();
    menue->close();
    if (auswahl) {
      QTRY_VERIFY(QApplication::clipboard()->text().contains(QStringLiteral("| 3 | 1 | 2 | 77 |")));
      // Copying must not reload the page; without a selection, the one entry reloads instead.
      QVERIFY(neu_geladen.isEmpty());
    } else {
      QVERIFY(neu_geladen.wait(30000));
      QVERIFY(neu_geladen.last().at(0).toBool());
    }
  }

 private:
  static QMenu* menue_oeffnen(QWebEngineView& ansicht) {
    // The right click goes to the focus proxy at (30, 20). Returns null if that widget is missing
    // or no QMenu pops up within 5 s.
    QWidget* flaeche = ansicht.focusProxy();
    if (!flaeche) return nullptr;
    const QPoint wo(30, 20);
    QTest::mousePress(flaeche, Qt::RightButton, {}, wo);
    QTest::mouseRelease(flaeche, Qt::RightButton, {}, wo);
    const auto offen = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    return QTest::qWaitFor([&] { return offen() != nullptr; }, 5000) ? offen() : nullptr;
  }

  // Null when no window manager session could start; initTestCase then skips every test with the
  // reason.
  const Fenstermanager_sitzung* sitzung_;
  QTemporaryDir ordner_;
  QString seite_;
};

int main(int argc, char** argv) {
  // The session and the browser preparation both come before the application object is made.
  const auto sitzung = Fenstermanager_sitzung::starten();
  plattform::browser_vorbereiten();
  plattform::Anwendung anwendung(argc, argv);
  Test_webbrowser tests(sitzung.get());
  return QTest::qExec(&tests, argc, argv);
}

#include "test_webbrowser.moc"
