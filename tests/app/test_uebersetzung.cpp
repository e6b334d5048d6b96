// Qt's own dialogs and standard buttons speak German, whatever the
// system's language (the test runs under LC_ALL=C).
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "Anwendung.h"
#include "Uebersetzung.h"

using namespace merovalquint;

// QTest runs initTestCase before every other slot, and if it fails the remaining slots are
// skipped, so a failed load of the German texts is reported once rather than in every check.
class Test_uebersetzung : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // qt_deutsch_laden must report success, because every later comparison expects German text.
    QVERIFY(plattform::qt_deutsch_laden());
    // The file dialog's dates and file types.
    QCOMPARE(QLocale().language(), QLocale::German);
  }

  // Each row gives the object name of a label inside the file dialog and its expected text; the &
  // in "Datei&name:" marks the mnemonic and is part of what QLabel::text returns.
  void dateidialog_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Suchen in") << "lookInLabel"
                               << "Suchen in:";
    QTest::newRow("Dateiname") << "fileNameLabel"
                               << "Datei&name:";
    QTest::newRow("Dateityp") << "fileTypeLabel"
                              << "Dateien des Typs:";
  }

  void dateidialog() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFileDialog dialog;
    // DontUseNativeDialog makes Qt build the dialog from its own widgets, so the labels and button
    // box exist as children that findChild can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // AcceptOpen makes the accept button the Open button, which is why "&Öffnen" is expected.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    auto* label = dialog.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(knoepfe);
    QStringList texte;
    for (QAbstractButton* b : knoepfe->buttons()) texte << b->text();
    // The whole list is compared, so an extra button or a different order also fails.
    QCOMPARE(texte, (QStringList{"&Öffnen", "Abbrechen"}));
  }

  // Sizes and dates in the file list, which Qt writes in the system's
  // locale.
  void dateiliste() {
    // An empty file in a fresh folder gives the list one known row: the name Sommer.pro, zero
    // bytes and a modification time the test can read back.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QFile leer(ordner.filePath(QStringLiteral("Sommer.pro")));
    QVERIFY(leer.open(QIODevice::WriteOnly));
    leer.close();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    plattform::dateiliste_deutsch(dialog);
    // Detail mode shows the size and date columns; in QFileSystemModel, column 1 is the size and
    // column 3 is the modification date.
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(ordner.path());
    dialog.show();
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(liste);
    QAbstractItemModel* modell = liste->model();
    // The file system model fills in its rows in the background, so QTRY_VERIFY keeps the event
    // loop running and polls until the row exists, for up to five seconds by default.
    QTRY_VERIFY(modell->index(0, 0, liste->rootIndex()).isValid());
    const QModelIndex datei = modell->index(0, 0, liste->rootIndex());
    QCOMPARE(datei.data().toString(), QStringLiteral("Sommer.pro"));
    QCOMPARE(datei.siblingAtColumn(1).data().toString(), QStringLiteral("0 Bytes"));
    const QDateTime geaendert = QFileInfo(leer).lastModified();
    // The expected date is built from the file's own lastModified with an explicit German locale,
    // so the check holds whatever time the file got.
    QCOMPARE(datei.siblingAtColumn(3).data().toString(),
             QLocale(QLocale::German).toString(geaendert, QLocale::ShortFormat));
  }

  // The entries of the result browser's context menu.
  void browsermenue_data() {
    // Each row pairs an English source text with the German text expected in the context
    // RenderViewContextMenuQt.
    QTest::addColumn<QString>("englisch");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("Neu laden") << "Reload"
                               << "Neu laden";
    QTest::newRow("Kopieren") << "Copy"
                              << "Kopieren";
    QTest::newRow("Alles auswählen") << "Select all"
                                     << "Alles auswählen";
  }

  void browsermenue() {
    QFETCH(QString, englisch);
    QFETCH(QString, deutsch);
    // translate returns the source text unchanged when the context has no translation, so a
    // missing entry shows up as the English word.
    QCOMPARE(QCoreApplication::translate("RenderViewContextMenuQt", qPrintable(englisch)), deutsch);
  }

  void standardknoepfe() {
    // Ok is created but not compared; only the other four buttons' texts are checked, with &
    // marking the mnemonic.
    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Help | QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::Help)->text(), QStringLiteral("Hilfe"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nein"));
  }
};

int main(int argc, char** argv) {
  // The application object is constructed before the test object and before any slot creates
  // widgets.
  plattform::Anwendung anwendung(argc, argv);
  Test_uebersetzung tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_uebersetzung.moc"
