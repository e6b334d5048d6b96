// The persons readers, "Startmatix" and the matrix file: the warnings for
// missing files in the order the placement commands make them, what a
// fixture file gives, and every way "Startmatix" ends, with the hourglass
// gone and an earlier matrix file untouched on each error. The commands run
// as the main window runs them: from an action, under the exception hook,
// with the window's other commands that change the festivity held back.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "Anwendung.h"
#include "Aufbau.h"
#include "Boxen.h"
#include "Hauptfenster.h"
#include "Matrix_befehl.h"
#include "Matrix_dlg.h"
#include "Matrix_klasse.h"
#include "Meldung.h"
#include "Personen_lesen.h"
#include "Testumgebung.h"
#include "Umwandlung.h"

using namespace merovalquint;
using test::Boxen;
using test::waehrend_des_aufbaus;
using test::Zeigezaehler;

namespace {

// Suffix the exception hook in main adds to every message it reports. The error tests compare box
// texts against the expected message followed by this suffix.
const QString anhang = QStringLiteral(". Es ist ein Applicationsfehler aufgetreten.");
// Exact bytes "Startmatix" must write for zwei_personen.xml. Each person's only neighbour is the
// other one, which is why reading the file back gives Startmatrix{{1}, {0}}.
const QByteArray zwei_personen_matrix =
    "<StartMatrix><Person Nummer=\"0\"><Nachbar0>1</Nachbar0></Person>"
    "<Person Nummer=\"1\"><Nachbar0>0</Nachbar0></Person></StartMatrix>";

// True only while an override cursor is set and its shape is the wait cursor. It is called from
// callbacks that run during the command, because once a command has ended no override cursor
// should be left.
bool sanduhr_steht() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// A window on screen that the progress window centres itself over.
class Hauptfenster : public QMainWindow {
 public:
  // The window is sized and shown before it is registered, so the progress window has a visible
  // frame to centre on. The destructor removes the registration again, so it does not outlive the
  // window.
  Hauptfenster() {
    resize(640, 480);
    show();
    plattform::hauptfenster_setzen(this);
  }
  ~Hauptfenster() override { plattform::hauptfenster_entfernen(this); }
  Hauptfenster(const Hauptfenster&) = delete;
  Hauptfenster& operator=(const Hauptfenster&) = delete;
};

// A festivity in a folder of its own, and "Startmatix" with the two
// commands that would change the festivity, as plain actions.
struct Fest {
  // Each Fest has its own temporary folder, which is removed with the Fest. It must be declared
  // before basis, because members are initialised in declaration order and basis is computed from
  // it.
  QTemporaryDir ordner;
  QString basis = ordner.filePath(QStringLiteral("Fest"));
  // All three actions are handed to the command as the ones it holds back while it runs. Only
  // act_matix is ever triggered or checked; the object names let the actions be told apart.
  QAction act_matix;
  QAction act_new;
  QAction act_open;

  Fest() {
    act_matix.setObjectName(QStringLiteral("act_matix"));
    act_new.setObjectName(QStringLiteral("act_new"));
    act_open.setObjectName(QStringLiteral("act_open"));
    // QAction::trigger emits triggered synchronously, so the command has finished when trigger
    // returns. Running it inside geschuetzt_ausfuehren sends any exception to the hook set in
    // main, which shows it as a "Fehler" box.
    QObject::connect(&act_matix, &QAction::triggered, [this] {
      plattform::geschuetzt_ausfuehren([this] {
        personen::startmatrix_erstellen(basis, {&act_matix, &act_new, &act_open});
      });
    });
  }

  // The file names are basis plus a suffix, which gives "Fest_person.xml" and "Fest_matrix.xml" in
  // the folder, exactly the two entries the success test expects.
  QString personendatei() const { return basis + QStringLiteral("_person.xml"); }
  QString matrixdatei() const { return basis + QStringLiteral("_matrix.xml"); }

