// Qt's own dialogs and standard buttons speak German, whatever the
// system's language (the test runs under LC_ALL=C).
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Anwendung.h"
#include "Uebersetzung.h"

using namespace merovalquint;

class Test_uebersetzung : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(plattform::qt_deutsch_laden());
    // The file dialog's dates and file types.
    QCOMPARE(QLocale().language(), QLocale::German);
  }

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
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    auto* label = dialog.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(knoepfe);
    QStringList texte;
    for (QAbstractButton* b : knoepfe->buttons()) texte << b->text();
    QCOMPARE(texte, (QStringList{"&Öffnen", "Abbrechen"}));
  }

  void standardknoepfe() {
    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Help | QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::Help)->text(), QStringLiteral("Hilfe"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nein"));
  }
};

int main(int argc, char** argv) {
  plattform::Anwendung anwendung(argc, argv);
  Test_uebersetzung tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "test_uebersetzung.moc"
