#include "Hilfe_start.h"

#include <optional>

#include "Hilfe_argumente.h"
#include "Hilfe_fehler.h"
#include "Meldung.h"

namespace merovalquint::plattform {

namespace {

Hilfe_datei datei_laden(const Hilfe_auftrag& auftrag, const QString& arbeitsordner,
                        const QString& programmordner, const QString& entpacker) {
  const QString pfad = hilfedatei_suchen(auftrag.datei, arbeitsordner, programmordner);
  if (pfad.isEmpty()) throw hilfedatei_fehlt(auftrag.datei);
  return Hilfe_datei::laden(pfad, entpacker);
}

}  // namespace

std::unique_ptr<Hilfe_fenster> hilfe_oeffnen(const QStringList& argumente,
                                             const QString& arbeitsordner,
                                             const QString& programmordner,
                                             const QString& entpacker) {
  std::unique_ptr<Hilfe_fenster> fenster;
  std::optional<QString> thema;
  Hilfe_auftrag auftrag;
  try {
    auftrag = auftrag_lesen(argumente);
    fenster = std::make_unique<Hilfe_fenster>(
        datei_laden(auftrag, arbeitsordner, programmordner, entpacker));
    thema = fenster->datei().thema(auftrag.kontext);
  } catch (const Hilfe_fehler& fehler) {
    fehler_melden(fehler.meldung());
    return nullptr;
  }
  fenster->seite_zeigen(thema.value_or(fenster->datei().startseite()));
  fenster->show();
  if (!thema) {
    warnung_melden(QStringLiteral("Zur Hilfenummer %1 gibt es in der Hilfedatei kein Thema. Die "
                                  "Startseite wird gezeigt.")
                       .arg(auftrag.kontext));
  }
  return fenster;
}

}  // namespace merovalquint::plattform
