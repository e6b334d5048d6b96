// The placement commands in the real window: their course, their status
// texts, the order of their warnings, the page they write and show, and
// what they refuse to compute.
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Anwendung.h"
#include "Boxen.h"
#include "Browsertext.h"
#include "Erstes_ereignis.h"
#include "Fest.h"
#include "Kommandozeile.h"
#include "Mitte_klasse.h"
#include "Modal.h"
#include "Param_schutel_dlg.h"
#include "Schutel_klasse.h"
#include "Signale.h"
#include "Sitz_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Speicherstoerung.h"
#include "Spin_edit.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"
#include "Thread_zeit.h"
#include "Webbrowser.h"

using namespace merovalquint;
using test::Fest;
using test::Gast;
using test::Modal;

namespace {

const std::vector<Gast> fuenf = {{"Berger", "Anna", 36},
                                 {"Sommer", "Paul", 15},
                                 {"Krause", "Lena", 23},
                                 {"Vogel", "Jonas", 30},
                                 {"Roth", "Mia", 19}};
const Startmatrix fuenf_matrix = {
    {3, 2, 4, 1}, {4, 2, 3, 0}, {4, 3, 1, 0}, {0, 2, 4, 1}, {1, 2, 3, 0}};

Personendaten daten_von(const std::vector<Gast>& gaeste) {
  Personendaten d;
  std::int32_t nummer = 100;
  for (const Gast& g : gaeste) {
    d.nummern.push_back(nummer++);
    d.punkte.push_back(g.punkte);
  }
  return d;
}

// Answers every message box and every dialog while it lives and notes
// them in order; a dialog is cancelled unless the test answers it.
struct Sammler : test::Boxen {
  Sammler() {
    dialog = [](QDialog* d) { d->reject(); };
  }
};

// Ends every search after a fixed number of candidates.
struct Kurze_suche {
  static inline int kandidaten = 0;
  static inline int grenze = 0;
  static inline std::function<void()> waehrenddessen;
  static std::int64_t uhr() {
    if (++kandidaten == 3 && waehrenddessen) waehrenddessen();
    return kandidaten > grenze ? 4'000'000'000 : 0;
  }
  explicit Kurze_suche(int n) {
    kandidaten = 0;
    grenze = n;
    Schutel::uhr_setzen(&uhr);
  }
  ~Kurze_suche() {
    Schutel::uhr_setzen(nullptr);
    waehrenddessen = nullptr;
  }
};

// A search whose clock stops after `grenze` reads and tells each read, by
// its number, to `bei_jedem`; between two reads lies one candidate with
// its pass of the event loop.
struct Gezaehlte_suche {
  static inline int gelesen = 0;
  static inline int grenze = 0;
  static inline std::function<void(int)> bei_jedem;
  static std::int64_t uhr() {
    ++gelesen;
    if (bei_jedem) bei_jedem(gelesen);
    return gelesen > grenze ? 4'000'000'000 : 0;
  }
  explicit Gezaehlte_suche(int n) {
    gelesen = 0;
    grenze = n;
    Schutel::uhr_setzen(&uhr);
  }
  ~Gezaehlte_suche() {
    Schutel::uhr_setzen(nullptr);
    bei_jedem = nullptr;
  }
  Gezaehlte_suche(const Gezaehlte_suche&) = delete;
  Gezaehlte_suche& operator=(const Gezaehlte_suche&) = delete;
};

using test::Erstes_ereignis;

using Async = QWindowSystemInterface::AsynchronousDelivery;

}  // namespace

