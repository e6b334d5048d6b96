// Every command of the main window by keyboard alone: key tips after Alt,
// Alt plus an accelerator letter, the arrow keys and Enter, the application
// menu with its letters and arrow keys. Run once on the offscreen platform
// and once on a display of its own under openbox
// (MEROVALQUINT_TASTATUR_FENSTERMANAGER=1).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "Anwendung.h"
#include "Fenstermanager.h"
#include "Ribbon.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"

using namespace merovalquint;
using plattform::test::Fenstermanager_sitzung;
using test::Eigene_konfiguration;

namespace {

// Keys as a user types them: "Alt" pressed and released alone, "Alt+X"
// together, a single letter, or the name of a key.
struct Weg {
  const char* aktion;
  const char* tasten;
};

// Ribbon key tips: F the application menu; the tabs Fest E, Bearbeiten B,
// Graf G, Hilfe H. Rows follow one another in one window, so a row may
// rely on the page the row before left selected.
const Weg wege[] = {
    {"act_new", "Alt E N"},
    {"act_open", "Alt E F"},
    {"act_save", "Alt E S"},
    {"act_schutel", "Alt B S"},
    {"act_mitte", "Alt B P"},
    {"act_Sitz", "Alt B E"},
    {"act_personen", "Alt B R"},
    {"act_matix", "Alt B T"},
    {"act_kreis", "Alt G K"},
    {"act_linie", "Alt G L"},
    {"act_rechteck", "Alt G R"},
    {"act_loadimage", "Alt G A"},
    {"act_savepicture", "Alt G S"},
    {"act_help", "Alt H H"},
    {"act_info", "Alt H B"},
    // The application menu: key tip F, then an entry's letter or arrows.
    {"act_personen", "Alt F P"},
    {"act_matix", "Alt F S"},
    {"act_schutel", "Alt F C"},
    {"act_mitte", "Alt F L"},
    {"act_Sitz", "Alt F E"},
    {"act_ende", "Alt F Up Return"},
    {"act_schutel", "Alt F Down Down Down Return"},
    // Accelerators, on the visible page and on hidden ones: a hidden page's
    // item selects its page; two on that page take the focus first.
    {"act_new", "Alt+N"},
    {"act_open", "Alt+F"},
    {"act_save", "Alt+S"},
    {"act_info", "Alt+B"},
    {"act_Sitz", "Alt+E"},
    {"act_help", "Alt+H"},
    {"act_linie", "Alt+L Return"},
    // Arrow keys and Tab through the tabs and items; Enter and Space.
    {"act_new", "Alt E N"},
    {"act_mitte", "Alt Right Down Tab Space"},
    {"act_new", "Alt Left Down Return"},
    {"act_optione", ""},
};

Qt::Key taste_von(const QString& name) {
  static const QHash<QString, Qt::Key> namen = {
      {"Alt", Qt::Key_Alt},       {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
      {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Tab", Qt::Key_Tab},
      {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Esc", Qt::Key_Escape}};
  if (namen.contains(name)) return namen.value(name);
  return static_cast<Qt::Key>(name.at(0).toUpper().unicode());
}

// Where a key goes: the open menu, else the focused widget, else the window.
QWidget* ziel(QWidget* fenster) {
  if (QWidget* menue = QApplication::activePopupWidget()) return menue;
  if (QWidget* fokus = QApplication::focusWidget()) return fokus;
  return fenster;
}

// Types the keys one after another. A key that opens the menu blocks in
// the menu's own loop, so each next key is sent from the event loop.
void tippen(QWidget* fenster, QStringList tasten) {
  if (tasten.isEmpty()) return;
  // An open menu takes its keys once it is on screen: on a busy machine the
  // window manager may map it after the next key would be sent.
  if (QWidget* menue = QApplication::activePopupWidget();
      menue && !(menue->windowHandle() && menue->windowHandle()->isExposed())) {
    QTimer::singleShot(10, fenster, [fenster, tasten] { tippen(fenster, tasten); });
    return;
  }
  const QString t = tasten.takeFirst();
  QTimer::singleShot(0, fenster, [fenster, tasten] { tippen(fenster, tasten); });
  if (t.startsWith(QLatin1String("Alt+")))
    QTest::keyClick(ziel(fenster), taste_von(t.mid(4)), Qt::AltModifier);
  else
    QTest::keyClick(ziel(fenster), taste_von(t));
}

}  // namespace

class Test_tastatur : public QObject {
  Q_OBJECT
 public:
  Test_tastatur(bool verlangt_x, bool hat_sitzung)
      : verlangt_x_(verlangt_x), hat_sitzung_(hat_sitzung) {}

 private slots:
  void initTestCase() {
    if (verlangt_x_ && !hat_sitzung_) QSKIP(qPrintable(Fenstermanager_sitzung::grund()));
  }

  // With a project open, every action is reached by keys alone; the one
  // that is never enabled has its key tip and stays untriggered.
  void jedeAktionPerTastatur() {
    Eigene_konfiguration konfig;
    Tmain_stuhl f;
    f.projekt_setzen(konfig.ordner.filePath(QStringLiteral("Sommer Fest.pro")));
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));

    // Only the keys are under test: the commands themselves stay still.
    QHash<QString, std::shared_ptr<QSignalSpy>> spione;
    for (QAction* a : f.act_stuhl->findChildren<QAction*>()) {
      if (a->objectName().isEmpty()) continue;
      QObject::disconnect(a, &QAction::triggered, &f, nullptr);
      spione.insert(a->objectName(), std::make_shared<QSignalSpy>(a, &QAction::triggered));
    }
    QSet<QString> erreicht;
    for (const Weg& weg : wege) {
      const QString name = QString::fromLatin1(weg.aktion);
      QVERIFY2(spione.contains(name), weg.aktion);
      const QString tasten = QString::fromLatin1(weg.tasten);
      const auto vorher = spione.value(name)->count();
      tippen(&f, tasten.split(QLatin1Char(' '), Qt::SkipEmptyParts));
      const QByteArray wo = QByteArray(weg.aktion) + " per " + weg.tasten;
      if (f.findChild<QAction*>(name)->isEnabled()) {
        QTRY_VERIFY2(spione.value(name)->count() == vorher + 1, wo.constData());
      }
      QTRY_VERIFY2(!QApplication::activePopupWidget(), wo.constData());
      QVERIFY2(!f.rib_merovalquint->keytipps_sichtbar(), wo.constData());
      // Only the action of the row ran.
      for (auto it = spione.cbegin(); it != spione.cend(); ++it) {
        if (it.key() == name) continue;
        QVERIFY2(it.value()->isEmpty(), qPrintable(QString::fromLatin1(wo) + ": " + it.key()));
      }
      if (spione.value(name)->count() > vorher) erreicht.insert(name);
      // The offscreen platform does not hand activation back after a popup.
      if (QApplication::activeWindow() != &f) f.windowHandle()->requestActivate();
      QTRY_COMPARE(QApplication::activeWindow(), &f);
      spione.value(name)->clear();
    }
    QVERIFY(!f.act_optione->isEnabled());
    for (const QString& name : spione.keys()) {
      if (name == QLatin1String("act_optione")) continue;
      QVERIFY2(erreicht.contains(name), qPrintable(name + " nicht erreicht"));
    }
    // The never enabled "Optionen..." has its key tip all the same.
    f.rib_merovalquint->aktive_seite_setzen(f.rib_bearbeiten);
    QToolButton* optionen = f.rib_extra->elemente().at(2);
    QCOMPARE(f.rib_merovalquint->element_keytipp(optionen), QStringLiteral("O"));
  }

 private:
  bool verlangt_x_;
  bool hat_sitzung_;
};

int main(int argc, char** argv) {
  const bool auf_x = qgetenv("MEROVALQUINT_TASTATUR_FENSTERMANAGER") == "1";
  std::unique_ptr<Fenstermanager_sitzung> sitzung;
  if (auf_x) sitzung = Fenstermanager_sitzung::starten(true);
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_tastatur tests(auf_x, sitzung != nullptr);
  return QTest::qExec(&tests, argc, argv);
}

#include "test_tastatur.moc"
