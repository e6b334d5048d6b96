#include "Hilfe_datei.h"

#include <QFileInfo>

#include "Chm_leser.h"
#include "Chm_paket.h"
#include "Hilfe_fehler.h"
#include "Hilfe_pfad.h"

namespace merovalquint::plattform {

namespace {

const QByteArray leer;

const QByteArray& datei_oder_leer(const Chm_archiv& archiv, const QString& pfad) {
  const QByteArray* inhalt = archiv.inhalt(pfad);
  return inhalt ? *inhalt : leer;
}

bool ist_seite(const QString& pfad) {
  return pfad.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
         pfad.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// The contents file the system file names, else the first one there is.
QString inhaltsdatei(const Chm_archiv& archiv, const Chm_system& system) {
  if (!system.inhaltsdatei.isEmpty()) {
    QString genannt = thema_finden(archiv, system.inhaltsdatei);
    if (!genannt.isEmpty()) return genannt;
  }
  for (const QString& pfad : archiv.pfade()) {
    if (pfad.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) return pfad;
  }
  return {};
}

}  // namespace

Hilfe_datei Hilfe_datei::laden(const QString& pfad, const QString& entpacker) {
  if (!QFileInfo(pfad).isFile()) {
    throw hilfedatei_fehlt(pfad);
  }
  auto archiv = paket::lesen(chm_auspacken_lassen(pfad, entpacker));
  if (!archiv) throw hilfedatei_beschaedigt(pfad);
  return aus_archiv(std::move(*archiv), pfad);
}

Hilfe_datei Hilfe_datei::aus_archiv(Chm_archiv archiv, const QString& name) {
  Hilfe_datei datei;
  datei.archiv_ = std::move(archiv);
  datei.system_ = system_lesen(datei_oder_leer(datei.archiv_, QStringLiteral("/#SYSTEM")));
  auto kontexte = kontexte_lesen(datei.archiv_);
  if (!kontexte) throw hilfedatei_beschaedigt(name);
  datei.kontexte_ = std::move(*kontexte);
  datei.inhalt_lesen();
  datei.startseite_bestimmen(name);
  return datei;
}

void Hilfe_datei::inhalt_lesen() {
  const QString hhc = inhaltsdatei(archiv_, system_);
  if (hhc.isEmpty()) return;
  inhalt_ = inhaltsverzeichnis_lesen(datei_oder_leer(archiv_, hhc));
  for (Inhalt_eintrag& eintrag : inhalt_) {
    const auto ziel =
        eintrag.seite.isEmpty() ? std::nullopt : verweis_aufloesen(hhc, eintrag.seite);
    eintrag.seite = ziel ? archiv_.gespeicherter_pfad(ziel->pfad) : QString();
  }
}

void Hilfe_datei::startseite_bestimmen(const QString& name) {
  if (!system_.standardthema.isEmpty()) startseite_ = thema_finden(archiv_, system_.standardthema);
  for (const Inhalt_eintrag& eintrag : inhalt_) {
    if (!startseite_.isEmpty()) break;
    startseite_ = eintrag.seite;
  }
  for (const QString& pfad : archiv_.pfade()) {
    if (!startseite_.isEmpty()) break;
    if (ist_seite(pfad)) startseite_ = pfad;
  }
  if (startseite_.isEmpty()) {
    throw Hilfe_fehler(QStringLiteral("Die Hilfedatei „%1“ enthält keine Seiten.").arg(name));
  }
}

std::optional<QString> Hilfe_datei::thema(std::int32_t kontext) const {
  const auto treffer = kontexte_.find(kontext);
  if (treffer == kontexte_.end()) return std::nullopt;
  return treffer->second;
}

}  // namespace merovalquint::plattform