  // QFile::copy does not overwrite an existing file, so the old file is removed first. Without
  // that, the second call in matrixBleibtBisStartmatixWiederLaeuft would fail its QVERIFY.
  void personen(const QString& testdatei) {
    QFile::remove(personendatei());
    QVERIFY(QFile::copy(QStringLiteral(TESTDATEN "/") + testdatei, personendatei()));
  }
};

// The first person is valid, so reading reaches the second one, whose "punkte" holds 100000 nested
// "a" elements around "1". The matching row expects the "no single text node" error for it.
QByteArray tief_verschachtelt() {
  QByteArray punkte = "<punkte>";
  for (int i = 0; i < 100000; ++i) punkte += "<a>";
  punkte += "1";
  for (int i = 0; i < 100000; ++i) punkte += "</a>";
  punkte += "</punkte>";
  return "<personendaten><p nummer=\"1\"><punkte>1</punkte></p><p nummer=\"2\">" + punkte +
         "</p></personendaten>";
}

}  // namespace

// Every slot builds its own Fest, so no files carry over between tests. Boxen is constructed just
// before the calls whose boxes are checked.
class Test_personen : public QObject {
  Q_OBJECT

 private slots:
  // The placement commands read in two orders; each reader shows its own
  // warning, and each box is closed before the next call.
  void fehlendeDateienWarnenInDerReihenfolgeDerAufrufe_data() {
    // Each entry of "aufrufe" picks a reader: "daten" is the data reader, "matrix" the matrix
    // reader, and anything else the names reader.
    QTest::addColumn<QStringList>("aufrufe");
    QTest::addColumn<QStringList>("warnungen");
    const QString daten = QStringLiteral("Personendaten konnten nicht ermittelt werden.");
    const QString namen = QStringLiteral("Personendaten konnten nicht gelesen werden.");
    const QString matrix = QStringLiteral("Startmatix konnte nicht gelesen werden.");
    // The expected warnings are listed in the same order as the calls. Any other order in
    // boxen.texte() fails the comparison.
    QTest::newRow("Setzen, Schütteln")
        << QStringList{"daten", "matrix", "namen"} << QStringList{daten, matrix, namen};
    QTest::newRow("Platzieren") << QStringList{"matrix", "daten", "namen"}
                                << QStringList{matrix, daten, namen};
  }

  void fehlendeDateienWarnenInDerReihenfolgeDerAufrufe() {
    QFETCH(QStringList, aufrufe);
    QFETCH(QStringList, warnungen);
    Fest fest;
    Boxen boxen;
    // The fresh Fest holds no files, so every reader takes its missing-file branch: an empty
    // optional, an empty matrix, or an empty list.
    for (const QString& aufruf : aufrufe) {
      if (aufruf == QLatin1String("daten")) {
        QVERIFY(!personen::personendaten_lesen(fest.basis).has_value());
      } else if (aufruf == QLatin1String("matrix")) {
        QVERIFY(personen::matrix_lesen(fest.basis).empty());
      } else {
        QVERIFY(personen::personennamen_lesen(fest.basis).isEmpty());
      }
    }
    QCOMPARE(boxen.texte(), warnungen);
    // Whichever reader shows it, every warning has the same title, a single OK button and the
    // warning icon.
    for (const auto& box : boxen.gelesen()) {
      QCOMPARE(box.titel, QStringLiteral("Warnung"));
      QCOMPARE(box.knoepfe, QStringList{"OK"});
      QCOMPARE(box.symbol, QMessageBox::Warning);
    }
  }

  // The fixture gives numbers and points in file order. The third person's name is a single space,
  // because an empty name and an empty first name are joined by a space.
  void leserLesenDiePersonendatei() {
    Fest fest;
    fest.personen(QStringLiteral("drei_personen.xml"));
    Boxen boxen;
    const auto daten = personen::personendaten_lesen(fest.basis);
    QVERIFY(daten.has_value());
    QCOMPARE(daten->nummern, (std::vector<std::int32_t>{11, 12, 13}));
    QCOMPARE(daten->punkte, (std::vector<std::int32_t>{5, -3, 4}));
    QCOMPARE(personen::personennamen_lesen(fest.basis),
             (QStringList{"Müller Jürgen", "Schulz Eva", " "}));
    QVERIFY(boxen.gelesen().isEmpty());
  }

