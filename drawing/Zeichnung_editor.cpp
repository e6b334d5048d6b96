#include "Zeichnung_editor.h"

#include <QAction>
#include <QSpinBox>
#include <exception>
#include <utility>

#include "Datei.h"
#include "Figuren_malen.h"
#include "Meldung.h"
#include "Sanduhr.h"
#include "Umwandlung.h"
#include "Zeichenflaeche.h"
#include "Zeichnung_datei.h"
#include "Zeichnung_fragen.h"

namespace merovalquint::zeichnen {

std::int32_t stift_dicke(const QSpinBox& dicke) {
  try {
    return plattform::str_to_int(dicke.cleanText().toStdString());
  } catch (const plattform::Umwandlungs_fehler&) {
    return dicke.minimum();
  }
}

// Each tool's command shows whether it is the chosen one, whatever
// triggered the choice.
void werkzeug_waehlen(Zeichenfenster& fenster, std::int32_t art) {
  Zug zug = fenster.zug();
  zug.art = art;
  fenster.zug_setzen(zug);
  for (const zeichnen::Werkzeug& werkzeug : zeichnen::werkzeuge()) {
    if (QAction* aktion = fenster.aktion_namens(werkzeug.knopf.name)) {
      aktion->setChecked(werkzeug.art == art);
    }
  }
}

void maus_gedrueckt(Zeichenfenster& fenster, QPoint punkt) {
  Zug zug = fenster.zug();
  zug.start = punkt;
  fenster.zug_setzen(zug);
}

void maus_bewegt(Zeichenfenster& fenster, Qt::MouseButtons gehalten, QPoint punkt) {
  Zug zug = fenster.zug();
  if (gehalten.testFlag(Qt::LeftButton)) vorschau_zeichnen(fenster, zug, punkt);
  zug.ende = punkt;
  fenster.zug_setzen(zug);
}

void maus_losgelassen(Zeichenfenster& fenster, QPoint punkt) {
  fenster.figuren().push_back(figur_abschliessen(fenster, fenster.zug(), punkt));
  fenster.zeichnungsstand().geaendert = true;
  zeichnung_zeichnen(fenster);
}

void vorschau_zeichnen(Zeichenfenster& fenster, const Zug& zug, QPoint neu) {
  Zeichenflaeche& f = fenster.leinwand();
  // The last preview goes in white with the width it was drawn with.
  f.stift_farbe_setzen(Qt::white);
  f.figur_zeichnen(zug.art, zug.start, zug.ende);
  f.stift_farbe_setzen(Qt::black);
  f.stift_breite_setzen(fenster.stift_dicke());
  f.figur_zeichnen(zug.art, zug.start, neu);
}

// Any button's release adds a figure, with or without a press before it.
// A line ends at the last stored move, the other kinds at the release
// point; the record keeps the stored move for all kinds.
Zeichnungselement figur_abschliessen(Zeichenfenster& fenster, const Zug& zug, QPoint losgelassen) {
  Zeichenflaeche& f = fenster.leinwand();
  f.stift_farbe_setzen(Qt::black);
  f.figur_zeichnen(zug.art, zug.start, zug.art == figur::linie ? zug.ende : losgelassen);
  Zeichnungselement neu;
  neu.startx = zug.start.x();
  neu.starty = zug.start.y();
  neu.endx = zug.ende.x();
  neu.endy = zug.ende.y();
  neu.ebene = 1;
  neu.dick = fenster.stift_dicke();
  neu.figur = zug.art;
  neu.nummer = 0;
  return neu;
}

// In the pen colour the surface holds; later figures cover earlier ones
// with their white fill. An empty drawing does not make the bitmap.
void zeichnung_zeichnen(Zeichenfenster& fenster) {
  const std::vector<Zeichnungselement>& zeichnung = fenster.figuren();
  if (zeichnung.empty()) return;
  fenster.leinwand().figuren_zeichnen(zeichnung);
}

void zeichnung_leeren(Zeichenfenster& fenster) {
  fenster.figuren().clear();
  fenster.zeichnungsstand().geaendert = false;
  fenster.leinwand_leeren();
}

namespace {

QString anzeige(const std::filesystem::path& datei) {
  return QString::fromStdString(datei.string());
}

}  // namespace

bool zeichnung_speichern(Zeichenfenster& fenster) {
  Zeichnungsstand& stand = fenster.zeichnungsstand();
  const auto datei = zeichnung_dateiname(fenster.zeichnungsbasis());
  if (stand.nicht_gelesen.contains(datei) && !unlesbare_datei_ersetzen_fragen(anzeige(datei))) {
    return false;
  }
  zeichnung_schreiben(fenster.figuren(), datei);
  stand.nicht_gelesen.erase(datei);
  stand.geaendert = false;
  return true;
}

void zeichnung_speichern_gemeldet(Zeichenfenster& fenster) {
  mit_meldung([&fenster] { zeichnung_speichern(fenster); },
              QStringLiteral(". Zeichnung wurde nicht gespeichert."));
}

// The file is read whole before anything changes, so a fault in any
// figure leaves the figures and the surface as they were.
void zeichnung_laden(Zeichenfenster& fenster) {
  Zeichnungsstand& stand = fenster.zeichnungsstand();
  const auto datei = zeichnung_dateiname(fenster.zeichnungsbasis());
  if (!plattform::datei_vorhanden(datei)) return;
  const plattform::Sanduhr sanduhr;
  std::vector<Zeichnungselement> gelesen;
  try {
    zeichnung_anhaengen(datei, gelesen);
  } catch (...) {
    stand.nicht_gelesen.insert(datei);
    throw;
  }
  fenster.figuren() = std::move(gelesen);
  stand.nicht_gelesen.erase(datei);
  stand.geaendert = false;
  fenster.leinwand_leeren();
  zeichnung_zeichnen(fenster);
}

void zeichnung_laden_gemeldet(Zeichenfenster& fenster) {
  mit_meldung([&fenster] { zeichnung_laden(fenster); },
              QStringLiteral(". Zeichnung wurde nicht geladen."));
}

bool vor_festwechsel_sichern(Zeichenfenster& fenster) {
  if (!fenster.zeichnungsstand().geaendert) return true;
  switch (aenderungen_speichern_fragen(anzeige(zeichnung_dateiname(fenster.zeichnungsbasis())))) {
    case Antwort::verwerfen:
      return true;
    case Antwort::abbrechen:
      return false;
    case Antwort::speichern:
      break;
  }
  bool gespeichert = false;
  mit_meldung([&] { gespeichert = zeichnung_speichern(fenster); },
              QStringLiteral(". Zeichnung wurde nicht gespeichert."));
  return gespeichert;
}

void mit_meldung(const std::function<void()>& aufruf, const QString& zusatz) {
  try {
    aufruf();
  } catch (const std::exception& fehler) {
    plattform::fehler_melden(QString::fromUtf8(fehler.what()) + zusatz);
  }
}

}  // namespace merovalquint::zeichnen
