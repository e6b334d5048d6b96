// "Personenliste...": the person manager is started from the search path
// with the project path as its one argument, unless a window captioned
// "PersonenVerwaltung" exists. A stand-in program records each start; on an
// X server of the test's own its window is found like any other program's.
#include <signal.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Anwendung.h"
#include "Boxen.h"
#include "Fenster.h"
#include "Personen_verwaltung.h"
#include "Personenprogramm_protokoll.h"
#include "Xvfb_server.h"

using namespace merovalquint;
using test::Boxen;
using test::Start;
using test::starts;
using test::warten_bis;

namespace {

const QString titel = QStringLiteral("PersonenVerwaltung");
const QString schon_offen = QStringLiteral("Personenverwaltung ist bereits geöffnet!");

// Sets an environment variable for the programs this test starts and puts
// the old value back when it goes.
class Umgebung {
 public:
  Umgebung(const char* name, const QByteArray& wert)
      : name_(name), hatte_(qEnvironmentVariableIsSet(name)), alt_(qgetenv(name)) {
    qputenv(name, wert);
  }
  ~Umgebung() {
    if (hatte_) {
      qputenv(name_, alt_);
    } else {
      qunsetenv(name_);
    }
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  const char* name_;
  bool hatte_;
  QByteArray alt_;
};

}  // namespace

class Test_personenliste : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(protokolle_.isValid());
    qputenv("PERSONENPROGRAMM_PROTOKOLL", QFile::encodeName(protokolle_.path()));
    qputenv("PATH", QByteArray(PERSONENPROGRAMM_ORDNER) + ':' + qgetenv("PATH"));
    // The stand-in's window stays off any screen unless a test says so.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The command as the main window's "Personenliste..." runs it, with
    // the project path the window holds.
    connect(&act_personen_, &QAction::triggered, this,
            [this] { personen::personenverwaltung_oeffnen(projekt_); });
  }

  // Ends the stand-ins this test has started and forgets their records.
  void cleanup() {
    const QDir ordner(protokolle_.path());
    for (const Start& start : starts(ordner)) ::kill(static_cast<pid_t>(start.pid), SIGTERM);
    for (const QString& name : ordner.entryList(QDir::Files)) QFile::remove(ordner.filePath(name));
  }

  // No shell comes between: blanks, quotes and a shell's special
  // characters arrive as they stand, in one argument.
  void projektpfadIstDasEinzigeArgument_data() {
    QTest::addColumn<QString>("projekt");
    QTest::addColumn<QStringList>("argumente");
    const auto eins = [](const char* p) { return QStringList{QString::fromUtf8(p)}; };
    QTest::newRow("einfach") << "/f/Sommer.pro" << eins("/f/Sommer.pro");
    QTest::newRow("Leerzeichen") << "/Meine Feste/Sommer Fest.pro"
                                 << eins("/Meine Feste/Sommer Fest.pro");
    QTest::newRow("Anführungszeichen der Kommandozeile")
        << "\"/Meine Feste/S.pro\" b.pro" << eins("\"/Meine Feste/S.pro\" b.pro");
    QTest::newRow("Zeichen einer Shell") << "/f/a;b|c&d $(touch x) `touch y` *.pro > z"
                                         << eins("/f/a;b|c&d $(touch x) `touch y` *.pro > z");
    QTest::newRow("wie eine Option") << "-platform xcb" << eins("-platform xcb");
    QTest::newRow("Umlaute") << "/Fäste/Größe.pro" << eins("/Fäste/Größe.pro");
    // An empty parameter string is no argument at all.
    QTest::newRow("leer") << "" << QStringList();
  }

  void projektpfadIstDasEinzigeArgument() {
    QFETCH(QString, projekt);
    QFETCH(QStringList, argumente);
    QTemporaryDir arbeitsordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(arbeitsordner.path());
    projekt_ = projekt;
    Boxen boxen;
    QElapsedTimer uhr;
    uhr.start();
    act_personen_.trigger();
    const qint64 dauer = uhr.elapsed();
    const QDir ordner(protokolle_.path());
    const bool gestartet = warten_bis([&] { return starts(ordner).size() == 1; });
    QDir::setCurrent(vorher);

    QVERIFY(gestartet);
    QCOMPARE(starts(ordner).front().argumente, argumente);
    QVERIFY2(dauer < 3000, "der Befehl wartet nicht auf das Programm");
    QVERIFY(boxen.gelesen().isEmpty());
    QCOMPARE(QDir(arbeitsordner.path()).entryList(QDir::Files), QStringList());
  }

  void offenesFensterVerhindertDenStart() {
    QWidget fenster;
    fenster.setWindowTitle(titel);
    fenster.show();
    projekt_ = QStringLiteral("/f/Sommer.pro");
    Boxen boxen;
    act_personen_.trigger();
    QTest::qWait(300);
    QCOMPARE(boxen.gelesen().size(), 1);
    const auto& box = boxen.gelesen().front();
    QCOMPARE(box.text, schon_offen);
    QCOMPARE(box.titel, QStringLiteral("Bestätigen"));
    QCOMPARE(box.knoepfe, QStringList{"OK"});
    QVERIFY(starts(QDir(protokolle_.path())).isEmpty());
  }

  void nurDerGenaueTitelZaehlt() {
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Personenverwaltung"));
    fenster.show();
    QWidget verborgen;
    verborgen.setWindowTitle(titel);
    Boxen boxen;
    act_personen_.trigger();
    QVERIFY(warten_bis([&] { return starts(QDir(protokolle_.path())).size() == 1; }));
    QVERIFY(boxen.gelesen().isEmpty());
  }

  // No person manager on the search path: the user is told so, and under
  // which name it is looked for.
  void fehlgeschlagenerStartWirdGemeldet() {
    Umgebung pfad("PATH", "/nicht/vorhanden");
    Boxen boxen;
    act_personen_.trigger();
    QTest::qWait(300);
    QCOMPARE(boxen.gelesen().size(), 1);
    const auto& box = boxen.gelesen().front();
    QCOMPARE(box.titel, QStringLiteral("Fehler"));
    QCOMPARE(box.text, QStringLiteral("Die Personenverwaltung konnte nicht gestartet werden. Sie "
                                      "wird als Programm \"person.exe\" im Suchpfad (PATH) "
                                      "gesucht."));
    QCOMPARE(box.knoepfe, QStringList{"OK"});
    QVERIFY(starts(QDir(protokolle_.path())).isEmpty());
  }

  // The whole road with a window of another program: started once, found
  // by its caption, and not started again while it is open.
  void fensterDesGestartetenProgramms() {
    auto server = plattform::test::Xvfb_server::starten();
    if (!server) QSKIP("Xvfb ist nicht vorhanden oder findet keine freie Anzeige");
    Umgebung anzeige("DISPLAY", server->anzeige());
    Umgebung plattform("QT_QPA_PLATFORM", "xcb");
    projekt_ = QStringLiteral("/f/Sommer.pro");
    Boxen boxen;
    const QDir ordner(protokolle_.path());

    act_personen_.trigger();
    QVERIFY(warten_bis([&] { return plattform::fenster_existiert(titel); }));
    act_personen_.trigger();
    QTest::qWait(300);

    QCOMPARE(boxen.texte(), QStringList{schon_offen});
    QCOMPARE(starts(ordner).size(), 1);
    QCOMPARE(starts(ordner).front().argumente, QStringList{"/f/Sommer.pro"});

    // Once the window is gone the program may start again.
    QVERIFY(plattform::fenster_schliessen(titel));
    QVERIFY(warten_bis([&] { return !plattform::fenster_existiert(titel); }));
    act_personen_.trigger();
    QVERIFY(warten_bis([&] { return starts(ordner).size() == 2; }));
    QCOMPARE(boxen.gelesen().size(), 1);
    // Gone before its X server goes.
    QVERIFY(warten_bis([&] { return plattform::fenster_existiert(titel); }));
    QVERIFY(plattform::fenster_schliessen(titel));
  }

 private:
  QTemporaryDir protokolle_;
  QAction act_personen_;
  QString projekt_;
};

int main(int argc, char** argv) {
  plattform::Anwendung app(argc, argv);
  app.titel_setzen(QStringLiteral("Merovalquint"));
  Test_personenliste test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_personenliste.moc"