  // A root without persons reads as present but empty, with has_value true. A missing file gives
  // an empty optional instead, and no warning appears here.
  void wurzelOhnePersonenGibtZweiLeereListen() {
    Fest fest;
    fest.personen(QStringLiteral("keine_personen.xml"));
    Boxen boxen;
    const auto daten = personen::personendaten_lesen(fest.basis);
    QVERIFY(daten.has_value());
    QVERIFY(daten->nummern.empty() && daten->punkte.empty());
    QVERIFY(personen::personennamen_lesen(fest.basis).isEmpty());
    QVERIFY(boxen.gelesen().isEmpty());
  }

  // Nothing but a missing file has a branch of its own: an error reaches
  // the caller, and no warning is shown.
  void leseFehlerGehenAnDenAufrufer() {
    // If the Umwandlungs_fehler does not arrive, meldung stays empty and the comparison below
    // fails.
    Fest fest;
    fest.personen(QStringLiteral("punkte_kein_integer.xml"));
    Boxen boxen;
    QString meldung;
    try {
      personen::personendaten_lesen(fest.basis);
    } catch (const plattform::Umwandlungs_fehler& fehler) {
      meldung = QString::fromUtf8(fehler.what());
    }
    QCOMPARE(meldung, QStringLiteral("'12a' ist kein gültiger Integerwert"));
    QVERIFY(boxen.gelesen().isEmpty());
  }

  // A folder sits at each file path. Both readers treat it as a missing file, which gives two
  // warnings.
  void ordnerStattDateiGiltAlsFehlend() {
    Fest fest;
    QVERIFY(QDir().mkdir(fest.personendatei()));
    QVERIFY(QDir().mkdir(fest.matrixdatei()));
    Boxen boxen;
    QVERIFY(!personen::personendaten_lesen(fest.basis).has_value());
    QVERIFY(personen::matrix_lesen(fest.basis).empty());
    QCOMPARE(boxen.gelesen().size(), 2);
  }

