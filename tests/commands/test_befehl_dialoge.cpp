// The start-options dialog and the shaking-parameters dialog, shown for
// real and driven like a user.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Anwendung.h"
#include "Modal.h"
#include "Param_schutel_dlg.h"
#include "Personenliste.h"
#include "Sitz_opt_dlg.h"
#include "Spin_edit.h"

using namespace merovalquint;
using test::Gelesene_box;
using test::Modal;

namespace {

// -1 means no help has been requested; the hook set in initTestCase stores the context, and a test
// resets the value before reading it.
int angeforderte_hilfe = -1;

// For example, anzahl 3 adds "Gast 0", "Gast 1" and "Gast 2" at indices 0 to 2.
void fuellen(QComboBox* liste, int anzahl) {
  for (int i = 0; i < anzahl; ++i) liste->addItem(QStringLiteral("Gast %1").arg(i));
}

// The next widget that takes focus by Tab, passing over the line edit an
// editable list or spin box keeps inside itself.
QWidget* naechstes_im_tab(QWidget* w) {
  QWidget* n = w->nextInFocusChain();
  // An editable QComboBox's own line edit follows it in the focus chain and has the combo as its
  // parent, so this skips it; only direct children are skipped.
  while (n && (n->focusPolicy() == Qt::NoFocus || n->parentWidget() == w))
    n = n->nextInFocusChain();
  return n;
}

// Shows the dialog modally, lets `handeln` work in it, returns the result.
template <typename Dialog>
int zeigen(Dialog& dialog, const std::function<void(Dialog&)>& handeln) {
  // The action has to be registered before exec, because exec does not return until the dialog
  // closes; handeln is copied into the callback, while the dialog is captured by reference.
  Modal::beim_naechsten([&dialog, handeln](QWidget*) { handeln(dialog); });
  return dialog.exec();
}

}  // namespace

