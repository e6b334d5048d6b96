// End to end: the main window's commands that a subsystem does, as the
// window binds them. The persons readers and the matrix file through the
// window's project, "Startmatix" holding back the commands that would
// change the festivity, the project path handed to the person manager, and
// the two openers of the options window with the ribbon item that never
// reaches them. What each subsystem does itself is tested in its own
// folder, without the window.
#include <signal.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Anwendung.h"
#include "Aufbau.h"
#include "Boxen.h"
#include "Optionen_frm.h"
#include "Optionsfenster.h"
#include "Personenprogramm_protokoll.h"
#include "Ribbon.h"
#include "Stuhl_main.h"
#include "Testumgebung.h"

using namespace merovalquint;
using test::Ablauf;
using test::Arbeitsordner;
using test::beim_optionsfenster;
using test::Boxen;
using test::Eigene_konfiguration;
using test::oeffnen;
using test::starts;
using test::waehrend_des_aufbaus;
using test::warten_bis;

namespace {

const QByteArray zwei_personen_matrix =
    "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
    "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>";

// A main window with a project in a folder of its own, and its own
// configuration for the window geometry.
struct Fest {
  QTemporaryDir konfiguration;
  QTemporaryDir ordner;
  std::unique_ptr<Tmain_stuhl> f;

  Fest() {
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    f = std::make_unique<Tmain_stuhl>();
    f->projekt_setzen(ordner.filePath(QStringLiteral("Fest.pro")));
    f->aktionen_freigeben();
  }

  QString matrixdatei() const { return ordner.filePath(QStringLiteral("Fest_matrix.xml")); }

  void personen(const QString& testdatei) {
    const QString personendatei = ordner.filePath(QStringLiteral("Fest_person.xml"));
    QFile::remove(personendatei);
    QVERIFY(QFile::copy(QStringLiteral(TESTDATEN "/") + testdatei, personendatei));
  }
};

}  // namespace

class Test_stuhl_anbindung : public QObject {
  Q_OBJECT

 private slots:
  // The data reader takes the base it is given; the names reader forms it.
  void datenleserNimmtSeinArgument() {
    Fest fest;
    fest.personen(QStringLiteral("zwei_personen.xml"));
    QTemporaryDir anderer;
    QVERIFY(QFile::copy(QStringLiteral(TESTDATEN "/drei_personen.xml"),
                        anderer.filePath(QStringLiteral("X_person.xml"))));
    const auto daten = fest.f->personendaten_lesen(anderer.filePath(QStringLiteral("X")));
    QCOMPARE(daten->punkte, (std::vector<std::int32_t>{5, -3, 4}));
    QCOMPARE(fest.f->personennamen_lesen(), (QStringList{"Ahrens Anna", "Böhm Bernd"}));
  }