  void startmatixSchreibtDieMatrixdatei() {
    Fest fest;
    Hauptfenster haupt;
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    fest.personen(QStringLiteral("zwei_personen.xml"));
    bool gesperrt = false;
    bool sanduhr = false;
    QPoint abstand_der_mitten;
    // The values are only recorded here and checked after trigger returns, because a QVERIFY
    // inside this lambda would return from the lambda, not from the test.
    waehrend_des_aufbaus([&] {
      gesperrt = !fest.act_matix.isEnabled();
      sanduhr = sanduhr_steht();
      // dlg_matrix is the progress window while the matrix is being built. Frame centres can
      // differ by a few pixels, so the check below allows a Manhattan distance of up to 4.
      abstand_der_mitten =
          personen::dlg_matrix->frameGeometry().center() - haupt.frameGeometry().center();
    });
    Boxen boxen;
    fest.act_matix.trigger();
    QVERIFY(boxen.gelesen().isEmpty());
    QCOMPARE(test::datei_inhalt(fest.matrixdatei()), zwei_personen_matrix);
    QVERIFY(gesperrt);
    QVERIFY(sanduhr);
    QVERIFY2(abstand_der_mitten.manhattanLength() <= 4,
             qPrintable(
                 QStringLiteral("%1, %2").arg(abstand_der_mitten.x()).arg(abstand_der_mitten.y())));
    // After a successful run the action is enabled again and no override cursor is left.
    QVERIFY(fest.act_matix.isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(personen::matrix_lesen(fest.basis), (Startmatrix{{1}, {0}}));
    QDir ordner(fest.ordner.path());
    // Only the two files remain in the folder, so nothing else is left beside the matrix file
    // after saving.
    QCOMPARE(ordner.entryList(QDir::Files), (QStringList{"Fest_matrix.xml", "Fest_person.xml"}));
  }

  // The placement commands read the earlier matrix until "Startmatix" runs
  // again.
  void matrixBleibtBisStartmatixWiederLaeuft() {
    Fest fest;
    fest.personen(QStringLiteral("zwei_personen.xml"));
    // This first run writes the matrix for two persons. Changing the persons file afterwards does
    // not change what matrix_lesen returns.
    fest.act_matix.trigger();
    fest.personen(QStringLiteral("drei_personen.xml"));
    QCOMPARE(personen::matrix_lesen(fest.basis), (Startmatrix{{1}, {0}}));
    fest.act_matix.trigger();
    // With three persons, each row lists the indexes of the two other persons.
    QCOMPARE(personen::matrix_lesen(fest.basis), (Startmatrix{{2, 1}, {2, 0}, {0, 1}}));
  }

  void ohnePersonendateiKeineMatrix() {
    Fest fest;
    // "alt" is written first, so the final comparison shows the error path left the earlier file
    // untouched.
    test::datei_schreiben(fest.matrixdatei(), "alt");
    Zeigezaehler gezeigt;
    bool sanduhr_bei_der_meldung = false;
    // The callback runs when a box is shown and records that the hourglass was still up at that
    // moment. Only afterwards is the cursor expected to be gone.
    Boxen boxen([&] { sanduhr_bei_der_meldung = sanduhr_steht(); });
    fest.act_matix.trigger();
    QCOMPARE(boxen.gelesen().size(), 1);
    const auto& box = boxen.gelesen().front();
    QCOMPARE(box.text, QStringLiteral("Startmatrix wurde nicht erstellt"));
    // The title is the application title that main sets.
    QCOMPARE(box.titel, QStringLiteral("Merovalquint"));
    QCOMPARE(box.knoepfe, QStringList{"OK"});
    QVERIFY(sanduhr_bei_der_meldung);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(gezeigt.anzahl, 0);
    QCOMPARE(test::datei_inhalt(fest.matrixdatei()), QByteArray("alt"));
  }

  // Every error ends the command in the application-wide report, with the
  // normal cursor back and the earlier matrix file as it was.
  void startmatixFehler_data() {
    QTest::addColumn<QString>("testdatei");
    QTest::addColumn<QByteArray>("erzeugt");  // instead of a test file
    QTest::addColumn<QString>("meldung");     // "*" first: the message ends so
    // The expected number of progress windows shown; it is 0 in every row.
    QTest::addColumn<int>("fenster");
    const QString bereich =
        QStringLiteral("Eigenschaft TProgressBar außerhalb des zulässigen Bereichs");
    // Zero persons and one person both end in the same range error.
    QTest::newRow("keine Personen") << "keine_personen.xml" << QByteArray() << bereich << 0;
    QTest::newRow("eine Person") << "eine_person.xml" << QByteArray() << bereich << 0;
    QTest::newRow("punkte kein Integer")
        << "punkte_kein_integer.xml" << QByteArray() << "'12a' ist kein gültiger Integerwert" << 0;
    // 99999999999 lies outside the 32-bit integer range, so the conversion refuses it.
    QTest::newRow("zu große Zahl") << "punkte_zu_gross.xml" << QByteArray()
                                   << "'99999999999' ist kein gültiger Integerwert" << 0;
    QTest::newRow("punkte mit Kindelement")
        << "punkte_mit_kind.xml" << QByteArray()
        << "Element \"punkte\" enthält keinen einzelnen Textknoten" << 0;
    // Rows starting with "*" name the persons file, whose temporary path differs on each run. For
    // them, the test below checks the start, the path and the end separately.
    QTest::newRow("abgeschnitten")
        << "abgeschnitten.xml" << QByteArray()
        << "*ist kein wohlgeformtes XML-Dokument: End-Tag fehlt oder passt nicht zum Start-Tag "
           "(Zeile 1, Spalte 92)"
        << 0;
    QTest::newRow("leere Datei")
        << "leer.xml" << QByteArray()
        << "*ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 1)" << 0;
    QTest::newRow("falsche Wurzel") << "falsche_wurzel.xml" << QByteArray()
                                    << "*enthält kein Wurzelelement \"personendaten\"" << 0;
    QTest::newRow("Person ohne punkte")
        << "ohne_punkte.xml" << QByteArray() << "*hat kein Element \"punkte\"" << 0;
    QTest::newRow("tiefe Verschachtelung")
        << QString() << tief_verschachtelt()
        << "Element \"punkte\" enthält keinen einzelnen Textknoten" << 0;
    // Here 10 × 1024 × 1024 = 10485760 nines fill one "punkte". The message quotes only a prefix
    // and gives the full length. Neither person has a "nummer", yet the expected error is still
    // the one for "punkte".
    QTest::newRow("zehn Megabyte in punkte")
        << QString()
        << "<personendaten><p><punkte>1</punkte></p><p><punkte>" +
               QByteArray(qsizetype{10} * 1024 * 1024, '9') + "</punkte></p></personendaten>"
        << "'9999999999999999999999999999999999999999…' (10485760 Zeichen) ist kein gültiger "
           "Integerwert"
        << 0;
  }

  void startmatixFehler() {
    QFETCH(QString, testdatei);
    QFETCH(QByteArray, erzeugt);
    QFETCH(QString, meldung);
    QFETCH(int, fenster);
    Fest fest;
    // An empty file name picks the generated bytes of the row instead of a fixture.
    if (testdatei.isEmpty()) {
      test::datei_schreiben(fest.personendatei(), erzeugt);
    } else {
      fest.personen(testdatei);
    }
    test::datei_schreiben(fest.matrixdatei(), "alt");
    Zeigezaehler gezeigt;
    Boxen boxen;
    fest.act_matix.trigger();

    QCOMPARE(boxen.gelesen().size(), 1);
    const auto& box = boxen.gelesen().front();
    QCOMPARE(box.titel, QStringLiteral("Fehler"));
    QCOMPARE(box.knoepfe, QStringList{"OK"});
    // For example, "abgeschnitten" must give a text that starts with "Die ", contains the path of
    // the persons file, and ends with the parse message plus the hook's suffix.
    if (meldung.startsWith(QLatin1Char('*'))) {
      QVERIFY2(box.text.endsWith(meldung.mid(1) + anhang), qPrintable(box.text));
      QVERIFY2(box.text.startsWith(QStringLiteral("Die ")), qPrintable(box.text));
      QVERIFY2(box.text.contains(fest.personendatei()), qPrintable(box.text));
    } else {
      QCOMPARE(box.text, meldung + anhang);
    }
    QCOMPARE(gezeigt.anzahl, fenster);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(fest.act_matix.isEnabled());
    QCOMPARE(test::datei_inhalt(fest.matrixdatei()), QByteArray("alt"));
    // dlg_matrix is null again after every error, whichever step failed.
    QVERIFY(personen::dlg_matrix == nullptr);
  }

  // A matrix the memory cannot hold is refused before anything is built:
  // a warning names the persons and the memory needed, no progress window,
  // the earlier matrix file as it was.
  void zuGrosseMatrixWirdAbgelehnt() {
    const std::uint64_t speicher = personen::nutzbarer_speicher();
    // Start at sqrt(memory / 4), then step up to the first n whose matrix needs more than the
    // usable memory. With 16 GiB this starts at 65536, and the line below turns a result of 65536
    // into 78643.
    auto n = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(speicher) / 4));
    while (personen::startmatrix_bytes(n) <= speicher) ++n;
    n += n / 5;  // clear of the bound, so the two sizes differ in the message too
    // Each generated person takes about 25 bytes, so 3,000,000 persons already make a file of
    // roughly 75 MB.
    if (n > 3'000'000) QSKIP("Dieser Rechner hat zu viel Speicher für eine Personendatei im Test");
    Fest fest;
    QByteArray personen = "<personendaten>";
    for (std::uint64_t i = 0; i < n; ++i)
      personen += "<p><punkte>" + QByteArray::number(i % 97) + "</punkte></p>";
    test::datei_schreiben(fest.personendatei(), personen + "</personendaten>");
    test::datei_schreiben(fest.matrixdatei(), "alt");
    Zeigezaehler gezeigt;
    bool sanduhr_bei_der_meldung = false;
    Boxen boxen([&] { sanduhr_bei_der_meldung = sanduhr_steht(); });
    fest.act_matix.trigger();

