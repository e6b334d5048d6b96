// The table of contents of a help file and the links of its pages: the
// entries keep their bounds and depths, and every link that stays in the
// help file leads to a plain absolute path, never above its root.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "Chm_system.h"
#include "Fuzz_eingabe.h"
#include "Hilfe_pfad.h"
#include "Hilfe_pruefen.h"
#include "Inhaltsverzeichnis.h"

using namespace merovalquint;

namespace {

void ziel_pruefen(const QString& verweis) {
  const auto ziel = plattform::verweis_aufloesen(QStringLiteral("/sub/seite.htm"), verweis);
  if (!ziel) return;
  fuzz::pruefen(ziel->pfad.startsWith(QLatin1Char('/')), "ein Ziel ohne führenden Schrägstrich");
  const QStringList teile = ziel->pfad.mid(1).split(QLatin1Char('/'));
  for (const QString& teil : teile) {
    fuzz::pruefen(!teil.isEmpty() && teil != QLatin1String(".") && teil != QLatin1String(".."),
                  "ein Ziel mit leerem, \".\" oder \"..\" Teil");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const auto text = fuzz::als_text(daten, groesse);
  const auto eintraege = plattform::inhaltsverzeichnis_lesen(
      QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
  fuzz::inhalt_pruefen(eintraege);
  for (const plattform::Inhalt_eintrag& eintrag : eintraege) ziel_pruefen(eintrag.seite);
  // The whole input once more as a link, as a page might hold it.
  if (groesse <= 4096)
    ziel_pruefen(plattform::chm_text(QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
  return 0;
}
