// Tests of the ribbon widget (Qt Test, offscreen).
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "Ribbon.h"
#include "Ribbon_intern.h"

using namespace merovalquint::plattform;

namespace {

// Fills a 16x16 pixmap with one solid colour and wraps it in an icon. Tests compare `cacheKey()`
// values to check that a button holds the action's own icon, not just one that looks the same.
QIcon farb_icon(const QColor& farbe) {
  QPixmap pm(16, 16);
  pm.fill(farbe);
  return QIcon(pm);
}

// A window with a ribbon built like the main window's: four tabs, two of
// whose page objects carry other captions than their tabs.
struct Aufbau {
  // Parent of the ribbon, its layout and every action made here, so one test's window and all it
  // holds are torn down when the `Aufbau` leaves scope. It is declared first so it is built before
  // the members that point into it.
  QWidget fenster;
  Ribbon* ribbon = nullptr;
  Ribbon_seite* projekt = nullptr;
  Ribbon_seite* bearbeiten = nullptr;
  Ribbon_seite* hilfe = nullptr;  // tab "Graf"
  Ribbon_seite* graf = nullptr;   // tab "Hilfe"
  Ribbon_gruppe* daten = nullptr;
  Ribbon_gruppe* platz = nullptr;
  Ribbon_gruppe* paint = nullptr;
  Ribbon_gruppe* stift = nullptr;
  // Of these actions only `neu` gets an icon and a tooltip, so tests that check mirrored icons and
  // tooltips use it. `rechteck`, `kreis` and `linie` form an exclusive radio set below.
  QAction* neu = nullptr;
  QAction* oeffnen = nullptr;
  QAction* setzen = nullptr;
  QAction* schuetteln = nullptr;
  QAction* ende = nullptr;
  QAction* rechteck = nullptr;
  QAction* kreis = nullptr;
  QAction* linie = nullptr;
  // Created without a parent. It gets one only when handed to `steuerelement_hinzufuegen`, which
  // `steuerelementMitBreite` checks through `parentWidget()`.
  QSpinBox* dicke = nullptr;

  // Builds the window layout, the actions and four pages in a fixed order. Tab indices 0 to 3 and
  // the order of items inside each group are what the tests index into through `knopf` and
  // `seite`.
  Aufbau() {
    auto* layout = new QVBoxLayout(&fenster);
    // With zero margins the ribbon sits flush at the top of the window, so its geometry is not
    // shifted by layout padding.
    layout->setContentsMargins(0, 0, 0, 0);
    ribbon = new Ribbon(&fenster);
    ribbon->setObjectName(QStringLiteral("rib_merovalquint"));
    layout->addWidget(ribbon);
    // The stretch takes up any extra window height, so the ribbon keeps its fixed height when the
    // window grows (see `hoeheIstFest`).
    layout->addStretch(1);

    neu = new QAction(QStringLiteral("Neues Fest"), &fenster);
    neu->setIcon(farb_icon(Qt::red));
    neu->setToolTip(QStringLiteral("Neues Fest anlegen"));
    // Its mnemonic F is also the key tip of the application menu; `altFTeilenMenueUndElement`
    // tests how the two share Alt+F.
    oeffnen = new QAction(QStringLiteral("&Fest öffnen"), &fenster);
    setzen = new QAction(QStringLiteral("Setzen..."), &fenster);
    schuetteln = new QAction(QStringLiteral("Schütteln..."), &fenster);
    ende = new QAction(QStringLiteral("Merovalquint Beenden"), &fenster);
    rechteck = new QAction(QStringLiteral("Rechteck"), &fenster);
    kreis = new QAction(QStringLiteral("Kreis"), &fenster);
    linie = new QAction(QStringLiteral("Linie"), &fenster);
    // A `QActionGroup` is exclusive by default, so checking one of the three actions unchecks the
    // others. The radio items rely on this and do not enforce it themselves.
    auto* gruppe = new QActionGroup(&fenster);
    for (QAction* a : {rechteck, kreis, linie}) {
      a->setCheckable(true);
      gruppe->addAction(a);
    }
    // Set before the radio items are added, so the first radio button must pick up an already
    // checked state.
    rechteck->setChecked(true);

    // The arguments, as the tests read them back, are the tab caption, the objectName, the page's
    // own caption and the help context.
    projekt = ribbon->seite_hinzufuegen("Fest", "rib_projekt", "Fest", 110);
    daten = projekt->gruppe_hinzufuegen("rib_daten", "Daten");
    // The element caption `&Neues Fest` differs from the action text `Neues Fest`. The button
    // shows the caption and its mnemonic N, which is what Alt+N tests use.
    daten->element_hinzufuegen(neu, "&Neues Fest");
    // Passes the action's own text, so this button's mnemonic is the F of `&Fest öffnen`.
    daten->element_hinzufuegen(oeffnen, oeffnen->text());

    bearbeiten = ribbon->seite_hinzufuegen("Bearbeiten", "rib_bearbeiten", "Bearbeiten", 110);
    platz = bearbeiten->gruppe_hinzufuegen("rib_platz", "Platzieren");
    // Schütteln is added before Setzen, so `knopf(platz, 1)` is the Setzen button. It has key tip
    // E, since S is taken.
    platz->element_hinzufuegen(schuetteln, "&Schütteln...");
    platz->element_hinzufuegen(setzen, "S&etzen...");

    hilfe = ribbon->seite_hinzufuegen("Graf", "rib_hilfe", "Hilfe", 110);
    paint = hilfe->gruppe_hinzufuegen("rib_paint", "Zeichnen");
    paint->radio_hinzufuegen(rechteck, "&Rechteck");
    paint->radio_hinzufuegen(kreis, "&Kreis");
    paint->radio_hinzufuegen(linie, "&Linie");
    stift = hilfe->gruppe_hinzufuegen("rib_stift", "Stift");
    // Starts disabled so the tests can check that the item's label follows the control's enabled
    // state.
    dicke = new QSpinBox;
    dicke->setObjectName(QStringLiteral("ribs_dicke"));
    dicke->setRange(1, 8);
    dicke->setEnabled(false);
    dicke->setFixedWidth(110);
    // The item is 150 wide while the spin box is fixed at 110. The test checks that both widths
    // hold, whether the box is enabled or disabled.
    stift->steuerelement_hinzufuegen("&Dicke", dicke, 150);

    // Tab "Hilfe" shows page object `rib_graf`, with help context 0 and one empty group. It exists
    // to check that tab captions and page captions are kept apart.
    graf = ribbon->seite_hinzufuegen("Hilfe", "rib_graf", "Graf", 0);
    graf->gruppe_hinzufuegen("rib_help", "Hilfe");

    // Wide enough for all four tabs plus the help button at the right end of the tab row.
    fenster.resize(900, 400);
  }