    QCOMPARE(boxen.gelesen().size(), 1);
    const auto& box = boxen.gelesen().front();
    QCOMPARE(box.titel, QStringLiteral("Warnung"));
    // The person count appears with German digit grouping, for example 78643 as "78.643".
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString anfang = QStringLiteral("Die Startmatrix für %1 Personen braucht ")
                               .arg(deutsch.toString(static_cast<qulonglong>(n)));
    QVERIFY2(box.text.startsWith(anfang), qPrintable(box.text));
    QVERIFY2(box.text.endsWith(QStringLiteral("B. Startmatrix wurde nicht erstellt.")),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral(" Arbeitsspeicher, verfügbar sind höchstens ")),
             qPrintable(box.text));
    // The warning is shown while the hourglass is still up. No progress window appears, and the
    // cursor and action are restored afterwards.
    QVERIFY(sanduhr_bei_der_meldung);
    QCOMPARE(gezeigt.anzahl, 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(fest.act_matix.isEnabled());
    QCOMPARE(test::datei_inhalt(fest.matrixdatei()), QByteArray("alt"));
  }

  // The save fails after the window has come and gone.
  void startmatixKannNichtSpeichern() {
    Fest fest;
    fest.personen(QStringLiteral("zwei_personen.xml"));
    // A folder at the matrix path lets the build succeed and makes only the save fail. That is why
    // one progress window is counted below.
    QVERIFY(QDir().mkdir(fest.matrixdatei()));
    Zeigezaehler gezeigt;
    Boxen boxen;
    fest.act_matix.trigger();
    QCOMPARE(boxen.texte(),
             QStringList{QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: Es "
                                        "ist ein Ordner")
                             .arg(fest.matrixdatei()) +
                         anhang});
    QCOMPARE(gezeigt.anzahl, 1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(QFileInfo(fest.matrixdatei()).isDir());
    // The folder is still there, and no other file was left behind by the failed save.
    QCOMPARE(QDir(fest.ordner.path()).entryList(QDir::Files), QStringList{"Fest_person.xml"});
  }

  void matrixLesen() {
    Fest fest;
    Boxen boxen;
    // An existing empty file is a load error, not a missing file.
    test::datei_schreiben(fest.matrixdatei(), QByteArray());
    QString meldung;
    try {
      personen::matrix_lesen(fest.basis);
    } catch (const std::exception& fehler) {
      meldung = QString::fromUtf8(fehler.what());
    }
    QVERIFY2(meldung.endsWith(QStringLiteral(
                 "ist kein wohlgeformtes XML-Dokument: kein Wurzelelement (Zeile 1, Spalte 1)")),
             qPrintable(meldung));
    QVERIFY(boxen.gelesen().isEmpty());

    // A matrix saved for zero persons reads back as empty without a warning, unlike a missing
    // file.
    personen::matrix_speichern(fest.basis, 0, {});
    QVERIFY(personen::matrix_lesen(fest.basis).empty());
    QVERIFY(boxen.gelesen().isEmpty());
  }
};

int main(int argc, char** argv) {
  // The application title set here is the title of the "Startmatrix wurde nicht erstellt" box.
  plattform::Anwendung app(argc, argv);
  app.titel_setzen(QStringLiteral("Merovalquint"));
  // The main window's report of what a command did not catch.
  app.ausnahme_hook_setzen([](const std::exception& fehler) {
    // Every command run through geschuetzt_ausfuehren ends here on an exception. That gives the
    // "Fehler" boxes whose text is the message plus anhang.
    plattform::fehler_melden(QString::fromUtf8(fehler.what()) + anhang);
  });
  Test_personen test;
  // qExec runs each private slot, and for each slot with a _data companion it runs once per row.
  return QTest::qExec(&test, argc, argv);
}

#include "test_personen.moc"
