#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <system_error>

#include "Datei.h"
#include "Registry_namen.h"
#include "Registry_wert.h"
#include "Sicher_speichern.h"
#include "Systemfehler.h"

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
  const QByteArray inhalt = datei.read(groesste_wertdatei + 1);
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

}  // namespace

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
  if (!ordner_anlegen(ordner_von(teile_von(schluessel)))) {
    throw Registry_fehler(
        QStringLiteral("Erzeugung von Schlüssel %1 misslungen").arg(anzeigbar(schluessel)));
  }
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
