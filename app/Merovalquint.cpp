// Entry point of Merovalquint.
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

#include "Anwendung.h"
#include "Kommandozeile.h"
#include "Meldung.h"
#include "Schriften.h"
#include "Signale.h"
#include "Splashtisch_frm.h"
#include "Start.h"
#include "Stuhl_main.h"

using namespace merovalquint;

namespace {

// The window finder and the window geometry work with X11: on a Wayland
// desktop that also offers X11 the program runs on X11 unless a platform is
// chosen. Without any display Qt would abort with its own advice to
// reinstall; the user is told what is missing instead.
bool anzeige_waehlen() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
  }
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
  std::fputs(
      "Merovalquint braucht eine grafische Anzeige, aber weder DISPLAY noch WAYLAND_DISPLAY "
      "ist gesetzt. Bitte in einer Desktop-Sitzung starten.\n",
      stderr);
  return false;
}

int starten(plattform::Anwendung& anwendung) {
  frm_splshtisch = splash_zeigen();
  // The splash shows no text: the font, and with it the font configuration
  // that the first font added reads, waits until the splash is up.
  plattform::tahoma_laden();
  anwendung.titel_setzen(QStringLiteral("Merovalquint"));
  anwendung.hilfedatei_setzen(QStringLiteral("Merovalquint_Hilfe.chm"));
  Tmain_stuhl* fenster = nullptr;
  // Made before the window, so that a logout during start-up, too, closes
  // it as "Merovalquint Beenden" does once the message loop runs.
  const plattform::Signale signale([&fenster] {
    plattform::modale_fenster_abbrechen();
    if (fenster) fenster->close();
  });
  fenster = new Tmain_stuhl(nullptr);
  fenster->setAttribute(Qt::WA_DeleteOnClose, false);
  fenster->projekt_setzen(projekt_aus_argumenten(QCoreApplication::arguments()));
  fenster->show();
  // Showing runs the first message boxes in loops of their own; a window
  // closed in one of them (by a signal) has ended the program before its
  // message loop would start.
  if (fenster->isVisible()) QApplication::exec();
  delete fenster;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!anzeige_waehlen()) return 1;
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
