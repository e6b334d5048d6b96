// The main road, end to end, in the real window on a copy of the example
// festivity: "Startmatix", "Setzen...", "Platzieren..." with a pair (and
// the same person twice first), "Schütteln..." with the dialog's defaults.
// The search really runs its one minute: this is the one long test.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Anwendung.h"
#include "Browsertext.h"
#include "Modal.h"
#include "Param_schutel_dlg.h"
#include "Samel_klasse.h"
#include "Sitz_opt_dlg.h"
#include "Statusleiste.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"
#include "Webbrowser.h"

using namespace merovalquint;
using test::Gelesene_box;
using test::Modal;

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

  void startmatrix() {
    f->act_matix->trigger();
    QVERIFY(test::datei_inhalt(basis + "_matrix.xml").startsWith("<StartMatrix>"));
  }

  void setzen() {
    Modal::beim_naechsten([](QWidget* w) {
      auto* d = qobject_cast<Tdlg_sitz_opt*>(w);
      QVERIFY(d && d->cmb_person->count() == 24);
      QCOMPARE(d->cmb_person->itemText(0), QStringLiteral("Bäcker Johanna"));
      d->cmb_person->setCurrentIndex(5);
      d->btn_ok->click();
    });
    f->act_Sitz->trigger();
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
      auto* d = qobject_cast<Tdlg_sitz_opt*>(w);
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

  void schuettelnMitDenVorgaben() {
    const Sitzordnung start = f->resultat[1];
    Modal::beim_naechsten([](QWidget* w) {
      auto* d = qobject_cast<Tdlg_param_schutel*>(w);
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
};

int main(int argc, char** argv) {
  plattform::browser_vorbereiten();
  plattform::Anwendung anwendung(argc, argv);
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_ende_zu_ende tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_ende_zu_ende.moc"