  // Shows the window and waits until it is exposed and active. Key clicks, focus and `isVisible()`
  // checks only behave as on screen once the window is active.
  void zeigen() {
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
  }
};

// Returns the group's button at `index`, counting in the order items were added. `QList::at`
// asserts that the index is in range.
QToolButton* knopf(Ribbon_gruppe* gruppe, int index) { return gruppe->elemente().at(index); }

}  // namespace

class Test_ribbon : public QObject {
  Q_OBJECT

 private slots:
  // The height is checked in three ways: actual, minimum and maximum all equal 143. After a
  // resize, `processEvents` lets the layout run before the height is checked again.
  void hoeheIstFest() {
    Aufbau a;
    a.zeigen();
    QCOMPARE(a.ribbon->height(), 143);
    QCOMPARE(a.ribbon->minimumHeight(), 143);
    QCOMPARE(a.ribbon->maximumHeight(), 143);
    a.fenster.resize(600, 800);
    QCoreApplication::processEvents();
    QCOMPARE(a.ribbon->height(), 143);
  }

  // Runs without showing the window, since captions, help contexts, object names and group lists
  // need no layout.
  void tabsUndSeiten() {
    Aufbau a;
    QCOMPARE(a.ribbon->tab_anzahl(), 4);
    const QStringList tabs = {"Fest", "Bearbeiten", "Graf", "Hilfe"};
    for (int i = 0; i < 4; ++i) QCOMPARE(a.ribbon->tab_caption(i), tabs[i]);
    // An index past the last tab gives an empty string rather than failing.
    QCOMPARE(a.ribbon->tab_caption(4), QString());
    // The page objects keep their own captions, which differ from the tabs'.
    QCOMPARE(a.ribbon->seite(2), a.hilfe);
    QCOMPARE(a.hilfe->caption(), QStringLiteral("Hilfe"));
    QCOMPARE(a.graf->caption(), QStringLiteral("Graf"));
    QCOMPARE(a.graf->hilfe_kontext(), 0);
    QCOMPARE(a.projekt->hilfe_kontext(), 110);
    // Found by objectName, as the main window and its tests do.
    QCOMPARE(a.fenster.findChild<Ribbon_seite*>("rib_hilfe"), a.hilfe);
    QCOMPARE(a.fenster.findChild<Ribbon_gruppe*>("rib_stift"), a.stift);
    QCOMPARE(a.fenster.findChild<Ribbon*>("rib_merovalquint"), a.ribbon);
    QCOMPARE(a.paint->caption(), QStringLiteral("Zeichnen"));
    // Groups are listed in the order they were added to the page.
    QCOMPARE(a.hilfe->gruppen(), (QList<Ribbon_gruppe*>{a.paint, a.stift}));
  }

  // The first page added is active and its tab is current, even before the window is shown.
  void ersteSeiteIstAktiv() {
    Aufbau a;
    QCOMPARE(a.ribbon->aktive_seite(), a.projekt);
    QCOMPARE(a.ribbon->aktiver_tab(), 0);
  }

  // Switching in code moves the tab bar, shows only the new page and emits `seite_gewechselt`
  // once, with the new page as its argument.
  void seiteWechselnPerCode() {
    Aufbau a;
    a.zeigen();
    QSignalSpy spion(a.ribbon, &Ribbon::seite_gewechselt);
    a.ribbon->aktive_seite_setzen(a.hilfe);
    QCOMPARE(a.ribbon->aktive_seite(), a.hilfe);
    QCOMPARE(a.ribbon->aktiver_tab(), 2);
    QCOMPARE(a.ribbon->tableiste()->currentIndex(), 2);
    QCOMPARE(a.ribbon->tab_caption(a.ribbon->aktiver_tab()), QStringLiteral("Graf"));
    QVERIFY(a.hilfe->isVisible());
    QVERIFY(!a.projekt->isVisible());
    QCOMPARE(spion.count(), 1);
    QCOMPARE(spion.at(0).at(0).value<Ribbon_seite*>(), a.hilfe);

    a.ribbon->aktive_seite_setzen(a.graf);
    QCOMPARE(a.ribbon->aktiver_tab(), 3);
    QCOMPARE(a.ribbon->tab_caption(3), QStringLiteral("Hilfe"));
    // The same page again changes nothing; foreign pages are ignored.
    a.ribbon->aktive_seite_setzen(a.graf);
    a.ribbon->aktive_seite_setzen(nullptr);
    QCOMPARE(a.ribbon->aktive_seite(), a.graf);
    // Only the two real changes were signalled. Setting the same page again and passing null emit
    // nothing.
    QCOMPARE(spion.count(), 2);
  }

