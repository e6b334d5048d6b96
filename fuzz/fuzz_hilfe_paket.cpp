// The packet in which the unpacking process hands a help file to the
// viewer, read as the viewer reads it: no packet, a help file, or the
// viewer's German message, never more.
#include <QByteArray>

#include "Chm_paket.h"
#include "Hilfe_fehler.h"
#include "Hilfe_pruefen.h"

using namespace merovalquint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const auto bytes = fuzz::als_text(daten, groesse);
  auto archiv = plattform::paket::lesen(
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!archiv) return 0;
  try {
    fuzz::hilfedatei_pruefen(
        plattform::Hilfe_datei::aus_archiv(std::move(*archiv), QStringLiteral("h.chm")));
  } catch (const plattform::Hilfe_fehler&) {
  }
  return 0;
}
