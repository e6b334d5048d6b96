// Entry point of Merovalquint.
#include <QStringList>

#include "Anwendung.h"
#include "Kommandozeile.h"
#include "Meldung.h"
#include "Splashtisch_frm.h"
#include "Start.h"
#include "Stuhl_main.h"

using namespace merovalquint;

namespace {

int starten(plattform::Anwendung& anwendung) {
  frm_splshtisch = splash_zeigen();
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  anwendung.hilfedatei_setzen(QStringLiteral("Merovalquint_Hilfe.chm"));
  auto* fenster = new Tmain_stuhl(nullptr);
  fenster->setAttribute(Qt::WA_DeleteOnClose, false);
  fenster->projekt_setzen(projekt_aus_argumenten(QCoreApplication::arguments()));
  fenster->show();
  QApplication::exec();
  delete fenster;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto anwendung = anwendung_starten(argc, argv);
  try {
    try {
      return starten(*anwendung);
    } catch (const std::exception& fehler) {
      anwendung->ausnahme_anzeigen(fehler);
    } catch (...) {
      throw std::runtime_error(
          "Im Programm Merovalquint ist ein schwerer Ausnahmefehler aufgetreten");
    }
  } catch (const std::exception& schwer) {
    plattform::fehler_melden(
        QString::fromUtf8(schwer.what()) +
        QStringLiteral(". Es ist ein schwerer Ausnahmefehler aufgetreten. Programm wird beendet."));
  }
  return 0;
}
