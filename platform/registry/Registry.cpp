#include "Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "Datei.h"
#include "Registry_namen.h"
#include "Registry_wert.h"
#include "Sicher_speichern.h"
#include "Systemfehler.h"
#include "Zwischendateien.h"

namespace merovalquint::plattform {

namespace {

using registry_namen::anzeigbar;
namespace wert = registry_wert;

// A value file beyond this size is no value of ours; it is not loaded.
constexpr qint64 groesste_wertdatei = qint64{64} * 1024;

Registry_fehler holen_fehlgeschlagen(const QString& name) {
  return Registry_fehler(
      QStringLiteral("Fehler beim Holen der Daten für '%1'").arg(anzeigbar(name)));
}

Registry_fehler falscher_typ(const QString& name) {
  return Registry_fehler(QStringLiteral("Ungültiger Datentyp für '%1'").arg(anzeigbar(name)));
}

Registry_fehler setzen_fehlgeschlagen(const QString& name, const std::string& grund) {
  return Registry_fehler(QStringLiteral("Fehler beim Setzen der Daten für '%1': %2")
                             .arg(anzeigbar(name), QString::fromStdString(grund)));
}

// Only a regular file is opened: a FIFO or device planted under a value's
// name would block or never end.
std::optional<QByteArray> datei_lesen(const QString& pfad) {
  if (!QFileInfo(pfad).isFile()) return std::nullopt;
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray inhalt = datei.read(groesste_wertdatei + 1);
  if (inhalt.size() > groesste_wertdatei || datei.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return inhalt;
}

// A crash or a full disk leaves the old value, never half of the new one
// or none; the German reason when the value cannot be written.
std::optional<std::string> datei_ersetzen(const QString& pfad, const QByteArray& inhalt) {
  try {
    sicher_speichern(datei_pfad(pfad), std::string_view(inhalt.constData(), inhalt.size()));
  } catch (const Speicher_fehler& fehler) {
    return fehler.grund();
  }
  return std::nullopt;
}

bool ordner_anlegen(const QString& pfad) { return QDir().mkpath(pfad); }

// The root key's folder with the German reason when it cannot be made.
std::optional<std::string> wurzel_anlegen(const QString& pfad) {
  std::error_code fehler;
  std::filesystem::create_directories(datei_pfad(pfad), fehler);
  if (fehler) return systemfehler_text(fehler.value());
  return std::nullopt;
}

Registry_fehler erzeugung_misslungen(const QString& schluessel) {
  return Registry_fehler(
      QStringLiteral("Erzeugung von Schlüssel %1 misslungen").arg(anzeigbar(schluessel)));
}

int sperre_nehmen(const QString& ordner, int art) {
  const int deskriptor = ::open(datei_pfad(ordner).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (deskriptor < 0) return -1;
  int ergebnis;
  do {
    ergebnis = ::flock(deskriptor, art);
  } while (ergebnis != 0 && errno == EINTR);
  if (ergebnis == 0) return deskriptor;
  ::close(deskriptor);
  return -1;
}

// A key in the making is a folder beside its place, named as no key can
// be named (keys never end in the values' ending), locked by its maker
// until it has taken its place.
QString anlage_praefix(const QString& name) { return name + QStringLiteral(".neu-"); }

bool ist_anlage(const QString& eintrag, const QString& name) {
  const QString vorn = anlage_praefix(name);
  const QLatin1String hinten(registry_namen::wert_endung);
  if (!eintrag.startsWith(vorn) || !eintrag.endsWith(hinten)) return false;
  const QString mitte = eintrag.mid(vorn.size(), eintrag.size() - vorn.size() - hinten.size());
  if (mitte.size() != 6) return false;
  for (const QChar c : mitte) {
    if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
  }
  return true;
}

// Keys in the making whose maker was killed.
void verwaiste_anlagen_entfernen(const QString& eltern, const QString& name) {
  QDirIterator eintraege(eltern, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  while (eintraege.hasNext()) {
    const QString pfad = eintraege.next();
    if (!ist_anlage(eintraege.fileName(), name)) continue;
    const int sperre = ::open(datei_pfad(pfad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sperre < 0) continue;
    if (::flock(sperre, LOCK_EX | LOCK_NB) == 0) QDir(pfad).removeRecursively();
    ::close(sperre);
  }
}

// The new key's folder under its making name, locked; empty when it
// cannot be made.
QString anlage_beginnen(const QString& eltern, const QString& name, int& sperre) {
  const std::string vorn = datei_pfad(eltern + u'/' + anlage_praefix(name)).native();
  for (int versuch = 0; versuch < 100; ++versuch) {
    const std::string pfad = zwischendateien::zufallsname(vorn) + registry_namen::wert_endung;
    if (::mkdir(pfad.c_str(), 0777) != 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    QString ordner = QFile::decodeName(pfad.c_str());
    sperre = sperre_nehmen(ordner, LOCK_EX);
    return ordner;
  }
  return {};
}

// Fills the folder and moves it to `ziel`. True also when another process
// made the key first.
bool anlage_abschliessen(const QString& anlage, const QString& ziel,
                         const std::vector<std::pair<QString, std::int32_t>>& ganzzahlen) {
  for (const auto& [name, zahl] : ganzzahlen) {
    const QString datei = anlage + u'/' + name + QLatin1String(registry_namen::wert_endung);
    if (datei_ersetzen(datei, wert::datei_inhalt(wert::ganzzahl(zahl)))) return false;
  }
  if (::rename(datei_pfad(anlage).c_str(), datei_pfad(ziel).c_str()) == 0) return true;
  return errno == EEXIST || errno == ENOTEMPTY;
}

}  // namespace

Registry::Sperre::Sperre(Sperre&& andere) noexcept
    : deskriptor_(std::exchange(andere.deskriptor_, -1)) {}

Registry::Sperre::~Sperre() {
  if (deskriptor_ >= 0) ::close(deskriptor_);
}

Registry::Registry(const QString& wurzel)
    : wurzel_(wurzel.isEmpty() ? standard_wurzel() : wurzel) {}

QString Registry::standard_wurzel() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/merovalquint/registry");
}

bool Registry::schluessel_existiert(const QString& schluessel) const {
  return QFileInfo(ordner_von(teile_von(schluessel))).isDir();
}

bool Registry::schluessel_oeffnen(const QString& schluessel, bool erzeugen) {
  const QStringList teile = teile_von(schluessel);
  const QString ordner = ordner_von(teile);
  const bool da = QFileInfo(ordner).isDir() || (erzeugen && ordner_anlegen(ordner));
  if (da) offen_ = teile;
  return da;
}

void Registry::schluessel_erzeugen(const QString& schluessel) {
  if (!ordner_anlegen(ordner_von(teile_von(schluessel)))) throw erzeugung_misslungen(schluessel);
}

void Registry::schluessel_erzeugen(
    const QString& schluessel, const std::vector<std::pair<QString, std::int32_t>>& ganzzahlen) {
  const QStringList teile = teile_von(schluessel);
  for (const auto& wert : ganzzahlen) registry_namen::wertname_pruefen(wert.first);
  const QString ziel = ordner_von(teile);
  if (teile.isEmpty() || QFileInfo(ziel).isDir()) {
    schluessel_erzeugen(schluessel);
    return;
  }
  const QString eltern = ordner_von(teile.mid(0, teile.size() - 1));
  if (!ordner_anlegen(eltern)) throw erzeugung_misslungen(schluessel);
  verwaiste_anlagen_entfernen(eltern, teile.last());
  int sperre = -1;
  const QString anlage = anlage_beginnen(eltern, teile.last(), sperre);
  const bool fertig = !anlage.isEmpty() && anlage_abschliessen(anlage, ziel, ganzzahlen);
  if (!anlage.isEmpty()) QDir(anlage).removeRecursively();
  if (sperre >= 0) ::close(sperre);
  if (!fertig) throw erzeugung_misslungen(schluessel);
}

Registry::Sperre Registry::sperren(bool zum_schreiben) const {
  return Sperre(
      sperre_nehmen(ordner_von(offen_.value_or(QStringList())), zum_schreiben ? LOCK_EX : LOCK_SH));
}

void Registry::schluessel_schliessen() { offen_.reset(); }

bool Registry::schluessel_loeschen(const QString& schluessel) {
  QDir ordner(ordner_von(teile_von(schluessel)));
  return QFileInfo(ordner.path()).isDir() && ordner.removeRecursively();
}

QString Registry::aktueller_schluessel() const { return offen_ ? offen_->join(u'\\') : QString(); }

std::int32_t Registry::ganzzahl_lesen(const QString& name) const {
  const std::optional<QByteArray> inhalt = datei_lesen(wertdatei(name));
  if (!inhalt) throw holen_fehlgeschlagen(name);
  const wert::Wert gelesen = wert::aus_datei_inhalt(*inhalt);
  // The class library asks for 4 bytes: longer data fail the fetch itself,
  // before the type is looked at.
  if (gelesen.daten.size() > 4) throw holen_fehlgeschlagen(name);
  if (gelesen.typ != wert::Werttyp::ganzzahl) throw falscher_typ(name);
  return wert::als_ganzzahl(gelesen.daten);
}

void Registry::ganzzahl_schreiben(const QString& name, std::int32_t zahl) {
  wert_schreiben(name, wert::datei_inhalt(wert::ganzzahl(zahl)));
}

void Registry::text_schreiben(const QString& name, const QString& text) {
  wert_schreiben(name, wert::datei_inhalt(wert::text(text)));
}

void Registry::binaer_schreiben(const QString& name, const QByteArray& daten) {
  wert_schreiben(name, wert::datei_inhalt(wert::binaer(daten)));
}

QStringList Registry::teile_von(const QString& schluessel) const {
  registry_namen::Schluesselpfad pfad = registry_namen::schluessel_zerlegen(schluessel);
  if (pfad.absolut || !offen_) return pfad.teile;
  return *offen_ + pfad.teile;
}

QString Registry::ordner_von(const QStringList& teile) const {
  return teile.isEmpty() ? wurzel_ : wurzel_ + u'/' + teile.join(u'/');
}

QString Registry::wertdatei(const QString& name) const {
  registry_namen::wertname_pruefen(name);
  return ordner_von(offen_.value_or(QStringList())) + u'/' + name +
         QLatin1String(registry_namen::wert_endung);
}

void Registry::wert_schreiben(const QString& name, const QByteArray& dateiinhalt) {
  const QString datei = wertdatei(name);
  // With no key open the values belong to the root key, which on Windows
  // always exists; here its folder may still be missing. A deleted open key
  // is not brought back.
  std::optional<std::string> grund = offen_ ? std::nullopt : wurzel_anlegen(wurzel_);
  if (!grund) grund = datei_ersetzen(datei, dateiinhalt);
  if (grund) throw setzen_fehlgeschlagen(name, *grund);
}

}  // namespace merovalquint::plattform
