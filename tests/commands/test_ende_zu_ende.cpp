// The main road, end to end, in the real window on a copy of the example
// festivity: "Startmatix", "Setzen...", "Platzieren..." with a pair (and
// the same person twice first), "Schütteln..." with the dialog's defaults.
// The search really runs its one minute: this is the one long test. Then
// what is the main window's own around the commands: its browser, the
// project from the command line and in the status bar, the commands it
// holds back during a search, and its closing during one.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "Anwendung.h"
#include "Arbeit_thread.h"
#include "Befehlstest.h"
#include "Browsertext.h"
#include "Kommandozeile.h"
#include "Locale_wechsel.h"
#include "Modal.h"
#include "Param_schutel_dlg.h"
#include "Samel_klasse.h"
#include "Sitz_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"
#include "Thread_zeit.h"
#include "Webbrowser.h"

using namespace merovalquint;
using test::daten_von;
using test::Fest;
using test::fuenf;
using test::fuenf_matrix;
using test::Gelesene_box;
using test::Kurze_suche;
using test::Modal;
using test::Sammler;

namespace {

bool ist_vollstaendig(const Sitzordnung& o, std::size_t n) {
  Sitzordnung personen(o.begin(), o.end() - 1);
  std::sort(personen.begin(), personen.end());
  for (std::size_t i = 0; i < n; ++i)
    if (personen[i] != static_cast<std::int32_t>(i)) return false;
  return personen.size() == n;
}

}  // namespace

class Test_ende_zu_ende : public QObject {
  Q_OBJECT
  QTemporaryDir konfig;
  QTemporaryDir ordner;
  std::unique_ptr<Tmain_stuhl> f;
  QString basis;

  void ok_mit_person(QDialog* d, int person) {
    if (auto* s = qobject_cast<befehl::Tdlg_sitz_opt*>(d)) s->cmb_person->setCurrentIndex(person);
    d->accept();
  }

  // A festivity of five guests of its own, open in the window without seat
  // orders.
  std::unique_ptr<Fest> fuenf_gaeste(const QString& name = QStringLiteral("Hochzeit")) {
    auto fest = std::make_unique<Fest>(name);
    fest->personen_schreiben(fuenf);
    fest->matrix_schreiben(fuenf_matrix);
    f->projekt_setzen(fest->projekt());
    f->resultat.clear();
    return fest;
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
    const QString quelle = QStringLiteral(MEROVALQUINT_BEISPIEL);
    for (const char* name : {"Sommerfest.pro", "Sommerfest_person.xml"}) {
      QVERIFY(QFile::copy(quelle + "/" + name, ordner.filePath(name)));
    }
    basis = ordner.filePath("Sommerfest");
    f = std::make_unique<Tmain_stuhl>();
    f->projekt_setzen(basis + ".pro");
    f->show();
  }
  void cleanupTestCase() { f.reset(); }

  // The browser's engine starts once the window is up, not at the first
  // result page, which would otherwise wait for it.
  void browserStartetMitDemFenster() {
    QTRY_VERIFY(f->wbb_Tisch->ansicht() != nullptr);
    QVERIFY(f->wbb_Tisch->adresse().isEmpty());
  }

  void startmatrix() {
    f->act_matix->trigger();
    QVERIFY(test::datei_inhalt(basis + "_matrix.xml").startsWith("<StartMatrix>"));
  }

  void setzen() {
    Modal::beim_naechsten([](QWidget* w) {
      auto* d = qobject_cast<befehl::Tdlg_sitz_opt*>(w);
      QVERIFY(d && d->cmb_person->count() == 24);
      QCOMPARE(d->cmb_person->itemText(0), QStringLiteral("Bäcker Johanna"));
      d->cmb_person->setCurrentIndex(5);
      d->btn_ok->click();
    });
    f->tab_merovalquint->setCurrentIndex(1);
    f->act_Sitz->trigger();
    QCOMPARE(f->tab_merovalquint->currentIndex(), 1);  // the sheet is not switched
    f->tab_merovalquint->setCurrentIndex(0);
    QCOMPARE(f->resultat.size(), 2u);
    for (const auto& o : f->resultat) {
      QVERIFY(ist_vollstaendig(o, 24));
      QCOMPARE(o.front(), 5);
    }
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Resultat"));
    const QByteArray seite = test::datei_inhalt(basis + "_resultat.html");
    QVERIFY(seite.startsWith("<!DOCTYPE html>\r\n<html lang=\"de\">\r\n"));
    QVERIFY(seite.contains("<title>Sommerfest</title>\r\n"));
    QVERIFY(seite.endsWith("</br>\r\n</body>\r\n</html>\r\n"));
    const QString text = test::browser_text(f->wbb_Tisch);
    QVERIFY2(text.contains(QStringLiteral("| 5 | ")),
             qPrintable(text));  // HTML drops the leading blank
  }

  void platzierenMitPaar() {
    auto warnung = std::make_shared<Gelesene_box>();
    Modal::beim_naechsten([warnung](QWidget* w) {
      auto* d = qobject_cast<befehl::Tdlg_sitz_opt*>(w);
      QVERIFY(d);
      d->ckb_start->setChecked(true);
      Modal::box_beantworten(warnung);
      d->btn_ok->click();  // the same person in both lists
      QVERIFY(d->isVisible());
      d->cmb_person->setCurrentIndex(3);
      d->cmb_person_duo->setCurrentIndex(7);
      d->btn_ok->click();
    });
    f->act_mitte->trigger();
    QCOMPARE(warnung->text, QStringLiteral("Es wurde zweimal dieselbe Person gewählt"));
    QCOMPARE(f->resultat.size(), 2u);
    for (const auto& o : f->resultat) {
      QVERIFY(ist_vollstaendig(o, 24));
      const auto zweite = std::find(o.begin(), o.end() - 1, 7);
      QCOMPARE(*(zweite + 1), 3);  // the pair sits side by side
    }
    QVERIFY(test::datei_inhalt(basis + "_resultat.html").contains("<title>Sommerfest.pro</title>"));
    QVERIFY(test::browser_text(f->wbb_Tisch).contains(QStringLiteral("| 7 | 3 | ")));
  }