  // Without a project the side files lie in the current directory.
  void leererProjektpfad() {
    Fest fest;
    fest.f->projekt_setzen(QString());
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fest.ordner.path()));
    QVERIFY(
        QFile::copy(QStringLiteral(TESTDATEN "/zwei_personen.xml"), QStringLiteral("_person.xml")));
    Boxen boxen;
    fest.f->act_matix->trigger();
    const auto daten = fest.f->personendaten_lesen(fest.f->projekt_basis());
    const Startmatrix matrix = fest.f->matrix_lesen();
    const QByteArray geschrieben = test::datei_inhalt(QStringLiteral("_matrix.xml"));
    QDir::setCurrent(vorher);
    QVERIFY(boxen.gelesen().isEmpty());
    QCOMPARE(daten->punkte, (std::vector<std::int32_t>{10, 20}));
    QCOMPARE(matrix, (Startmatrix{{1}, {0}}));
    QCOMPARE(geschrieben, zwei_personen_matrix);
  }

  // "Fest öffnen" or "Neues Fest" clicked while the matrix is built do
  // nothing: the matrix goes to the festivity the command started on, the
  // project stays, and the other festivity gets no matrix.
  void festWechselnWaehrendStartmatixGehtNicht() {
    Fest fest;
    fest.f->show();
    fest.personen(QStringLiteral("zwei_personen.xml"));
    QTemporaryDir anderer_ordner;
    const QString anderes = anderer_ordner.filePath(QStringLiteral("Anderes.pro"));
    QVERIFY(QFile::copy(QStringLiteral(TESTDATEN "/drei_personen.xml"),
                        anderer_ordner.filePath(QStringLiteral("Anderes_person.xml"))));
    QStringList gesperrt;
    waehrend_des_aufbaus([&] {
      for (QAction* a : {fest.f->act_new, fest.f->act_open, fest.f->act_matix}) {
        if (!a->isEnabled()) gesperrt << a->objectName();
      }
      fest.f->act_open->trigger();
    });
    Boxen boxen;
    boxen.dialog = [&](QDialog* d) {
      if (auto* datei = qobject_cast<QFileDialog*>(d))
        test::eintippen_und_bestaetigen(datei, anderes);
    };
    fest.f->act_matix->trigger();
    QVERIFY(boxen.gelesen().isEmpty());
    QCOMPARE(gesperrt, (QStringList{"act_new", "act_open", "act_matix"}));
    QCOMPARE(fest.f->projekt_datei, fest.ordner.filePath(QStringLiteral("Fest.pro")));
    QCOMPARE(test::datei_inhalt(fest.matrixdatei()), zwei_personen_matrix);
    QVERIFY(!QFile::exists(anderer_ordner.filePath(QStringLiteral("Anderes_matrix.xml"))));
    for (QAction* a : {fest.f->act_new, fest.f->act_open, fest.f->act_matix}) {
      QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }
  }

  void matrixSpeichernUndLesenUeberDasProjekt() {
    Fest fest;
    Startmatrix matrix(12);
    for (int i = 0; i < 12; ++i)
      for (int k = 11; k >= 0; --k)
        if (k != i) matrix[static_cast<std::size_t>(i)].push_back(k);
    fest.f->matrix_speichern(12, matrix);
    QVERIFY(test::datei_inhalt(fest.matrixdatei()).contains("<Nachbar10>0</Nachbar10></Person>"));
    QCOMPARE(fest.f->matrix_lesen(), matrix);
  }

  // "Personenliste..." hands the person manager the window's project path,
  // not the base the side files are named after.
  void personenlisteBekommtDenProjektpfad() {
    QTemporaryDir protokolle;
    qputenv("PERSONENPROGRAMM_PROTOKOLL", QFile::encodeName(protokolle.path()));
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QByteArray(PERSONENPROGRAMM_ORDNER) + ':' + pfad);
    Fest fest;
    fest.f->projekt_setzen(QStringLiteral("/f/Sommer Fest.pro"));
    Boxen boxen;
    fest.f->act_personen->trigger();
    const QDir ordner(protokolle.path());
    const bool gestartet = warten_bis([&] { return starts(ordner).size() == 1; });
    qputenv("PATH", pfad);
    for (const test::Start& start : starts(ordner)) ::kill(static_cast<pid_t>(start.pid), SIGTERM);
    QVERIFY(gestartet);
    QCOMPARE(starts(ordner).front().argumente, QStringList{"/f/Sommer Fest.pro"});
    QVERIFY(boxen.gelesen().isEmpty());
  }

  void actOptionExecuteOhneProjektSchreibtInDenArbeitsordner() {
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    Arbeitsordner hier(ordner.path());
    Tmain_stuhl haupt;
    QVERIFY(haupt.projekt_basis().isEmpty());
    const auto ablauf = oeffnen([&] { haupt.act_optionExecute(haupt.act_optione); },
                                [](optionen::Tfrm_optionen& f) {
                                  QCOMPARE(f.datei, QStringLiteral("_optionen.xml"));
                                  f.btn_ok->click();
                                });
    QVERIFY(ablauf->gezeigt);
    QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("_optionen.xml"))).isFile());
  }

  // The window's own opener takes no file, not even the project's.
  void mnuOptionenClickOhneDatei() {
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    Tmain_stuhl haupt;
    haupt.projekt_setzen(ordner.filePath(QStringLiteral("Sommer.pro")));
    const auto ablauf = oeffnen([&] { haupt.mnu_optionenClick(nullptr); },
                                [](optionen::Tfrm_optionen& f) {
                                  QVERIFY(f.datei.isEmpty());
                                  f.btn_cancel->click();
                                });
    QVERIFY(ablauf->gezeigt);
    QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
  }

  // The ribbon item stays greyed in every state of the main window, and
  // choosing it does nothing.
  void optionenImRibbonBleibtGesperrt() {
    Eigene_konfiguration konfig;
    QTemporaryDir ordner;
    Arbeitsordner hier(ordner.path());
    Tmain_stuhl haupt;
    haupt.show();
    QVERIFY(!haupt.act_optione->isEnabled());
    haupt.projekt_setzen(ordner.filePath(QStringLiteral("Sommer.pro")));
    haupt.aktionen_freigeben();
    QVERIFY(!haupt.act_optione->isEnabled());
    QCOMPARE(haupt.act_optione->text(), QStringLiteral("Optionen..."));
    QVERIFY(!haupt.rib_extra->findChildren<QWidget*>().isEmpty());

    auto ablauf = std::make_shared<Ablauf>();
    QPointer<QTimer> waechter =
        beim_optionsfenster(ablauf, [](optionen::Tfrm_optionen& f) { f.btn_cancel->click(); });
    haupt.act_optione->trigger();
    QTest::qWait(50);
    delete waechter;
    QVERIFY(!ablauf->gezeigt);
    QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung app(argc, argv);
  app.titel_setzen(QStringLiteral("Merovalquint"));
  // The stand-in person manager's window stays off any screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Test_stuhl_anbindung test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_stuhl_anbindung.moc"
