// The bookkeeping files of a help file one by one, free of the packet's
// lengths: the input is cut at a marker into "#SYSTEM", "#IVB", "#STRINGS"
// and the contents file, beside a few pages. Besides what every help file
// must satisfy, each name found is resolved as the simple search from the
// longest tail down would resolve it.
#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

#include "Chm_system.h"
#include "Hilfe_fehler.h"
#include "Hilfe_pruefen.h"

using namespace merovalquint;
using plattform::Chm_archiv;

namespace {

constexpr std::string_view marke = "\xff\x00\xff\x00";
constexpr const char* teile[] = {"/#SYSTEM", "/#IVB", "/#STRINGS", "/inhalt.hhc"};
constexpr const char* seiten[] = {"/a.htm", "/Sub/B.htm", "/sub/sub/c.htm", "/d e.htm"};

std::vector<std::string_view> schneiden(std::string_view eingabe) {
  std::vector<std::string_view> stuecke;
  while (stuecke.size() + 1 < std::size(teile)) {
    const std::size_t stelle = eingabe.find(marke);
    if (stelle == std::string_view::npos) break;
    stuecke.push_back(eingabe.substr(0, stelle));
    eingabe.remove_prefix(stelle + marke.size());
  }
  stuecke.push_back(eingabe);
  return stuecke;
}

QByteArray bytes(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString schlicht_finden(const Chm_archiv& archiv, const QString& name) {
  QString rest = Chm_archiv::normalisiert(name);
  while (true) {
    QString gefunden = archiv.gespeicherter_pfad(rest);
    if (!gefunden.isEmpty()) return gefunden;
    const qsizetype schnitt = rest.indexOf(QLatin1Char('/'), 1);
    if (schnitt < 0) return {};
    rest = rest.mid(schnitt);
  }
}

void namen_pruefen(const Chm_archiv& archiv, const QByteArray& strings) {
  for (const QByteArray& roh : strings.split('\0')) {
    if (roh.size() > 2000) continue;  // the simple search is quadratic
    const QString name = plattform::chm_text(roh);
    fuzz::pruefen(plattform::thema_finden(archiv, name) == schlicht_finden(archiv, name),
                  "thema_finden weicht von der schlichten Suche ab");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Chm_archiv archiv;
  for (const char* seite : seiten) archiv.hinzufuegen(QString::fromLatin1(seite), "<p>x</p>");
  const auto stuecke = schneiden(fuzz::als_text(daten, groesse));
  for (std::size_t i = 0; i < stuecke.size(); ++i) {
    archiv.hinzufuegen(QString::fromLatin1(teile[i]), bytes(stuecke[i]));
  }
  if (stuecke.size() > 2) namen_pruefen(archiv, bytes(stuecke[2]));
  try {
    fuzz::hilfedatei_pruefen(
        plattform::Hilfe_datei::aus_archiv(std::move(archiv), QStringLiteral("h.chm")));
  } catch (const plattform::Hilfe_fehler&) {
  }
  return 0;
}
