// Entry point of Merovalquint.
#include <QStringList>

#include "Anwendung.h"
#include "Kommandozeile.h"
#include "Meldung.h"
#include "Schriften.h"
#include "Splashtisch_frm.h"
#include "Stuhl_main.h"
#include "Uebersetzung.h"
#include "Webbrowser.h"

using namespace merovalquint;

namespace {

int starten(plattform::Anwendung& anwendung) {
  frm_splshtisch = splash_zeigen();
  // The splash shows no text: the font, and with it the font configuration
  // that the first font added reads, waits until the splash is up.
  plattform::tahoma_laden();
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
  plattform::browser_vorbereiten();
  plattform::Anwendung anwendung(argc, argv);
  plattform::qt_deutsch_laden();
  try {
    try {
      return starten(anwendung);
    } catch (const std::exception& fehler) {
      anwendung.ausnahme_anzeigen(fehler);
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
