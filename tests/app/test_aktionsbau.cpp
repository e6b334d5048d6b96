// The builder that makes the main window's commands from the subsystems'
// tables, on a small ribbon of its own: what each row's fields make of the
// action, where it is placed, the menu's sections, the radio choices, the
// handlers under the exception hook, and the action list's order.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <array>
#include <memory>
#include <stdexcept>

#include "Aktionsbau.h"
#include "Anwendung.h"
#include "Ribbon.h"
#include "Ribbon_intern.h"

using namespace merovalquint;
using plattform::Aktion;
using plattform::Freigabe;
using plattform::Knopf;

namespace {

// What the handlers of the test's tables are given.
struct Zaehler {
  int aufrufe = 0;
};
struct Anderes_fenster {
  QString zuletzt;
};

void zaehlen(Zaehler& z) { ++z.aufrufe; }
void werfen(Zaehler&) { throw std::runtime_error("kaputt"); }
void merken_y1(Anderes_fenster& f) { f.zuletzt = QStringLiteral("y1"); }
void merken_y2(Anderes_fenster& f) { f.zuletzt = QStringLiteral("y2"); }

constexpr std::array<Aktion<Zaehler>, 5> tabelle_x{{
    {{.name = "x1",
      .kategorie = "Eins",
      .caption = "X eins",
      .hinweis = "Nur kurz",
      .bild = 2,
      .hilfe_kontext = 17,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "g_a",
      .ribbon_text = "X &eins",
      .menue_text = "X&1",
      .schnellzugriff = true},
     &zaehlen},
    {{.name = "x2",
      .kategorie = "Eins",
      .caption = "X zwei",
      .hinweis = "Kurz|Lang",
      .bild = 0,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "g_b",
      .ribbon_text = "&Zwei",
      .knopf = Knopf::radio},
     &zaehlen},
    {{.name = "x3",
      .kategorie = "Eins",
      .caption = "X drei",
      .hinweis = "",
      .bild = 1,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::mit_projekt,
      .ribbon_gruppe = "g_b",
      .knopf = Knopf::radio},
     &zaehlen},
    {{.name = "x4",
      .kategorie = "Eins",
      .caption = "Ende",
      .hinweis = "Beenden|Das Programm beenden",
      .bild = 1,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::nie,
      .menue_text = "E&nde",
      .menue_fuss = true},
     &zaehlen},
    {{.name = "x5",
      .kategorie = "Eins",
      .caption = "Fehler",
      .hinweis = "",
      .bild = 0,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::immer},
     &werfen},
}};

constexpr std::array<Aktion<Anderes_fenster>, 2> tabelle_y{{
    {{.name = "y1",
      .kategorie = "Zwei",
      .caption = "Y eins",
      .hinweis = "",
      .bild = 0,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "g_a",
      .menue_text = "Y&1",
      .schnellzugriff = true},
     &merken_y1},
    {{.name = "y2",
      .kategorie = "Zwei",
      .caption = "Y zwei",
      .hinweis = "",
      .bild = 0,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::immer,
      .menue_text = "Y&2"},
     &merken_y2},
}};

// A table without menu entries, and one after it with one.
constexpr std::array<Aktion<Zaehler>, 1> tabelle_ohne_menue{{
    {{.name = "o1",
      .kategorie = "Drei",
      .caption = "O",
      .hinweis = "",
      .bild = 0,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::immer,
      .ribbon_gruppe = "g_b"},
     &zaehlen},
}};
constexpr std::array<Aktion<Zaehler>, 1> tabelle_z{{
    {{.name = "z1",
      .kategorie = "Vier",
      .caption = "Z",
      .hinweis = "",
      .bild = 0,
      .hilfe_kontext = 0,
      .freigabe = Freigabe::immer,
      .menue_text = "&Z"},
     &zaehlen},
}};

QIcon farbe(Qt::GlobalColor c) {
  QPixmap bild(16, 16);
  bild.fill(c);
  return QIcon(bild);
}

// A window with a ribbon of one page and the groups g_a and g_b, and the
// builder over it.
struct Aufbau {
  QWidget fenster;
  QObject* liste = new QObject(&fenster);
  std::vector<QIcon> bilder{farbe(Qt::red), farbe(Qt::green), farbe(Qt::blue)};
  plattform::Ribbon* ribbon = new plattform::Ribbon(&fenster);
  plattform::Ribbon_gruppe* g_a = nullptr;
  plattform::Ribbon_gruppe* g_b = nullptr;
  Aktionsbau bau{*liste, fenster, bilder, *ribbon};
  Zaehler zaehler;
  Anderes_fenster anderes;