class Test_befehle : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> konfig;
  std::unique_ptr<Fest> fest;
  std::unique_ptr<Tmain_stuhl> f;

  void ok_mit_person(QDialog* d, int person) {
    if (auto* s = qobject_cast<Tdlg_sitz_opt*>(d)) s->cmb_person->setCurrentIndex(person);
    if (auto* p = qobject_cast<Tdlg_param_schutel*>(d)) p->cmb_person->setCurrentIndex(person);
    d->accept();
  }

 private slots:
  void init() {
    konfig = std::make_unique<QTemporaryDir>();  // each test starts as on a first run
    qputenv("XDG_CONFIG_HOME", konfig->path().toUtf8());
    fest = std::make_unique<Fest>();
    fest->personen_schreiben(fuenf);
    fest->matrix_schreiben(fuenf_matrix);
    f = std::make_unique<Tmain_stuhl>();
    f->projekt_setzen(fest->projekt());
    f->show();
  }
  void cleanup() {
    f.reset();
    fest.reset();
  }

  void setzenMitOk() {
    Sammler s;
    int hilfe = 0;
    bool ohne_paar = false;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<Tdlg_sitz_opt*>(d);
      hilfe = dlg->property("hilfe_kontext").toInt();
      ohne_paar = dlg->ckb_start->isHidden() && dlg->cmb_person->count() == 5 &&
                  dlg->cmb_person->currentIndex() == 0 &&
                  dlg->cmb_person->itemText(2) == QStringLiteral("Krause Lena");
      d->accept();
    };
    f->tab_merovalquint->setCurrentIndex(1);
    f->act_Sitz->trigger();
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QCOMPARE(hilfe, 105);
    QVERIFY(ohne_paar);
    QCOMPARE(f->resultat, Sitz::setzen(fuenf_matrix, 0, daten_von(fuenf)));
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Resultat"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(f->tab_merovalquint->currentIndex(), 1);  // the sheet is not switched
    const QByteArray seite = test::datei_inhalt(fest->seite());
    QVERIFY(seite.contains("<title>Hochzeit</title>\r\n"));
    QCOMPARE(f->wbb_Tisch->adresse(), QUrl::fromLocalFile(fest->seite()));
  }

  // The browser's engine starts once the window is up, not at the first
  // result page, which would otherwise wait for it.
  void browserStartetMitDemFenster() {
    QTRY_VERIFY(f->wbb_Tisch->ansicht() != nullptr);
    QVERIFY(f->wbb_Tisch->adresse().isEmpty());
  }

  void platzierenPaarMitDerselbenPersonErstWarnung() {
    Sammler s;
    QString warnung;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<Tdlg_sitz_opt*>(d);
      dlg->ckb_start->setChecked(true);
      // The collector is busy here: a watcher of its own answers the box.
      auto box = std::make_shared<test::Gelesene_box>();
      Modal::box_beantworten(box);
      dlg->btn_ok->click();  // both lists on the first person: refused
      warnung = box->text;
      dlg->cmb_person_duo->setCurrentIndex(3);
      dlg->btn_ok->click();
    };
    f->act_mitte->trigger();
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QCOMPARE(warnung, QStringLiteral("Es wurde zweimal dieselbe Person gewählt"));
    QCOMPARE(f->resultat, Mitte::platzieren_duo(fuenf_matrix, 0, 3, daten_von(fuenf)));
    QVERIFY(test::datei_inhalt(fest->seite()).contains("<title>Hochzeit.pro</title>"));
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Resultat"));
  }

  // A second person typed that names nobody: the dialog warns and stays
  // open, the command computes only once a person is chosen.
  void platzierenPaarOhneZweitePersonErstWarnung() {
    Sammler s;
    QString warnung;
    bool offen = false;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<Tdlg_sitz_opt*>(d);
      dlg->ckb_start->setChecked(true);
      dlg->cmb_person_duo->lineEdit()->setText(QStringLiteral("Niemand"));
      auto box = std::make_shared<test::Gelesene_box>();
      Modal::box_beantworten(box);
      dlg->btn_ok->click();
      warnung = box->text;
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

  // Started with a relative project path from the festivity's folder or
  // beside it: the persons are found, the page lies beside the project and
  // the browser is sent to its whole path.
  void relativerProjektpfadDerKommandozeile_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("ordner");
    QTest::newRow("Name") << "Hochzeit.pro"
                          << ".";
    QTest::newRow("mit ./") << "./Hochzeit.pro"
                            << ".";
    QTest::newRow("mit ../") << "../Hochzeit.pro"
                             << "Unterordner";
  }
  void relativerProjektpfadDerKommandozeile() {
    QFETCH(QString, argument);
    QFETCH(QString, ordner);
    const QDir fest_ordner = QFileInfo(fest->projekt()).dir();
    QVERIFY(fest_ordner.mkpath(ordner));
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fest_ordner.filePath(ordner)));
    f->projekt_setzen(projekt_aus_argumenten({"merovalquint", argument}));
    QDir::setCurrent(vorher);
    Sammler s;
    s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
    f->act_Sitz->trigger();
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QCOMPARE(f->resultat, Sitz::setzen(fuenf_matrix, 0, daten_von(fuenf)));
    QVERIFY(test::datei_inhalt(fest->seite()).contains("<title>Hochzeit</title>"));
    QCOMPARE(f->wbb_Tisch->adresse(), QUrl::fromLocalFile(QFileInfo(fest->seite()).filePath()));
  }

  // A festivity whose name holds an umlaut has the same side files, page
  // title and status text in every locale.
  void umlautImNamenInJederLocale_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
  }
  void umlautImNamenInJederLocale() {
    QFETCH(QByteArray, locale);
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    QVERIFY(std::setlocale(LC_ALL, locale.constData()));
    Fest mueller(QStringLiteral("Gartenfest Müller"));
    mueller.personen_schreiben(fuenf);
    mueller.matrix_schreiben(fuenf_matrix);
    f->projekt_setzen(mueller.projekt());
    f->projekt_anzeigen();
    Sammler s;
    s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
    f->act_Sitz->trigger();
    std::setlocale(LC_ALL, vorher.c_str());
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QVERIFY(mueller.seite().endsWith(QStringLiteral("/Gartenfest Müller_resultat.html")));
    QVERIFY(
        test::datei_inhalt(mueller.seite()).contains("<title>Gartenfest M\xC3\xBCller</title>"));
    QCOMPARE(f->stab_stuhl->panel_text(3), "XML " + mueller.projekt());
  }

  void abbrechenAendertNichts_data() {
    QTest::addColumn<QString>("aktion");
    QTest::newRow("Setzen") << "act_Sitz";
    QTest::newRow("Platzieren") << "act_mitte";
    QTest::newRow("Schütteln") << "act_schutel";
  }
  void abbrechenAendertNichts() {
    QFETCH(QString, aktion);
    f->resultat = Sitz::setzen(fuenf_matrix, 1, daten_von(fuenf));
    const auto vorher = f->resultat;
    f->stab_stuhl->panel_setzen(0, QStringLiteral("7"));
    Sammler s;
    f->findChild<QAction*>(aktion)->trigger();
    QCOMPARE(s.texte().size(), 1);
    QCOMPARE(f->resultat, vorher);
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Start"));
    QCOMPARE(f->stab_stuhl->panel_text(0), QStringLiteral("7"));
    QVERIFY(!QFile::exists(fest->seite()));
  }

  // The readers warn in the order the command calls them; then the
  // command says what to do instead of opening its dialog.
  void warnungenInDerReihenfolgeDerBefehle_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("personen");
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<QStringList>("erwartet");
    const QString ermittelt = "Personendaten konnten nicht ermittelt werden.";
    const QString gelesen = "Personendaten konnten nicht gelesen werden.";
    const QString matrix = "Startmatix konnte nicht gelesen werden.";
    const QString keine =
        "Zum Fest gibt es keine Personen. Bitte erfassen Sie die Gäste zuerst "
        "mit \"Personenliste...\".";
    const QString leer =
        "Die Startmatrix passt nicht zu den Personen des Festes (Die Startmatrix "
        "ist leer). Bitte führen Sie zuerst \"Startmatix\" aus.";
    QTest::newRow("Setzen, beide fehlen")
        << "act_Sitz" << false << false << QStringList{ermittelt, matrix, gelesen, keine};
    QTest::newRow("Platzieren, beide fehlen")
        << "act_mitte" << false << false << QStringList{matrix, ermittelt, gelesen, keine};
    QTest::newRow("Schütteln, beide fehlen")
        << "act_schutel" << false << false << QStringList{ermittelt, matrix, gelesen, keine};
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
    if (!personen) QFile::remove(fest->basis() + "_person.xml");
    if (!matrix) QFile::remove(fest->basis() + "_matrix.xml");
    Sammler s;
    f->findChild<QAction*>(aktion)->trigger();
    QCOMPARE(s.texte(), erwartet);
    QVERIFY(f->resultat.empty());
  }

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
    if (fall == 0) fest->matrix_schreiben({{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}});
    if (fall == 1) fest->personen_schreiben({fuenf[0]});
    if (fall == 2) {
      auto geaendert = fuenf;
      geaendert[3].punkte = 40;
      fest->personen_schreiben(geaendert);
    }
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
    QTemporaryDir ordner;
    for (const char* name : {"Sommerfest.pro", "Sommerfest_person.xml"}) {
      QVERIFY(QFile::copy(QStringLiteral(MEROVALQUINT_BEISPIEL "/") + name, ordner.filePath(name)));
    }
    const QString basis = ordner.filePath("Sommerfest");
    f->projekt_setzen(basis + ".pro");
    f->act_matix->trigger();
    const QString personen = basis + "_person.xml";
    QByteArray inhalt = test::datei_inhalt(personen);
    QVERIFY(inhalt.contains("<punkte>42</punkte>"));
    inhalt.replace("<punkte>42</punkte>", "<punkte>20</punkte>");
    QFile datei(personen);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
    datei.close();

    Sammler s;
    s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
    f->act_Sitz->trigger();
    QCOMPARE(s.texte().size(), 1);
    QVERIFY2(
        s.texte()[0].startsWith("Die Startmatrix passt nicht zu den Personen des Festes (Zeile "),
        qPrintable(s.texte()[0]));
    QVERIFY(s.texte()[0].endsWith(
        " der Startmatrix ist nicht nach den Punkten der Personen geordnet). Bitte führen Sie "
        "zuerst \"Startmatix\" aus."));
    QVERIFY(f->resultat.empty());
    QVERIFY(!QFile::exists(basis + "_resultat.html"));

    f->act_matix->trigger();
    f->act_Sitz->trigger();
    QCOMPARE(s.texte().size(), 2);
    QCOMPARE(s.texte()[1], QStringLiteral("<Startoptionen>"));
    QCOMPARE(f->resultat.size(), 2u);
  }

  void schuettelnBeginntBeimZweitenResultat() {
    Sammler s;
    s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
    f->act_Sitz->trigger();
    const Sitzordnung zweite = f->resultat[1];

    Kurze_suche kurz(20);
    s.dialog = [](QDialog* d) {
      auto* p = qobject_cast<Tdlg_param_schutel*>(d);
      p->spe_resultat->setValue(3);
      d->accept();
    };
    f->act_schutel->trigger();
    QCOMPARE(f->resultat.size(), 4u);
    // With few candidates the start order, scored as it came, is still kept.
    QVERIFY(std::find(f->resultat.begin(), f->resultat.end(), zweite) != f->resultat.end() ||
            f->resultat.back().back() <= zweite.back());
    QCOMPARE(f->stab_stuhl->panel_text(0), QStringLiteral("60"));
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Resultat"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(test::datei_inhalt(fest->seite()).count("</br></br>"), 4);
  }

  void resultatEinesGeaendertenFestesWirdNichtGeschuettelt() {
    f->resultat = {{0, 1, 2, 5}, {2, 1, 0, 5}};  // three persons, these are five
    Sammler s;
    f->act_schutel->trigger();
    QCOMPARE(s.texte(),
             QStringList{"Das letzte Resultat passt nicht zu den Personen des Festes. Bitte "
                         "führen Sie zuerst \"Setzen...\" oder \"Platzieren...\" aus."});
    QCOMPARE(f->resultat.size(), 2u);
  }

  // During a search its own command waits; started all the same, it is
  // refused.
  void zweitesSchuettelnWaehrendDerSucheWirdAbgewiesen() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    Kurze_suche kurz(200);
    bool gesperrt = false;
    Kurze_suche::waehrenddessen = [&] {
      gesperrt = !f->act_schutel->isEnabled();
      f->act_schutel->trigger();
      f->act_schutelExecute(nullptr);
    };
    f->act_schutel->trigger();
    QVERIFY(gesperrt);
    QCOMPARE(s.texte(), (QStringList{"<Parameter zum Schüteln>",
                                     "Es wird bereits geschüttelt. Bitte warten "
                                     "Sie, bis die laufende Suche beendet ist."}));
    QCOMPARE(f->resultat.size(), 2u);
    QVERIFY(f->act_schutel->isEnabled());
  }

  // "Neues Fest" and "Fest öffnen" started during a search do nothing: the
  // search ends on the festivity it began with, its seat orders become
  // `resultat` and its page is that festivity's. Nor can another placement
  // command replace the seat orders meanwhile.
  void festWechselnWaehrendDerSucheGehtNicht() {
    Fest zweites(QStringLiteral("Taufe"));
    zweites.personen_schreiben({fuenf[0], fuenf[1], fuenf[2]});
    zweites.matrix_schreiben({{2, 1}, {2, 0}, {0, 1}});
    const QString projektanzeige = f->stab_stuhl->panel_text(3);
    Sammler s;
    s.dialog = [&](QDialog* d) {
      if (auto* datei = qobject_cast<QFileDialog*>(d)) {
        test::eintippen_und_bestaetigen(datei, zweites.projekt());
      } else {
        d->accept();
      }
    };
    Kurze_suche kurz(200);
    QStringList frei_waehrenddessen;
    Kurze_suche::waehrenddessen = [&] {
      for (QAction* a : f->act_stuhl->findChildren<QAction*>()) {
        if (a->isEnabled()) frei_waehrenddessen << a->objectName();
      }
      for (QAction* a : {f->act_open, f->act_Sitz, f->act_mitte}) a->trigger();
    };
    f->act_schutel->trigger();

    QCOMPARE(s.texte(), QStringList{"<Parameter zum Schüteln>"});
    for (const char* name : {"act_new", "act_open", "act_Sitz", "act_mitte", "act_schutel"}) {
      QVERIFY2(!frei_waehrenddessen.contains(name), name);
      QVERIFY2(f->findChild<QAction*>(name)->isEnabled(), name);
    }
    QVERIFY(frei_waehrenddessen.contains("act_matix"));
    QCOMPARE(f->projekt_datei, fest->projekt());
    QCOMPARE(f->stab_stuhl->panel_text(3), projektanzeige);
    QCOMPARE(f->resultat.size(), 2u);
    QCOMPARE(f->resultat[0].size(), 6u);  // five guests and the score
    QVERIFY(test::datei_inhalt(fest->seite()).contains("<title>Hochzeit</title>"));
    QVERIFY(!QFile::exists(zweites.seite()));
    QCOMPARE(f->wbb_Tisch->adresse(), QUrl::fromLocalFile(fest->seite()));
  }

  void schliessenWaehrendDerSucheEndetSieLeise() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    Kurze_suche kurz(1'000'000'000);
    Kurze_suche::waehrenddessen = [this] {
      QTimer::singleShot(0, f.get(), [this] { f->close(); });
    };
    f->act_schutel->trigger();
    QVERIFY(!f->isVisible());
    QCOMPARE(s.texte(), QStringList{"<Parameter zum Schüteln>"});
    QVERIFY(f->resultat.empty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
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
    const QPoint in_der_statusleiste = f->stab_stuhl->mapTo(f.get(), QPoint(3, 3));
    const std::map<QString, QEvent::Type> arten = {{"Taste", QEvent::KeyPress},
                                                   {"Mausklick", QEvent::MouseButtonPress},
                                                   {"Freilegen", QEvent::Expose},
                                                   {"Zeitgeber", QEvent::Timer}};
    Erstes_ereignis erstes(arten.count(quelle) ? arten.at(quelle) : QEvent::None);
    QTimer zeitgeber;
    zeitgeber.setSingleShot(true);
    zeitgeber.setTimerType(Qt::PreciseTimer);
    bool zeitgeber_gelaufen = false;
    connect(&zeitgeber, &QTimer::timeout, [&] { zeitgeber_gelaufen = true; });

    std::optional<bool> beim_naechsten;
    Gezaehlte_suche suche(10);
    Gezaehlte_suche::bei_jedem = [&](int gelesen) {
      if (gelesen == 3) {
        if (quelle == "Taste") {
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
          f->stab_stuhl->panel_setzen(0, QStringLiteral("vorher"));
          QThread::msleep(TZeit::pause_ms + 300);
        }
      } else if (gelesen == 4) {
        beim_naechsten = quelle == "Zeitgeber"   ? zeitgeber_gelaufen
                         : quelle == "Countdown" ? f->stab_stuhl->panel_text(0) == "60"
                                                 : erstes.gesehen;
      }
    };
    f->act_schutel->trigger();
    QVERIFY(beim_naechsten.has_value());
    QVERIFY(*beim_naechsten);
    QCOMPARE(f->resultat.size(), 2u);
  }

  // Closed by the window system during a search, the window ends it at
  // the very next candidate.
  void vomFenstersystemGeschlossenEndetDieSucheBeimNaechstenKandidaten() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    Gezaehlte_suche suche(1'000'000);
    Gezaehlte_suche::bei_jedem = [this](int gelesen) {
      if (gelesen == 3) QWindowSystemInterface::handleCloseEvent<Async>(f->windowHandle());
    };
    f->act_schutel->trigger();
    QCOMPARE(Gezaehlte_suche::gelesen, 3);
    QVERIFY(!f->isVisible());
    QVERIFY(f->resultat.empty());
  }

  // A logout's SIGTERM during a search closes the window as the exit
  // command does, within a candidate of its arrival.
  void signalWaehrendDerSucheSchliesstDasFenster() {
    Sammler s;
    s.dialog = [](QDialog* d) { d->accept(); };
    const plattform::Signale signale([this] { f->close(); });
    Gezaehlte_suche suche(1'000'000);
    Gezaehlte_suche::bei_jedem = [](int gelesen) {
      if (gelesen != 3) return;
      ::kill(::getpid(), SIGTERM);
      QThread::msleep(50);  // the watching thread has seen it
    };
    f->act_schutel->trigger();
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
    QString ordner = QFileInfo(fest->projekt()).absolutePath();
    std::optional<plattform::Speicherstoerung> stoerung;
    if (fall == "Ordner fehlt") {
      ordner += "/fehlt";
      f->projekt_setzen(ordner + "/Hochzeit.pro");
    } else if (fall == "Ordner statt Seite") {
      QVERIFY(QDir().mkpath(fest->seite()));
    } else if (fall == "keine Berechtigung") {
      stoerung.emplace(plattform::Speicherschritt::anlegen, EACCES);
    } else {
      stoerung.emplace(plattform::Speicherschritt::schreiben, ENOSPC);
    }
    f->stab_stuhl->panel_setzen(2, QStringLiteral("vorher"));
    Sammler s;
    f->findChild<QAction*>(aktion)->trigger();
    QCOMPARE(s.texte(), QStringList{QStringLiteral("Im Ordner \"%1\" kann die Resultatseite nicht "
                                                   "gespeichert werden: %2. Der Befehl wird nicht "
                                                   "ausgeführt.")
                                        .arg(ordner, grund)});
    QCOMPARE(s.gelesen().front().titel, QStringLiteral("Warnung"));
    QVERIFY(f->resultat.empty());
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("vorher"));
    QVERIFY(f->wbb_Tisch->adresse().isEmpty());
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
    test::datei_schreiben(fest->seite(), "alt");
    const QStringList dateien_vorher = QFileInfo(fest->seite()).dir().entryList(QDir::Files);
    bool sanduhr_bei_der_meldung = true;
    QString status_bei_der_meldung;
    test::Boxen s([&] {
      sanduhr_bei_der_meldung = QApplication::overrideCursor() != nullptr;
      status_bei_der_meldung = f->stab_stuhl->panel_text(2);
    });
    s.dialog = [](QDialog* d) { d->accept(); };
    Kurze_suche kurz(20);
    {
      // The first byte goes through, so the check before the work passes.
      plattform::Speicherstoerung stoerung(static_cast<plattform::Speicherschritt>(schritt),
                                           fehlernummer, 1);
      f->findChild<QAction*>(aktion)->trigger();
    }
    QCOMPARE(s.texte().size(), 2);
    QCOMPARE(s.gelesen()[1].titel, QStringLiteral("Fehler"));
    QCOMPARE(s.texte()[1], QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2. Das "
                                          "Resultat wird angezeigt, aber nicht gespeichert.")
                               .arg(fest->seite(), grund));
    QVERIFY(!sanduhr_bei_der_meldung);
    QCOMPARE(status_bei_der_meldung, QStringLiteral("Resultat"));
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Resultat"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(f->resultat.size(), 2u);
    QCOMPARE(test::datei_inhalt(fest->seite()), QByteArray("alt"));
    QCOMPARE(QFileInfo(fest->seite()).dir().entryList(QDir::Files), dateien_vorher);
    QVERIFY(f->wbb_Tisch->adresse().isEmpty());
    const QString erste_reihe = Tmain_stuhl::resultat_erstellen(f->resultat, "x")[8].trimmed();
    const QString gezeigt = test::browser_text(f->wbb_Tisch);
    QVERIFY2(gezeigt.contains(erste_reihe), qPrintable(gezeigt));
  }

  void einzelstartHandlerLaesstResultatUndStatus() {
    f->stab_stuhl->panel_setzen(2, QStringLiteral("vorher"));
    Sammler s;
    bool nichts_gewaehlt = false;
    s.dialog = [&](QDialog* d) {
      auto* dlg = qobject_cast<Tdlg_sitz_opt*>(d);
      nichts_gewaehlt = dlg->cmb_person->currentIndex() == -1 &&
                        dlg->cmb_person_duo->count() == 0 &&
                        dlg->property("hilfe_kontext").toInt() == 102;
      ok_mit_person(d, 2);
    };
    f->act_duoExecute(nullptr);
    QVERIFY(nichts_gewaehlt);
    QVERIFY(f->resultat.empty());
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("vorher"));
    const auto erwartet = Mitte::platzieren(fuenf_matrix, 2, daten_von(fuenf));
    QVERIFY(
        test::datei_inhalt(fest->seite())
            .contains(Tmain_stuhl::resultat_erstellen(erwartet, "Hochzeit").join("\r\n").toUtf8()));
  }
};

int main(int argc, char** argv) {
  plattform::browser_vorbereiten();
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_befehle tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_befehle.moc"