  // The default minute of searching passes ten times as fast for the
  // search (the countdown in the status bar keeps real time): the same
  // run, in six seconds instead of sixty.
  void schuettelnMitDenVorgaben() {
    Schutel::uhr_setzen([] {
      using namespace std::chrono;
      return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 100;
    });
    const auto uhr_zuruecksetzen = qScopeGuard([] { Schutel::uhr_setzen(nullptr); });
    const Sitzordnung start = f->resultat[1];
    Modal::beim_naechsten([](QWidget* w) {
      auto* d = qobject_cast<befehl::Tdlg_param_schutel*>(w);
      QVERIFY(d);
      d->btn_ok->click();
    });
    QTimer::singleShot(
        1500, [this] { QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("in Arbeit")); });
    f->act_schutel->trigger();
    QCOMPARE(f->resultat.size(), 2u);
    Personendaten daten = *f->personendaten_lesen(basis);
    for (const auto& o : f->resultat) {
      QVERIFY(ist_vollstaendig(o, 24));
      QCOMPARE(o.back(), Samel::punkte_differenz(Sitzordnung(o.begin(), o.end() - 1), daten));
    }
    QVERIFY(f->resultat[0].back() <= f->resultat[1].back());
    QVERIFY(f->resultat[0].back() <= start.back());  // never worse than where it began
    const int rest = f->stab_stuhl->panel_text(0).toInt();
    QVERIFY2(rest >= 1 && rest < 60, qPrintable(f->stab_stuhl->panel_text(0)));
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("Resultat"));
    QVERIFY(test::datei_inhalt(basis + "_resultat.html").contains("<title>Sommerfest</title>"));
  }

  // Started with a relative project path from the festivity's folder or
  // beside it: the persons are found, the page lies beside the project and
  // the browser is sent to its whole path.
  void relativerProjektpfadDerKommandozeile_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("startordner");
    QTest::newRow("Name") << "Hochzeit.pro"
                          << ".";
    QTest::newRow("mit ./") << "./Hochzeit.pro"
                            << ".";
    QTest::newRow("mit ../") << "../Hochzeit.pro"
                             << "Unterordner";
  }
  void relativerProjektpfadDerKommandozeile() {
    QFETCH(QString, argument);
    QFETCH(QString, startordner);
    const auto fest = fuenf_gaeste();
    const QDir fest_ordner = QFileInfo(fest->projekt()).dir();
    QVERIFY(fest_ordner.mkpath(startordner));
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fest_ordner.filePath(startordner)));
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

  // The project panel shows a festivity whose name holds an umlaut as its
  // path in every locale, and a command run in that locale leaves it so.
  void umlautImNamenInJederLocale_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
  }
  void umlautImNamenInJederLocale() {
    QFETCH(QByteArray, locale);
    std::unique_ptr<Fest> mueller;
    Sammler s;
    {
      const test::Locale gebiet(locale.constData());
      QVERIFY(gebiet.gesetzt());
      mueller = fuenf_gaeste(QStringLiteral("Gartenfest Müller"));
      f->projekt_anzeigen();
      s.dialog = [&](QDialog* d) { ok_mit_person(d, 0); };
      f->act_Sitz->trigger();
    }
    QCOMPARE(s.texte(), QStringList{"<Startoptionen>"});
    QVERIFY(
        test::datei_inhalt(mueller->seite()).contains("<title>Gartenfest M\xC3\xBCller</title>"));
    QCOMPARE(f->stab_stuhl->panel_text(3), "XML " + mueller->projekt());
  }

  // "Neues Fest" and "Fest öffnen" started during a search do nothing: the
  // search ends on the festivity it began with, its seat orders become
  // `resultat` and its page is that festivity's. Nor can another placement
  // command replace the seat orders meanwhile.
  void festWechselnWaehrendDerSucheGehtNicht() {
    const auto fest = fuenf_gaeste();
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

  // The countdown clock and the worker made without a window find the main
  // window and write its status panels.
  void ohneFensterGemachtSchreibenSieDasHauptfenster() {
    f->stab_stuhl->panel_setzen(0, QStringLiteral("vorher"));
    f->stab_stuhl->panel_setzen(2, QStringLiteral("vorher"));
    befehl::TZeit uhr(false, 1);
    uhr.warten_und_bedienen();
    QCOMPARE(f->stab_stuhl->panel_text(0), QStringLiteral("1"));
    befehl::arbeit im_hauptfenster;
    im_hauptfenster.starten();
    im_hauptfenster.warten_und_bedienen();
    QCOMPARE(f->stab_stuhl->panel_text(2), QStringLiteral("in Arbeit"));
  }

  // Last: the window is closed afterwards.
  void schliessenWaehrendDerSucheEndetSieLeise() {
    const auto fest = fuenf_gaeste();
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
};

int main(int argc, char** argv) {
  plattform::browser_vorbereiten();
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_ende_zu_ende tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_ende_zu_ende.moc"
