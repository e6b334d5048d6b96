// The yardstick for the program's start: the least a Qt Widgets program
// does to bring a window of the splash's size to the screen, linked
// against the same Qt and started on the same display.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setWindowTitle(QStringLiteral("Minifenster"));
  fenster.resize(793, 415);
  fenster.show();
  return QApplication::exec();
}
