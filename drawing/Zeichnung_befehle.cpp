// The drawing file of the project and the commands that save and load it.
#include <QString>
#include <exception>

#include "Datei.h"
#include "Meldung.h"
#include "Stuhl_main.h"
#include "Zeichnung_datei.h"

namespace merovalquint {

namespace {

// The two drawing commands report what the file code raises in a box of
// their own; anything that is no std::exception goes on to the caller.
template <typename Aufruf>
void mit_meldung(Aufruf&& aufruf, const char* zusatz) {
  try {
    aufruf();
  } catch (const std::exception& fehler) {
    plattform::fehler_melden(QString::fromUtf8(fehler.what()) + QString::fromUtf8(zusatz));
  }
}

}  // namespace

void Tmain_stuhl::zeichnung_speichern() {
  zeichnung_schreiben(zeichnung, zeichnung_dateiname(projekt_basis()));
}

void Tmain_stuhl::zeichnung_laden() {
  const auto datei = zeichnung_dateiname(projekt_basis());
  if (!plattform::datei_vorhanden(datei)) return;
  zeichnung_anhaengen(datei, zeichnung);
  zeichnung_zeichnen();
}

void Tmain_stuhl::act_saveExecute(QObject*) { zeichnung_speichern(); }

void Tmain_stuhl::act_savepictureExecute(QObject*) {
  mit_meldung([this] { zeichnung_speichern(); }, ". Zeichnung wurde nicht gespeichert.");
}

void Tmain_stuhl::act_loadimageExecute(QObject*) {
  mit_meldung([this] { zeichnung_laden(); }, ". Zeichnung wurde nicht geladen.");
}

}  // namespace merovalquint