class Test_befehl_dialoge : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The hook stores the help context each dialog asks for and returns true.
    plattform::Anwendung::instanz()->hilfe_hook_setzen([](int kontext) {
      angeforderte_hilfe = kontext;
      return true;
    });
  }

  void startoptionenAufbau() {
    befehl::Tdlg_sitz_opt d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Startoptionen"));
    QCOMPARE(d.size(), QSize(354, 173));
    QCOMPARE(d.property("hilfe_kontext").toInt(), 102);
    QCOMPARE(d.lbl_person->text(),
             QStringLiteral("Mit welcher Person soll das Platzieren gestartet werden"));
    QCOMPARE(d.ckb_start->text(), QStringLiteral("Paarweise setzen"));
    QCOMPARE(d.lbl_person_duo->text(), QStringLiteral("zweite Person"));
    QCOMPARE(d.btn_ok->text(), QStringLiteral("OK"));
    QCOMPARE(d.btn_abbtechen->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(d.btn_hilfe->text(), QStringLiteral("&Hilfe"));
    QVERIFY(d.btn_ok->isDefault());
    QCOMPARE(d.cmb_person->geometry(), QRect(16, 27, 249, 21));
    // Tab order: start list, the three buttons, then check box and second list.
    const QList<QWidget*> folge = {d.cmb_person, d.btn_ok,    d.btn_abbtechen,
                                   d.btn_hilfe,  d.ckb_start, d.cmb_person_duo};
    // Each widget's next focus stop must be the following widget in the list: five comparisons for
    // six widgets.
    for (int i = 0; i + 1 < folge.size(); ++i) QCOMPARE(naechstes_im_tab(folge[i]), folge[i + 1]);
  }

  void paarweiseZeigtZweiteListe() {
    befehl::Tdlg_sitz_opt d;
    fuellen(d.cmb_person_duo, 3);
    d.show();
    QVERIFY(!d.cmb_person_duo->isVisible());
    // The first toggle uses a real mouse click; the later toggles use setChecked. The index chosen
    // while the list was shown must survive hiding it and showing it again.
    QTest::mouseClick(d.ckb_start, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(d.cmb_person_duo->isVisible() && d.lbl_person_duo->isVisible());
    d.cmb_person_duo->setCurrentIndex(2);
    d.ckb_start->setChecked(false);
    QVERIFY(!d.cmb_person_duo->isVisible() && !d.lbl_person_duo->isVisible());
    d.ckb_start->setChecked(true);
    QCOMPARE(d.cmb_person_duo->currentIndex(), 2);
  }

  void schliessen_data() {
    QTest::addColumn<bool>("paar");
    QTest::addColumn<int>("erste");
    QTest::addColumn<int>("zweite");
    QTest::addColumn<bool>("abbrechen");
    QTest::addColumn<bool>("warnung");
    // The warning comes only in pair mode when both lists hold the same index, including the case
    // where both are -1; with the same choice outside pair mode, the dialog accepts.
    QTest::newRow("Paar, dieselbe Person") << true << 0 << 0 << false << true;
    QTest::newRow("Paar, verschiedene") << true << 0 << 2 << false << false;
    QTest::newRow("einzeln, gleiche Auswahl") << false << 1 << 1 << false << false;
    QTest::newRow("Abbrechen bei gleicher Auswahl") << true << 1 << 1 << true << false;
    QTest::newRow("Paar, keine Auswahl in beiden") << true << -1 << -1 << false << true;
  }

  void schliessen() {
    QFETCH(bool, paar);
    QFETCH(int, erste);
    QFETCH(int, zweite);
    QFETCH(bool, abbrechen);
    QFETCH(bool, warnung);
    befehl::Tdlg_sitz_opt d;
    fuellen(d.cmb_person, 3);
    fuellen(d.cmb_person_duo, 3);
    d.cmb_person->setCurrentIndex(erste);
    d.cmb_person_duo->setCurrentIndex(zweite);
    // The shared box record is captured by value, so it outlives the lambda that Modal holds and
    // can still be read after exec returns.
    auto box = std::make_shared<Gelesene_box>();
    const int ergebnis = zeigen<befehl::Tdlg_sitz_opt>(d, [&, box](befehl::Tdlg_sitz_opt& dlg) {
      dlg.ckb_start->setChecked(paar);
      if (abbrechen) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        return;
      }
      // The QPointer becomes null if the timer deletes itself after answering, and deleting a null
      // pointer does nothing, so the delete afterwards is safe in both cases.
      QPointer<QTimer> waechter = Modal::box_beantworten(box);
      dlg.btn_ok->click();
      delete waechter;  // no box came: it must not answer a later window
      // A title means a warning box appeared; cancelling then closes the dialog, so these rows
      // expect Rejected.
      if (!box->titel.isEmpty()) {
        // Back in the dialog with every choice as it was; cancel to end.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.cmb_person->currentIndex(), erste);
        QCOMPARE(dlg.cmb_person_duo->currentIndex(), zweite);
        dlg.btn_abbtechen->click();
      }
    });
    QCOMPARE(box->titel.isEmpty(), !warnung);
    if (warnung) {
      QCOMPARE(box->titel, QStringLiteral("Warnung"));
      QCOMPARE(box->text, QStringLiteral("Es wurde zweimal dieselbe Person gewählt"));
      QCOMPARE(box->knoepfe, QStringList{"&Wiederholen"});
      QCOMPARE(ergebnis, int(QDialog::Rejected));
    } else {
      QCOMPARE(ergebnis, int(abbrechen ? QDialog::Rejected : QDialog::Accepted));
    }
  }

  // A typed text that names nobody: the dialog warns and stays open, for
  // the start person and, in pair mode, for the second person alike.
  void personVerlangtHaeltDenDialogOffen_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("warnung");
    QTest::newRow("Startperson") << "cmb_person"
                                 << "Bitte wählen Sie eine Person aus der Liste.";
    QTest::newRow("zweite Person") << "cmb_person_duo"
                                   << "Bitte wählen Sie die zweite Person aus der Liste.";
  }
  void personVerlangtHaeltDenDialogOffen() {
    QFETCH(QString, liste);
    QFETCH(QString, warnung);
    befehl::Tdlg_sitz_opt d;
    fuellen(d.cmb_person, 2);
    fuellen(d.cmb_person_duo, 2);
    d.person_verlangen(true);
    d.zweite_person_verlangen(true);
    // Pair mode is on only for the second-list row, so the second list is checked only there.
    d.ckb_start->setChecked(liste == "cmb_person_duo");
    auto* feld = d.findChild<QComboBox*>(liste);
    auto box = std::make_shared<Gelesene_box>();
    zeigen<befehl::Tdlg_sitz_opt>(d, [box, feld](befehl::Tdlg_sitz_opt& dlg) {
      feld->lineEdit()->setText(QStringLiteral("Niemand"));
      // "Niemand" matches no entry, so item_index is -1. The first OK warns and leaves the dialog
      // open; after a real entry is chosen, the second OK accepts.
      QCOMPARE(befehl::item_index(feld), -1);
      Modal::box_beantworten(box);
      dlg.btn_ok->click();
      QVERIFY(dlg.isVisible());
      feld->setCurrentIndex(1);  // the start person is the first
      dlg.btn_ok->click();
    });
    QCOMPARE(box->titel, QStringLiteral("Warnung"));
    QCOMPARE(box->text, warnung);
    // zeigen's result is not kept here, so the outcome is read from result() after exec.
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }

  // A name longer than the field holds is cut in the field; the entry
  // chosen in the list still counts, in either list, and a typed text that
  // is only the start of a shorter name still names nobody.
  void langerNameIstWaehlbar_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<bool>("tippen");
    QTest::addColumn<int>("person");
    for (const char* liste : {"cmb_person", "cmb_person_duo"}) {
      // The two long names differ only in their last character. At 32766, name plus "y" has 32767
      // characters, QLineEdit's default maxLength, so it just fits. At 40000, the field cuts both
      // long names to the same text, and only the chosen index tells them apart.
      QTest::addRow("%s, 40000 Zeichen gewählt", liste) << liste << 40000 << false << 1;
      QTest::addRow("%s, passt gerade ins Feld", liste) << liste << 32766 << false << 1;
      QTest::addRow("%s, Feldanfang des Namens getippt", liste) << liste << 40000 << true << 1;
      // Typing 100 x's is only the start of a 101-character name, so it names nobody: a warning
      // appears, cancel follows, and the result is Rejected.
      QTest::addRow("%s, Anfang getippt", liste) << liste << 100 << true << -1;
    }
  }
  void langerNameIstWaehlbar() {
    QFETCH(QString, liste);
    QFETCH(int, laenge);
    QFETCH(bool, tippen);
    QFETCH(int, person);
    const QString lang(laenge, QLatin1Char('x'));
    const QStringList namen = {QStringLiteral("Berger Anna"), lang + QStringLiteral("y"),
                               lang + QStringLiteral("z")};
    befehl::Tdlg_sitz_opt d;
    d.cmb_person->addItems(namen);
    d.cmb_person_duo->addItems(namen);
    d.person_verlangen(true);
    d.zweite_person_verlangen(true);
    d.ckb_start->setChecked(liste == "cmb_person_duo");
    auto* feld = d.findChild<QComboBox*>(liste);
    auto box = std::make_shared<Gelesene_box>();
    const int ergebnis = zeigen<befehl::Tdlg_sitz_opt>(d, [&, box](befehl::Tdlg_sitz_opt& dlg) {
      // For the rows that expect -1, index 0 is chosen first and then replaced by the typed text.
      feld->setCurrentIndex(person < 0 ? 0 : person);
      if (tippen) feld->lineEdit()->setText(lang.left(feld->lineEdit()->maxLength()));
      QPointer<QTimer> waechter = Modal::box_beantworten(box);
      dlg.btn_ok->click();
      delete waechter;
      // The dialog is still open only if a warning appeared; cancelling lets exec return.
      if (dlg.isVisible()) dlg.btn_abbtechen->click();
    });
    QCOMPARE(befehl::item_index(feld), person);
    QCOMPARE(ergebnis, int(person >= 0 ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(box->titel.isEmpty(), person >= 0);
  }

  void hilfeKnopfLaesstOffen() {
    befehl::Tdlg_sitz_opt d;
    // 105 replaces the dialog's own context of 102, so the check proves the help button passes on
    // the current property value.
    d.setProperty("hilfe_kontext", 105);
    angeforderte_hilfe = -1;
    zeigen<befehl::Tdlg_sitz_opt>(d, [](befehl::Tdlg_sitz_opt& dlg) {
      dlg.btn_hilfe->click();
      QVERIFY(dlg.isVisible());
      dlg.reject();
    });
    QCOMPARE(angeforderte_hilfe, 105);
  }

  void parameterAufbau() {
    befehl::Tdlg_param_schutel d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Parameter zum Schüteln"));
    QCOMPARE(d.size(), QSize(365, 291));
    QCOMPARE(d.property("hilfe_kontext").toInt(), 104);
    QCOMPARE(d.lbl_anzahl->text(),
             QStringLiteral("Wie manche Person soll pro Durchgang versetzt werden:"));
    QCOMPARE(d.lbl_stunde->text(), QStringLiteral("Minuten"));
    const QList<plattform::Spin_edit*> spins = {d.spe_anzahl, d.spe_resultat, d.spe_lang};
    // Maxima for spe_anzahl, spe_resultat and spe_lang in that order; each has minimum 1 and
    // starts at 1.
    const QList<int> maxima = {9000, 500, 50};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(spins[i]->minimum(), 1);
      QCOMPARE(spins[i]->maximum(), maxima[i]);
      QCOMPARE(spins[i]->wert(), 1);
    }
    QCOMPARE(d.btn_help->text(), QStringLiteral("&Hilfe"));
    const QList<QWidget*> folge = {d.cmb_person, d.spe_anzahl,    d.spe_resultat, d.spe_lang,
                                   d.btn_ok,     d.btn_abbrechen, d.btn_help};
    for (int i = 0; i + 1 < folge.size(); ++i) QCOMPARE(naechstes_im_tab(folge[i]), folge[i + 1]);
  }

  // Screen readers name each field by its label.
  void parameterFelderHeissenWieIhreBeschriftung() {
    befehl::Tdlg_param_schutel d;
    const QList<std::pair<QWidget*, QLabel*>> felder = {{d.cmb_person, d.lbl_person},
                                                        {d.spe_anzahl, d.lbl_anzahl},
                                                        {d.spe_resultat, d.lbl_resultat},
                                                        {d.spe_lang, d.lbl_lang}};
    for (const auto& [feld, beschriftung] : felder) {
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
      QVERIFY(zugang);
      // The accessible name must equal the label's text exactly.
      QCOMPARE(zugang->text(QAccessible::Name), beschriftung->text());
    }
  }

  void spinEditBringtWerteInDenBereich_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("gelesen");
    // The field keeps exactly what was typed, while wert is clamped into 1..maximum: for example,
    // "600" with maximum 500 reads 500. Empty text, "zehn" and "-3" all read 1.
    QTest::newRow("null") << "0" << 500 << 1;
    QTest::newRow("zu gross") << "9999" << 9000 << 9000;
    QTest::newRow("600 bei 500") << "600" << 500 << 500;
    QTest::newRow("leer") << "" << 50 << 1;
    QTest::newRow("keine Zahl") << "zehn" << 50 << 1;
    QTest::newRow("im Bereich") << "42" << 50 << 42;
    QTest::newRow("negativ") << "-3" << 50 << 1;
  }

  void spinEditBringtWerteInDenBereich() {
    QFETCH(QString, getippt);
    QFETCH(int, maximum);
    QFETCH(int, gelesen);
    plattform::Spin_edit s;
    s.setRange(1, maximum);
    s.show();
    s.setFocus();
    // Selecting all first makes the typed text replace the starting value; for the empty row,
    // Backspace deletes the selection.
    s.feld()->selectAll();
    if (getippt.isEmpty()) {
      QTest::keyClick(&s, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(&s, getippt);
    }
    QCOMPARE(s.feld()->text(), getippt);
    QCOMPARE(s.wert(), gelesen);
  }

  // The first Enter in any field confirms, whichever field has the focus:
  // the one the dialog opens with, one the user went to with Tab (which
  // selects its text), or a person list where a typed beginning shows the
  // rest of a name; that name is then the person chosen.
  void erstesEnterInJedemFeldBestaetigt_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("person");
    for (const char* feld : {"", "cmb_person", "cmb_person_duo"}) {
      // An empty feld means the field focused when the dialog opens, with no Tab pressed. These
      // rows type nothing, so the start person stays at index 0.
      QTest::addRow("Startoptionen %s", *feld ? feld : "beim Öffnen") << "sitz" << feld << "" << 0;
    }
    // "Kr" completes to "Krause Lena" at index 2, and "So" to "Sommer Paul" at index 1.
    QTest::addRow("Startoptionen cmb_person getippt") << "sitz"
                                                      << "cmb_person"
                                                      << "Kr" << 2;
    for (const char* feld : {"", "cmb_person", "spe_anzahl", "spe_resultat", "spe_lang"}) {
      QTest::addRow("Parameter %s", *feld ? feld : "beim Öffnen") << "schutel" << feld << "" << 0;
    }
    QTest::addRow("Parameter cmb_person getippt") << "schutel"
                                                  << "cmb_person"
                                                  << "So" << 1;
  }
  void erstesEnterInJedemFeldBestaetigt() {
    QFETCH(QString, dialog);
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(int, person);
    const QStringList namen = {"Berger Anna", "Sommer Paul", "Krause Lena"};
    std::unique_ptr<QDialog> d;
    QComboBox* liste = nullptr;
    if (dialog == "sitz") {
      auto sitz = std::make_unique<befehl::Tdlg_sitz_opt>();
      sitz->cmb_person->addItems(namen);
      sitz->cmb_person_duo->addItems(namen);
      // The two lists hold different persons, so OK in pair mode passes without the same-person
      // warning.
      sitz->cmb_person->setCurrentIndex(0);
      sitz->cmb_person_duo->setCurrentIndex(1);
      sitz->ckb_start->setChecked(true);
      liste = sitz->cmb_person;
      d = std::move(sitz);
    } else {
      auto schutel = std::make_unique<befehl::Tdlg_param_schutel>();
      schutel->cmb_person->addItems(namen);
      schutel->cmb_person->setCurrentIndex(0);
      liste = schutel->cmb_person;
      d = std::move(schutel);
    }
    QString fokus;
    bool offen_danach = false;
    Modal::beim_naechsten([&](QWidget* fenster) {
      // The focus settles only after the window is shown, so this waits for it before pressing any
      // key.
      QTRY_VERIFY(QApplication::focusWidget() != nullptr);
      // Tab is pressed at most 20 times, until the focused widget has the wanted object name; if
      // it is never reached, the comparison with fokus below fails instead of the loop running on.
      for (int tab = 0; !feld.isEmpty() && tab < 20; ++tab) {
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName() == feld) break;
      }
      fokus = QApplication::focusWidget()->objectName();
      for (const QChar zeichen : getippt)
        QTest::keyClick(fenster->windowHandle(), zeichen.toLatin1());
      QTest::keyClick(fenster->windowHandle(), Qt::Key_Return);
      offen_danach = fenster->isVisible();
      // A dialog still open after Enter is closed with result -1, so exec returns and the checks
      // below fail instead of blocking.
      if (offen_danach) static_cast<QDialog*>(fenster)->done(-1);
    });
    const int ergebnis = d->exec();
    QVERIFY2(!offen_danach, qPrintable("Fokus: " + fokus));
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    if (!feld.isEmpty()) QCOMPARE(fokus, feld);
    QCOMPARE(befehl::item_index(liste), person);
  }

  void enterImFeldBestaetigtEscBricht() {
    for (const bool enter : {true, false}) {
      befehl::Tdlg_param_schutel d;
      fuellen(d.cmb_person, 2);
      const int ergebnis =
          zeigen<befehl::Tdlg_param_schutel>(d, [enter](befehl::Tdlg_param_schutel& dlg) {
            dlg.spe_lang->setFocus();
            dlg.spe_lang->feld()->selectAll();
            // 77 exceeds spe_lang's maximum of 50, so after Enter wert reads 50; Escape instead
            // rejects the dialog.
            QTest::keyClicks(dlg.spe_lang, QStringLiteral("77"));
            QTest::keyClick(dlg.spe_lang, enter ? Qt::Key_Return : Qt::Key_Escape);
          });
      QCOMPARE(ergebnis, int(enter ? QDialog::Accepted : QDialog::Rejected));
      if (enter) QCOMPARE(d.spe_lang->wert(), 50);
    }
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  // The title is set on the application before the test object is created and any dialog is shown.
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  Test_befehl_dialoge tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_befehl_dialoge.moc"