  Aufbau() {
    auto* seite = ribbon->seite_hinzufuegen(QStringLiteral("Seite"), QStringLiteral("s"),
                                            QStringLiteral("Seite"), 0);
    g_a = seite->gruppe_hinzufuegen(QStringLiteral("g_a"), QStringLiteral("A"));
    g_b = seite->gruppe_hinzufuegen(QStringLiteral("g_b"), QStringLiteral("B"));
  }

  void alle_tabellen() {
    bau.tabelle(std::span(tabelle_x), zaehler);
    bau.tabelle(std::span(tabelle_y), anderes);
    bau.tabelle(std::span(tabelle_ohne_menue), zaehler);
    bau.tabelle(std::span(tabelle_z), zaehler);
  }
};

QAction* aktion_von(QToolButton* knopf) {
  auto* element = qobject_cast<plattform::Ribbon_element*>(knopf);
  return element ? element->aktion() : nullptr;
}

QStringList namen(const QList<QAction*>& aktionen) {
  QStringList liste;
  for (const QAction* a : aktionen) liste << a->objectName();
  return liste;
}

}  // namespace

class Test_aktionsbau : public QObject {
  Q_OBJECT

 private slots:
  void zeileMachtAktion_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("kontext");
    QTest::addColumn<bool>("an");
    QTest::newRow("Hinweis ohne Strich") << "x1"
                                         << "X eins"
                                         << "Nur kurz"
                                         << "Nur kurz" << 2 << 17 << true;
    QTest::newRow("kurz|lang, mit Projekt") << "x2"
                                            << "X zwei"
                                            << "Kurz"
                                            << "Lang" << 0 << 0 << false;
    QTest::newRow("nie frei") << "x4"
                              << "Ende"
                              << "Beenden"
                              << "Das Programm beenden" << 1 << 0 << false;
  }
  void zeileMachtAktion() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QFETCH(QString, lang);
    QFETCH(int, bild);
    QFETCH(int, kontext);
    QFETCH(bool, an);
    Aufbau a;
    a.alle_tabellen();
    QAction* aktion = a.bau.aktion(name.toLatin1().constData());
    QCOMPARE(aktion->objectName(), name);
    QCOMPARE(aktion->parent(), a.liste);
    QCOMPARE(aktion->text(), text);
    QCOMPARE(aktion->property("kategorie").toString(), QStringLiteral("Eins"));
    QCOMPARE(aktion->toolTip(), tooltip);
    QCOMPARE(aktion->property("langer_hinweis").toString(), lang);
    QCOMPARE(aktion->property("bild_index").toInt(), bild);
    QCOMPARE(aktion->icon().cacheKey(), a.bilder.at(static_cast<std::size_t>(bild)).cacheKey());
    QCOMPARE(aktion->property("hilfe_kontext").toInt(), kontext);
    QCOMPARE(aktion->isEnabled(), an);
  }

  void nurMitProjektFreizugeben() {
    Aufbau a;
    a.alle_tabellen();
    QCOMPARE(namen(QList<QAction*>(a.bau.mit_projekt().begin(), a.bau.mit_projekt().end())),
             (QStringList{"x2", "x3"}));
  }

  // Items in row order, table after table, with the row's caption or the
  // action's own text; the quick access bar likewise.
  void ribbonUndSchnellzugriff() {
    Aufbau a;
    a.alle_tabellen();
    const auto pruefen = [](plattform::Ribbon_gruppe* gruppe, const QStringList& erwartet,
                            const QStringList& texte) {
      QStringList gefunden;
      QStringList gezeigt;
      for (QToolButton* k : gruppe->elemente()) {
        gefunden << (aktion_von(k) ? aktion_von(k)->objectName() : QStringLiteral("?"));
        gezeigt << k->text();
      }
      QCOMPARE(gefunden, erwartet);
      QCOMPARE(gezeigt, texte);
    };
    pruefen(a.g_a, {"x1", "y1"}, {"X &eins", "Y eins"});
    pruefen(a.g_b, {"x2", "x3", "o1"}, {"&Zwei", "X drei", "O"});
    QStringList schnell;
    for (QToolButton* k : a.ribbon->schnellzugriff()->knoepfe())
      schnell << aktion_von(k)->objectName();
    QCOMPARE(schnell, (QStringList{"x1", "y1"}));
  }

  // Each table's entries are one section; a table without entries makes
  // none; the foot option takes the short hint.
  void menueAbschnitte() {
    Aufbau a;
    a.alle_tabellen();
    auto* menue = a.ribbon->anwendungsmenue();
    QStringList eintraege;
    for (QAction* e : menue->menue()->actions()) {
      if (e->isSeparator()) {
        eintraege << QStringLiteral("---");
      } else if (QAction* quelle = menue->quellaktion(e)) {
        eintraege << quelle->objectName() + ' ' + e->text();
      }
    }
    QCOMPARE(eintraege, (QStringList{"x1 X&1", "---", "y1 Y&1", "y2 Y&2", "---", "z1 &Z"}));
    QToolButton* option = menue->option_knopf();
    QVERIFY(option);
    QCOMPARE(option->text(), QStringLiteral("E&nde"));
    QCOMPARE(option->toolTip(), QStringLiteral("Beenden"));
    QCOMPARE(aktion_von(option), a.bau.aktion("x4"));
  }

  // The radio rows of a group exclude each other, and the first starts
  // chosen.
  void radioGruppe() {
    Aufbau a;
    a.alle_tabellen();
    QAction* x2 = a.bau.aktion("x2");
    QAction* x3 = a.bau.aktion("x3");
    QVERIFY(x2->isCheckable() && x3->isCheckable());
    QVERIFY(!a.bau.aktion("x1")->isCheckable());
    QVERIFY(x2->isChecked());
    QVERIFY(!x3->isChecked());
    QVERIFY(x2->actionGroup() && x2->actionGroup() == x3->actionGroup());
    QVERIFY(x2->actionGroup()->isExclusive());
    x3->setEnabled(true);
    x3->trigger();
    QVERIFY(x3->isChecked());
    QVERIFY(!x2->isChecked());
  }

  // Each handler gets its table's window, runs in the window's context and
  // reports what it throws through the exception hook.
  void handler() {
    Aufbau a;
    a.alle_tabellen();
    a.bau.aktion("x1")->trigger();
    QCOMPARE(a.zaehler.aufrufe, 1);
    a.bau.aktion("y2")->trigger();
    QCOMPARE(a.anderes.zuletzt, QStringLiteral("y2"));

    QString gemeldet;
    plattform::Anwendung::instanz()->ausnahme_hook_setzen(
        [&gemeldet](const std::exception& e) { gemeldet = QString::fromUtf8(e.what()); });
    a.bau.aktion("x5")->trigger();
    plattform::Anwendung::instanz()->ausnahme_hook_setzen(nullptr);
    QCOMPARE(gemeldet, QStringLiteral("kaputt"));

    QObject::disconnect(a.bau.aktion("x1"), &QAction::triggered, &a.fenster, nullptr);
    a.bau.aktion("x1")->trigger();
    QCOMPARE(a.zaehler.aufrufe, 1);
  }

  // The named actions come first in the given order, then the others as
  // they were made; the window holds them in the same order.
  void abschliessen() {
    Aufbau a;
    a.alle_tabellen();
    const std::array<const char*, 2> zuerst{"y2", "x3"};
    a.bau.abschliessen(zuerst);
    QStringList kinder;
    for (QObject* k : a.liste->children())
      if (auto* aktion = qobject_cast<QAction*>(k)) kinder << aktion->objectName();
    const QStringList erwartet{"y2", "x3", "x1", "x2", "x4", "x5", "y1", "o1", "z1"};
    QCOMPARE(kinder, erwartet);
    QCOMPARE(namen(a.fenster.actions()), erwartet);
  }

  void fehlerImAufbau() {
    Aufbau a;
    a.alle_tabellen();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, a.bau.aktion("nicht_da"));
    // The same name twice.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, a.bau.tabelle(std::span(tabelle_z), a.zaehler));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, a.bau.abschliessen(std::array{"nicht_da"}));

    Aufbau ohne_gruppe;
    ohne_gruppe.g_b->setObjectName(QStringLiteral("g_c"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             ohne_gruppe.bau.tabelle(std::span(tabelle_x), ohne_gruppe.zaehler));
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  Test_aktionsbau tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_aktionsbau.moc"