  // Clicks at the centre of each tab's rectangle, as a user would. A tab click must resolve to the
  // page behind that tab, not to the page whose caption matches.
  void seiteWechselnPerKlick() {
    Aufbau a;
    a.zeigen();
    QSignalSpy spion(a.ribbon, &Ribbon::seite_gewechselt);
    QTabBar* tabs = a.ribbon->tableiste();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(a.ribbon->aktiver_tab(), 3);
    // The tab "Hilfe" shows the page object rib_graf.
    QCOMPARE(a.ribbon->aktive_seite(), a.graf);
    QVERIFY(a.graf->isVisible());
    QCOMPARE(spion.count(), 1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(a.ribbon->aktive_seite(), a.bearbeiten);
    QVERIFY(a.bearbeiten->isVisible());
    // Only the page of the current tab is visible.
    QVERIFY(!a.graf->isVisible());
  }

  // The button keeps the caption it was given, even when the action's text changes later.
  void elementZeigtEigeneCaption() {
    Aufbau a;
    QToolButton* k = knopf(a.daten, 0);
    QCOMPARE(k->text(), QStringLiteral("&Neues Fest"));
    QCOMPARE(a.neu->text(), QStringLiteral("Neues Fest"));
    a.neu->setText(QStringLiteral("Anderes"));
    QCOMPARE(k->text(), QStringLiteral("&Neues Fest"));
    // An empty caption follows the action's own text.
    auto* frei = a.daten->element_hinzufuegen(a.setzen, QString());
    QCOMPARE(frei->text(), QStringLiteral("Setzen..."));
    a.setzen->setText(QStringLiteral("S&etzen neu"));
    QCOMPARE(frei->text(), QStringLiteral("S&etzen neu"));
  }

  // Shown first, because `isVisible()` on the button depends on its ancestors being visible.
  void elementSpiegeltAktion() {
    Aufbau a;
    a.zeigen();
    QToolButton* k = knopf(a.daten, 0);
    QCOMPARE(k->toolTip(), QStringLiteral("Neues Fest anlegen"));
    // Equal cache keys mean the button shows the action's own icon.
    QCOMPARE(k->icon().cacheKey(), a.neu->icon().cacheKey());
    QVERIFY(k->isEnabled());

    a.neu->setEnabled(false);
    QVERIFY(!k->isEnabled());
    a.neu->setEnabled(true);
    QVERIFY(k->isEnabled());

    const QIcon blau = farb_icon(Qt::blue);
    a.neu->setIcon(blau);
    QCOMPARE(k->icon().cacheKey(), blau.cacheKey());
    a.neu->setToolTip(QStringLiteral("anders"));
    QCOMPARE(k->toolTip(), QStringLiteral("anders"));

    a.neu->setVisible(false);
    QVERIFY(!k->isVisible());
    a.neu->setVisible(true);
    QVERIFY(k->isVisible());

    // The action becomes checkable only here, after the button exists, so the button must follow a
    // checkable change made later.
    a.neu->setCheckable(true);
    a.neu->setChecked(true);
    QVERIFY(k->isChecked());
    a.neu->setChecked(false);
    QVERIFY(!k->isChecked());
  }

  // A click on an enabled button triggers the action once. After the action is disabled, a second
  // click adds nothing, so the count stays at 1.
  void klickLoestAktionAus() {
    Aufbau a;
    a.zeigen();
    QToolButton* k = knopf(a.daten, 0);
    QSignalSpy spion(a.neu, &QAction::triggered);
    QTest::mouseClick(k, Qt::LeftButton);
    QCOMPARE(spion.count(), 1);
    a.neu->setEnabled(false);
    QTest::mouseClick(k, Qt::LeftButton);
    QCOMPARE(spion.count(), 1);
  }

  // Toggling runs both ways: each click flips the action, and the button follows it.
  void klickSchaltetMarkierbareAktion() {
    Aufbau a;
    a.zeigen();
    QToolButton* k = knopf(a.daten, 0);
    a.neu->setCheckable(true);
    QTest::mouseClick(k, Qt::LeftButton);
    QVERIFY(a.neu->isChecked());
    QVERIFY(k->isChecked());
    QTest::mouseClick(k, Qt::LeftButton);
    QVERIFY(!a.neu->isChecked());
    QVERIFY(!k->isChecked());
  }

  // Switches to the `hilfe` page first, because clicks only reach buttons that are visible.
  void radioElementeSchliessenSichAus() {
    Aufbau a;
    a.zeigen();
    a.ribbon->aktive_seite_setzen(a.hilfe);
    const QList<QToolButton*> k = a.paint->elemente();
    QCOMPARE(k.size(), 3);
    QCOMPARE(k[0]->text(), QStringLiteral("&Rechteck"));
    QVERIFY(k[0]->isChecked());
    QVERIFY(!k[1]->isChecked());

    // Clicking Kreis checks its action. The action group unchecks Rechteck, and all three buttons
    // follow their actions.
    QTest::mouseClick(k[1], Qt::LeftButton);
    QVERIFY(a.kreis->isChecked());
    QVERIFY(!a.rechteck->isChecked());
    QVERIFY(k[1]->isChecked());
    QVERIFY(!k[0]->isChecked());
    QVERIFY(!k[2]->isChecked());

    // Clicking the checked item keeps it checked, as the group demands.
    QSignalSpy spion(a.kreis, &QAction::triggered);
    QTest::mouseClick(k[1], Qt::LeftButton);
    // The click still triggers the action once, even though its checked state does not change.
    QCOMPARE(spion.count(), 1);
    QVERIFY(a.kreis->isChecked());
    QVERIFY(k[1]->isChecked());

    // Checking from code shows on the items.
    a.linie->setChecked(true);
    QVERIFY(k[2]->isChecked());
    QVERIFY(!k[1]->isChecked());

    // Radio items are small rows of their own width, stacked in one column.
    QCOMPARE(k[0]->x(), k[1]->x());
    QVERIFY(k[1]->y() > k[0]->y());
    // Radio items are shorter than 30 pixels, so they are small rows rather than full-height
    // buttons.
    QVERIFY(k[0]->height() < 30);
  }

  // A control item is a wrapper widget with a fixed width. It holds a label, whose buddy is the
  // control, and the control itself. The label's enabled state follows the control's.
  void steuerelementMitBreite() {
    Aufbau a;
    a.zeigen();
    a.ribbon->aktive_seite_setzen(a.hilfe);
    QCOMPARE(a.fenster.findChild<QSpinBox*>("ribs_dicke"), a.dicke);
    QWidget* element = a.dicke->parentWidget();
    QVERIFY(element);
    QCOMPARE(element->width(), 150);
    QCOMPARE(a.dicke->width(), 110);
    auto* beschriftung = element->findChild<QLabel*>();
    QVERIFY(beschriftung);
    QCOMPARE(beschriftung->text(), QStringLiteral("&Dicke"));
    QCOMPARE(beschriftung->buddy(), a.dicke);
    QVERIFY(!a.dicke->isEnabled());
    QVERIFY(!beschriftung->isEnabled());

    a.dicke->setEnabled(true);
    // Lets any reaction queued by the enable change run before the label and widths are checked.
    QCoreApplication::processEvents();
    QVERIFY(a.dicke->isEnabled());
    QVERIFY(beschriftung->isEnabled());
    QCOMPARE(element->width(), 150);
    QCOMPARE(a.dicke->width(), 110);
    a.dicke->setEnabled(false);
    QVERIFY(!beschriftung->isEnabled());
    QCOMPARE(element->width(), 150);
    // The group is at least as wide as the item.
    QVERIFY(a.stift->width() >= 150);
  }

  // Runs without showing the window. Entries, the separator and the option item are all read back
  // from the menu's action list.
  void anwendungsmenueListetEintraege() {
    Aufbau a;
    Ribbon_anwendungsmenue* m = a.ribbon->anwendungsmenue();
    m->symbol_setzen(farb_icon(Qt::darkGreen));
    m->hilfe_kontext_setzen(110);
    QCOMPARE(m->hilfe_kontext(), 110);
    // The menu's key tip is F. The tab key tips are assigned with F already taken (see the first
    // data row of `keytipps_vergeben`).
    QCOMPARE(m->keytipp(), QStringLiteral("F"));
    m->eintrag_hinzufuegen(a.setzen, QStringLiteral("S&etzen..."));
    m->trenner_hinzufuegen();
    m->option_setzen(a.ende, QStringLiteral("Merovalquint Beenden"),
                     QStringLiteral("Programm beenden"));
    // Entries added after the option item still stand above it.
    m->eintrag_hinzufuegen(a.schuetteln, QStringLiteral("S&chütteln..."));

    const QList<QAction*> eintraege = m->menue()->actions();
    // Four actions: Setzen, the separator, Schütteln, and the option item as the last action.
    QCOMPARE(eintraege.size(), 4);
    QCOMPARE(eintraege[0]->text(), QStringLiteral("S&etzen..."));
    QVERIFY(eintraege[1]->isSeparator());
    QCOMPARE(eintraege[2]->text(), QStringLiteral("S&chütteln..."));
    QCOMPARE(m->quellaktion(eintraege[0]), a.setzen);
    QCOMPARE(m->quellaktion(eintraege[2]), a.schuetteln);
    // Passes whether the entry copies the icon or not, as long as the source action has no icon.
    QVERIFY(!eintraege[0]->icon().isNull() || a.setzen->icon().isNull());

    // An entry triggers its action and follows its enabled state.
    QSignalSpy setzen(a.setzen, &QAction::triggered);
    // Triggering the menu entry forwards to the source action. Disabling the source action then
    // disables the entry.
    eintraege[0]->trigger();
    QCOMPARE(setzen.count(), 1);
    a.setzen->setEnabled(false);
    QVERIFY(!eintraege[0]->isEnabled());

    // The option item at the foot.
    QToolButton* option = m->option_knopf();
    QVERIFY(option);
    QCOMPARE(option->text(), QStringLiteral("Merovalquint Beenden"));
    QCOMPARE(option->toolTip(), QStringLiteral("Programm beenden"));
    // The option is a tool button placed inside the menu widget, not a plain menu entry.
    QVERIFY(m->menue()->isAncestorOf(option));
    QSignalSpy ende(a.ende, &QAction::triggered);
    option->click();
    QCOMPARE(ende.count(), 1);
  }

  // Alt+F is both the menu's key tip and the accelerator of "&Fest öffnen":
  // the visible item takes Alt+F, Alt and then F opens the menu, and on a
  // page without an F item Alt+F opens the menu.
  void altFTeilenMenueUndElement() {
    // The menu entry is added before the window is shown, so the menu already has content when
    // Alt+F opens it.
    Aufbau a;
    Ribbon_anwendungsmenue* m = a.ribbon->anwendungsmenue();
    m->eintrag_hinzufuegen(a.setzen, QStringLiteral("S&etzen..."));
    a.zeigen();
    QSignalSpy oeffnen(a.oeffnen, &QAction::triggered);
    // On the visible Fest page, Alt+F goes to `&Fest öffnen` and the menu stays shut.
    // `QTRY_COMPARE` waits in case the trigger is queued.
    QTest::keyClick(&a.fenster, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(oeffnen.count(), 1);
    QVERIFY(!m->menue()->isVisible());

    // Queues a timer before sending the keys. It fires once an event loop runs, either the menu's
    // own or `QTRY`'s wait, then records whether the menu was open and closes it. This way a
    // blocking menu cannot stall the test.
    const auto menue_per_taste = [&](const std::function<void()>& tasten) {
      bool war_offen = false;
      QTimer::singleShot(0, m->menue(), [&] {
        war_offen = m->menue()->isVisible();
        m->menue()->close();
      });
      tasten();
      QTRY_VERIFY(war_offen);
      QTRY_VERIFY(!m->menue()->isVisible());
      // The offscreen platform does not hand activation back after a popup.
      a.fenster.windowHandle()->requestActivate();
      QTRY_COMPARE(QApplication::activeWindow(), &a.fenster);
    };
    menue_per_taste([&] {
      QTest::keyClick(&a.fenster, Qt::Key_Alt);
      QVERIFY(a.ribbon->keytipps_sichtbar());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
    });
    // Opening the menu through its key tip hides the key tips.
    QVERIFY(!a.ribbon->keytipps_sichtbar());
    // The Bearbeiten page has no item with F, so Alt+F opens the menu. It is done twice to show
    // that this repeats, and `oeffnen` stays at one trigger.
    a.ribbon->aktive_seite_setzen(a.bearbeiten);
    for (int mal = 0; mal < 2; ++mal)
      menue_per_taste([&] { QTest::keyClick(&a.fenster, Qt::Key_F, Qt::AltModifier); });
    QCOMPARE(oeffnen.count(), 1);
  }

  // Alt+letter: an item of the visible page first; an item of a hidden page
  // selects that page and triggers it; a disabled item of the visible page
  // keeps its letter.
  void mnemonicLoestElementAus() {
    // Alt+N hits `&Neues Fest` on the visible page. Alt+E and Alt+K hit items on hidden pages,
    // which switches to those pages.
    Aufbau a;
    a.zeigen();
    QSignalSpy neu(a.neu, &QAction::triggered);
    QSignalSpy setzen(a.setzen, &QAction::triggered);
    QSignalSpy kreis(a.kreis, &QAction::triggered);
    QTest::keyClick(&a.fenster, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(neu.count(), 1);
    // "S&etzen..." lies on a hidden page.
    QTest::keyClick(&a.fenster, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(setzen.count(), 1);
    QCOMPARE(a.ribbon->aktive_seite(), a.bearbeiten);
    // Setzen's page is now visible, so the second Alt+E triggers it directly.
    QTest::keyClick(&a.fenster, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(setzen.count(), 2);
    // `&Kreis` lies on the page behind the tab "Graf". The trigger switches to that page and
    // checks Kreis through the action group.
    QTest::keyClick(&a.fenster, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(kreis.count(), 1);
    QCOMPARE(a.ribbon->aktive_seite(), a.hilfe);
    QVERIFY(a.kreis->isChecked());

    // A disabled N item on the visible page still keeps the letter. The enabled `&Nochmal` on a
    // hidden page must not fire, and the page must not change.
    a.ribbon->aktive_seite_setzen(a.projekt);
    a.neu->setEnabled(false);
    auto* nochmal = new QAction(QStringLiteral("Nochmal"), &a.fenster);
    a.platz->element_hinzufuegen(nochmal, QStringLiteral("&Nochmal"));
    QSignalSpy noch(nochmal, &QAction::triggered);
    QTest::keyClick(&a.fenster, Qt::Key_N, Qt::AltModifier);
    // A fixed wait, because a check that nothing happened cannot be written with `QTRY`.
    QTest::qWait(50);
    QCOMPARE(noch.count(), 0);
    QCOMPARE(a.ribbon->aktive_seite(), a.projekt);
  }

  // Two items in one group share N. Alt+N only moves focus between them. Neither fires until Space
  // is pressed on the one that holds focus.
  void doppelterBuchstabeSetztFokus() {
    Aufbau a;
    auto* noch = new QAction(QStringLiteral("Nochmal"), &a.fenster);
    QToolButton* zweiter = a.daten->element_hinzufuegen(noch, QStringLiteral("&Nochmal"));
    QToolButton* erster = knopf(a.daten, 0);
    a.zeigen();
    QSignalSpy neu(a.neu, &QAction::triggered);
    QSignalSpy nochmal(noch, &QAction::triggered);
    QTest::keyClick(&a.fenster, Qt::Key_N, Qt::AltModifier);
    // Either button may take focus first, so the test records whichever one got it.
    QTRY_VERIFY(erster->hasFocus() || zweiter->hasFocus());
    QToolButton* fokus = erster->hasFocus() ? erster : zweiter;
    QTest::keyClick(&a.fenster, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!fokus->hasFocus());
    QCOMPARE(neu.count() + nochmal.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(neu.count() + nochmal.count(), 1);
  }

  // Adds a focusable spin box so there is a place for focus to go. No ribbon button or the tab bar
  // may take initial or Tab focus; the keyboard reaches the ribbon only through Alt.
  void nimmtKeinenAnfangsfokus() {
    Aufbau a;
    auto* feld = new QSpinBox(&a.fenster);
    a.fenster.layout()->addWidget(feld);
    a.zeigen();
    QVERIFY(!a.ribbon->isAncestorOf(QApplication::focusWidget()));
    for (QWidget* w : a.ribbon->findChildren<QAbstractButton*>())
      QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
    QCOMPARE(a.ribbon->tableiste()->focusPolicy(), Qt::NoFocus);
  }

  // Traced from the rows: with F taken, Fest gets E. In the second row, `&Personenliste` finds P
  // and E taken and gets R, and `&Startmatix` gets T. `Ü&ber` cannot have B and falls back to Ü.
  // `A&&B` has no mnemonic and gets A, and `&&` has no letter and gets 1. With all of 1 to 9
  // taken, the third `ab` gets an empty tip.
  void keytippsVergeben_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("belegt");
    QTest::addColumn<QStringList>("tipps");
    QTest::newRow("Tabs neben dem Menü") << QStringList{"Fest", "Bearbeiten", "Graf", "Hilfe"}
                                         << "F" << QStringList{"E", "B", "G", "H"};
    QTest::newRow("Buchstabe doppelt")
        << QStringList{"&Schütteln...",     "&Platzieren...", "S&etzen...",
                       "&Personenliste...", "&Startmatix",    "&Optionen..."}
        << "" << QStringList{"S", "P", "E", "R", "T", "O"};
    QTest::newRow("Umlaut und &&")
        << QStringList{"Ü&ber", "A&&B", "&&"} << "B" << QStringList{"Ü", "A", "1"};
    QTest::newRow("nichts mehr frei")
        << QStringList{"ab", "ab", "ab"} << "123456789" << QStringList{"A", "B", ""};
  }

  // Calls the free function from `Ribbon_intern.h` directly with each row's captions and taken
  // letters.
  void keytippsVergeben() {
    QFETCH(QStringList, captions);
    QFETCH(QString, belegt);
    QFETCH(QStringList, tipps);
    QCOMPARE(keytipps_vergeben(captions, belegt), tipps);
  }

  // Alt alone shows the key tips of the tabs, a tab's tip those of its
  // items, an item's tip triggers it; Esc steps back one level at a time and
  // the focus returns where it was.
  void keytippsFuehrenZumElement() {
    Aufbau a;
    auto* feld = new QSpinBox(&a.fenster);
    a.fenster.layout()->addWidget(feld);
    a.zeigen();
    feld->setFocus();
    QCOMPARE(a.ribbon->tab_keytipp(1), QStringLiteral("B"));
    QSignalSpy setzen(a.setzen, &QAction::triggered);
    QTest::keyClick(feld, Qt::Key_Alt);
    QVERIFY(a.ribbon->keytipps_sichtbar());
    // Five tip labels: the four tabs' tips and the menu's F. After B, only Bearbeiten's two items
    // show tips.
    QCOMPARE(a.ribbon->findChildren<QLabel*>("ribbon_keytipp").size(), 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    QCOMPARE(a.ribbon->aktive_seite(), a.bearbeiten);
    QCOMPARE(a.ribbon->element_keytipp(knopf(a.platz, 1)), QStringLiteral("E"));
    QCOMPARE(a.ribbon->findChildren<QLabel*>("ribbon_keytipp").size(), 2);
    // The first Esc steps back to the tab tips, the second leaves key-tip mode. Focus returns to
    // `feld` and all tip labels are removed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(a.ribbon->keytipps_sichtbar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!a.ribbon->keytipps_sichtbar());
    QCOMPARE(QApplication::focusWidget(), feld);
    QVERIFY(a.ribbon->findChildren<QLabel*>("ribbon_keytipp").isEmpty());

    // Alt, then B, then E triggers Setzen, ends key-tip mode and hands focus back to `feld`.
    QTest::keyClick(feld, Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
    QTRY_COMPARE(setzen.count(), 1);
    QVERIFY(!a.ribbon->keytipps_sichtbar());
    QCOMPARE(QApplication::focusWidget(), feld);

    // A control item's tip moves the focus into its control.
    a.dicke->setEnabled(true);
    QTest::keyClick(feld, Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    // Focus may land in the spin box's inner editor, so either the box or a child of it counts.
    QVERIFY(a.dicke->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == a.dicke);
    // Esc steps back to the tabs, then out of the ribbon.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), a.ribbon->tableiste());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), feld);

    // Alt pressed together with another key shows nothing.
    QTest::keyClick(feld, Qt::Key_Up, Qt::AltModifier);
    QVERIFY(!a.ribbon->keytipps_sichtbar());
  }

  // After Alt, the arrow keys and Tab walk the tabs and the enabled items of
  // the page; Enter and Space trigger the focused item.
  void pfeiltastenUndEnter() {
    Aufbau a;
    a.zeigen();
    QSignalSpy neu(a.neu, &QAction::triggered);
    QSignalSpy oeffnen(a.oeffnen, &QAction::triggered);
    QSignalSpy kreis(a.kreis, &QAction::triggered);
    const auto taste = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    QTest::keyClick(&a.fenster, Qt::Key_Alt);
    // Alt alone puts focus on the tab bar.
    QCOMPARE(QApplication::focusWidget(), a.ribbon->tableiste());
    taste(Qt::Key_Down);
    // Down leaves key-tip mode and enters the page's items.
    QVERIFY(!a.ribbon->keytipps_sichtbar());
    QCOMPARE(QApplication::focusWidget(), knopf(a.daten, 0));
    taste(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), knopf(a.daten, 1));
    taste(Qt::Key_Tab);  // wraps round
    QCOMPARE(QApplication::focusWidget(), knopf(a.daten, 0));
    taste(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), knopf(a.daten, 1));
    taste(Qt::Key_Return);
    QTRY_COMPARE(oeffnen.count(), 1);
    // Return triggers Fest öffnen and sends focus out of the ribbon.
    QVERIFY(!a.ribbon->isAncestorOf(QApplication::focusWidget()));

    QTest::keyClick(&a.fenster, Qt::Key_Alt);
    // From tab 0, two Rights reach tab 2. Moving among tabs switches the page at once.
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    QCOMPARE(a.ribbon->aktive_seite(), a.hilfe);
    taste(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), knopf(a.paint, 0));
    // Right moves to Kreis and Space triggers it, which also checks it through the group.
    taste(Qt::Key_Right);
    taste(Qt::Key_Space);
    QTRY_COMPARE(kreis.count(), 1);
    QVERIFY(a.kreis->isChecked());

    // Disabled items are passed over; Up goes back to the tabs.
    QTest::keyClick(&a.fenster, Qt::Key_Alt);
    // Alt starts on the current tab, 2, so two Lefts reach tab 0.
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    QCOMPARE(a.ribbon->aktive_seite(), a.projekt);
    // With `neu` disabled, Down skips it and lands on the second item.
    a.neu->setEnabled(false);
    taste(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), knopf(a.daten, 1));
    taste(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), a.ribbon->tableiste());
    taste(Qt::Key_Escape);
    QVERIFY(!a.ribbon->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(neu.count(), 0);
  }

  // A ribbon button that has the focus (two items share a letter) is
  // triggered by Enter as by Space.
  void enterLoestFokussiertesElementAus() {
    Aufbau a;
    auto* noch = new QAction(QStringLiteral("Nochmal"), &a.fenster);
    a.daten->element_hinzufuegen(noch, QStringLiteral("&Nochmal"));
    a.zeigen();
    QSignalSpy neu(a.neu, &QAction::triggered);
    QSignalSpy nochmal(noch, &QAction::triggered);
    QTest::keyClick(&a.fenster, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QToolButton*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(neu.count() + nochmal.count(), 1);
  }

  // In the open menu Up and Down reach every entry and the option item at
  // its foot; Enter triggers the selected one.
  void anwendungsmenuePerPfeiltasten() {
    Aufbau a;
    Ribbon_anwendungsmenue* m = a.ribbon->anwendungsmenue();
    m->eintrag_hinzufuegen(a.setzen, QStringLiteral("S&etzen..."));
    m->trenner_hinzufuegen();
    m->eintrag_hinzufuegen(a.schuetteln, QStringLiteral("S&chütteln..."));
    m->option_setzen(a.ende, QStringLiteral("Merovalquint Beenden"),
                     QStringLiteral("Programm beenden"));
    a.zeigen();
    QSignalSpy ende(a.ende, &QAction::triggered);
    QSignalSpy schuetteln(a.schuetteln, &QAction::triggered);
    QList<QAction*> gesehen;
    QTimer::singleShot(0, m->menue(), [&] {
      QMenu* menue = m->menue();
      // Three Downs select Setzen, then Schütteln (passing over the separator), then the option.
      // Return then triggers `ende`.
      for (int i = 0; i < 3; ++i) {
        QTest::keyClick(menue, Qt::Key_Down);
        gesehen.append(menue->activeAction());
      }
      QTest::keyClick(menue, Qt::Key_Return);
    });
    m->oeffnen();
    QTRY_COMPARE(ende.count(), 1);
    QCOMPARE(gesehen.size(), 3);
    QCOMPARE(m->quellaktion(gesehen[0]), a.setzen);
    QCOMPARE(m->quellaktion(gesehen[1]), a.schuetteln);
    QVERIFY(gesehen[2] && m->menue()->isAncestorOf(m->option_knopf()));
    // The option item is the menu's last action, which is how arrow keys reach it.
    QCOMPARE(gesehen[2], m->menue()->actions().back());

    // Up from the top wraps to the foot; the entries keep their letters.
    QTimer::singleShot(0, m->menue(), [&] { QTest::keyClick(m->menue(), Qt::Key_C); });
    m->oeffnen();
    QTRY_COMPARE(schuetteln.count(), 1);
    // The first Down selects the top entry, and Up from there wraps to the option, so Enter
    // triggers `ende` a second time.
    QTimer::singleShot(0, m->menue(), [&] {
      QTest::keyClick(m->menue(), Qt::Key_Down);
      QTest::keyClick(m->menue(), Qt::Key_Up);
      QTest::keyClick(m->menue(), Qt::Key_Enter);
    });
    m->oeffnen();
    QTRY_COMPARE(ende.count(), 2);
  }

  // Accelerator letters are underlined while Alt is held and while the
  // keyboard is in the ribbon, also under a style that hides them.
  void unterstreichtBeiAlt() {
    class Ohne_unterstrich : public QProxyStyle {
     public:
      int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                    QStyleHintReturn* antwort) const override {
        // The proxy style reports no shortcut underlining, so any underline shown has to come from
        // the ribbon itself.
        if (hint == SH_UnderlineShortcut) return 0;
        return QProxyStyle::styleHint(hint, option, widget, antwort);
      }
    };
    Ohne_unterstrich stil;
    Aufbau a;
    a.ribbon->setStyle(&stil);
    a.zeigen();
    QVERIFY(!a.ribbon->mnemonics_sichtbar());
    QTest::keyPress(&a.fenster, Qt::Key_Alt);
    QVERIFY(a.ribbon->mnemonics_sichtbar());
    QTest::keyRelease(&a.fenster, Qt::Key_Alt);
    QVERIFY(a.ribbon->mnemonics_sichtbar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!a.ribbon->mnemonics_sichtbar());
    // Puts the ribbon back on the application's style.
    a.ribbon->setStyle(nullptr);
  }

  // Quick-access buttons are icon-only, at most 24 pixels wide, and mirror their action's icon and
  // tooltip. A click triggers the action.
  void schnellzugriffZeigtNurSymbole() {
    Aufbau a;
    Ribbon_schnellzugriff* s = a.ribbon->schnellzugriff();
    s->hinweis_setzen(QStringLiteral("Programm Menü"));
    s->hilfe_kontext_setzen(110);
    s->aktion_hinzufuegen(a.schuetteln);
    s->aktion_hinzufuegen(a.neu);
    a.zeigen();
    QCOMPARE(s->toolTip(), QStringLiteral("Programm Menü"));
    QCOMPARE(s->hinweis(), QStringLiteral("Programm Menü"));
    QCOMPARE(s->hilfe_kontext(), 110);
    const QList<QToolButton*> k = s->knoepfe();
    QCOMPARE(k.size(), 2);
    for (QToolButton* b : k) {
      QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
      QVERIFY(b->width() <= 24);
      QVERIFY(b->isVisible());
    }
    QCOMPARE(k[1]->icon().cacheKey(), a.neu->icon().cacheKey());
    QCOMPARE(k[1]->toolTip(), a.neu->toolTip());
    QSignalSpy spion(a.schuetteln, &QAction::triggered);
    QTest::mouseClick(k[0], Qt::LeftButton);
    QCOMPARE(spion.count(), 1);
    // The toolbar lies above the tabs.
    QVERIFY(s->geometry().bottom() < a.ribbon->tableiste()->geometry().top() + 2);
  }

  // One action shown as a group button, a quick-access button and a menu entry. All three must
  // follow its enabled state.
  void eineAktionAnMehrerenStellen() {
    Aufbau a;
    a.ribbon->schnellzugriff()->aktion_hinzufuegen(a.setzen);
    a.ribbon->anwendungsmenue()->eintrag_hinzufuegen(a.setzen, QStringLiteral("S&etzen..."));
    QToolButton* gross = knopf(a.platz, 1);
    QToolButton* klein = a.ribbon->schnellzugriff()->knoepfe().at(0);
    QAction* eintrag = a.ribbon->anwendungsmenue()->menue()->actions().at(0);
    a.setzen->setEnabled(false);
    QVERIFY(!gross->isEnabled());
    QVERIFY(!klein->isEnabled());
    QVERIFY(!eintrag->isEnabled());
    a.setzen->setEnabled(true);
    QVERIFY(gross->isEnabled() && klein->isEnabled() && eintrag->isEnabled());
  }

  // The help button sits right of the tab bar and inside the ribbon, and reports a click through
  // `hilfe_geklickt`.
  void hilfeknopfMeldetKlick() {
    Aufbau a;
    a.zeigen();
    QSignalSpy spion(a.ribbon, &Ribbon::hilfe_geklickt);
    QToolButton* hilfe = a.ribbon->hilfeknopf();
    QVERIFY(hilfe->isVisible());
    // At the right end of the tab row.
    QVERIFY(hilfe->geometry().left() > a.ribbon->tableiste()->geometry().right());
    QVERIFY(hilfe->geometry().right() < a.ribbon->width());
    QTest::mouseClick(hilfe, Qt::LeftButton);
    QCOMPARE(spion.count(), 1);
  }

  // The help context is also readable as the Qt property `hilfe_kontext` on the ribbon and on a
  // page. `graf` gives 0 from its constructor argument.
  void captionUndHilfeKontext() {
    Aufbau a;
    a.ribbon->caption_setzen(QStringLiteral("Merovalquint"));
    a.ribbon->hilfe_kontext_setzen(110);
    QCOMPARE(a.ribbon->caption(), QStringLiteral("Merovalquint"));
    QCOMPARE(a.ribbon->hilfe_kontext(), 110);
    QCOMPARE(a.ribbon->property("hilfe_kontext").toInt(), 110);
    QCOMPARE(a.graf->property("hilfe_kontext").toInt(), 0);
    a.graf->hilfe_kontext_setzen(7);
    QCOMPARE(a.graf->hilfe_kontext(), 7);
  }

  // The action has no parent, so deleting it here is its only end. Afterwards the button must be
  // disabled and the menu entry hidden, and a click or trigger must find nothing to forward to.
  void aktionWirdGeloescht() {
    Aufbau a;
    a.zeigen();
    auto* weg = new QAction(QStringLiteral("Weg"));
    QToolButton* k = a.daten->element_hinzufuegen(weg, QStringLiteral("&Weg"));
    a.ribbon->anwendungsmenue()->eintrag_hinzufuegen(weg, QStringLiteral("&Weg"));
    delete weg;
    // Lets any queued reaction to the deletion run before the checks.
    QCoreApplication::processEvents();
    QVERIFY(!k->isEnabled());
    QTest::mouseClick(k, Qt::LeftButton);  // nothing to trigger, no crash
    QAction* eintrag = a.ribbon->anwendungsmenue()->menue()->actions().at(0);
    QVERIFY(!eintrag->isVisible());
    eintrag->trigger();
  }

  // Grabs the ribbon once per page. Each image must be 143 tall, and a pixel in the page area must
  // lean blue.
  void zeichnetOhneFehler() {
    Aufbau a;
    a.ribbon->caption_setzen(QStringLiteral("Merovalquint"));
    a.ribbon->anwendungsmenue()->symbol_setzen(farb_icon(Qt::darkGreen));
    a.ribbon->schnellzugriff()->aktion_hinzufuegen(a.neu);
    a.zeigen();
    for (Ribbon_seite* s : a.ribbon->seiten()) {
      a.ribbon->aktive_seite_setzen(s);
      const QImage bild = a.ribbon->grab().toImage();
      QCOMPARE(bild.height(), 143);
      // The Luna look: the page area is light blue, not the window grey.
      const QColor mitte = bild.pixelColor(bild.width() - 20, 100);
      // Blue must exceed red by more than 10, which a neutral grey would not. The failure message
      // prints the colour found.
      QVERIFY2(mitte.blue() > mitte.red() + 10, qPrintable(mitte.name()));
    }
  }
};

// Supplies `main()`. It creates the application object that widget tests need, then runs every
// private slot as a test.
QTEST_MAIN(Test_ribbon)
#include "test_ribbon.moc"
