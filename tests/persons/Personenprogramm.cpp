// Stands in for the person manager in the tests. It records how it was
// started, then shows a window captioned "PersonenVerwaltung" until that
// is closed or a minute has passed.
//
// The record goes into the folder named by PERSONENPROGRAMM_PROTOKOLL, one
// file per start named after the process id: the number of arguments,
// then each argument as hexadecimal bytes on a line of its own, so that
// blanks, quotes and line breaks survive. It appears whole, by rename.
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

void protokollieren(int argc, char** argv) {
  const char* ordner = std::getenv("PERSONENPROGRAMM_PROTOKOLL");
  if (ordner == nullptr) return;
  QByteArray text = QByteArray::number(argc - 1) + '\n';
  for (int i = 1; i < argc; ++i) text += QByteArray(argv[i]).toHex() + '\n';
  const QString name = QDir(QFile::decodeName(ordner)).filePath(QString::number(::getpid()));
  QFile datei(name + QStringLiteral(".neu"));
  if (!datei.open(QIODevice::WriteOnly)) return;
  datei.write(text);
  datei.close();
  QFile::rename(datei.fileName(), name + QStringLiteral(".txt"));
}

}  // namespace

int main(int argc, char** argv) {
  // Before Qt sees the arguments: it would take some of them for itself.
  protokollieren(argc, argv);
  int qt_argc = 1;
  QApplication anwendung(qt_argc, argv);
  QWidget fenster;
  fenster.setWindowTitle(QStringLiteral("PersonenVerwaltung"));
  fenster.resize(300, 200);
  fenster.show();
  QTimer::singleShot(60000, &anwendung, &QApplication::quit);
  return QApplication::exec();
}
