// The per-user registry: what the program keeps outside its project files
// (the main window's geometry). On Windows this is the current user's hive;
// here it is a store of our own below the user's configuration folder, in
// which a key is a folder (and so can exist with no values) and each value
// is one small file. A key created with values is made beside its place,
// as "<name>.neu-" with six letters or digits and the values' ending, and
// then moved there.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Registry_fehler.h"

namespace merovalquint::plattform {

// Keys are written as in the Windows registry, parts joined by "\". A key
// that begins with "\" counts from the root; any other counts from the open
// key, or from the root while none is open. Names the store cannot hold
// raise Registry_fehler in every operation.
class Registry {
 public:
  // Holds the open key while values that belong together are read or
  // written, as an flock on the key's folder: a writer holds it alone,
  // readers share it. So two processes that write the same values at once
  // leave the values of one of them, and a reader sees those of one
  // writer. Where the lock cannot be had, reading and writing go on
  // without it and report their own failures.
  class Sperre {
   public:
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&&) = delete;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre();

   private:
    friend class Registry;
    explicit Sperre(int deskriptor) : deskriptor_(deskriptor) {}
    int deskriptor_;
  };

  // Without a root folder: $XDG_CONFIG_HOME/merovalquint/registry, where
  // XDG_CONFIG_HOME defaults to ~/.config.
  explicit Registry(const QString& wurzel = QString());

  static QString standard_wurzel();
  const QString& wurzel() const { return wurzel_; }

  bool schluessel_existiert(const QString& schluessel) const;
  // Makes the key the open one; with erzeugen a missing key is created
  // first. False when it is missing (or cannot be created); never raises
  // for a key that merely cannot be created.
  bool schluessel_oeffnen(const QString& schluessel, bool erzeugen);
  // Creates the key with every missing key above it; an existing key is
  // left as it is. "Erzeugung von Schlüssel %s misslungen" on failure.
  void schluessel_erzeugen(const QString& schluessel);
  // As above, but a missing key is created holding these integer values,
  // in one step: no process ever sees it without them, and a run killed
  // meanwhile leaves no key at all rather than an empty one. An existing
  // key is left as it is, also one that another process created first.
  void schluessel_erzeugen(const QString& schluessel,
                           const std::vector<std::pair<QString, std::int32_t>>& ganzzahlen);
  void schluessel_schliessen();
  // Removes the key with all its subkeys and values; false when it did not
  // exist or could not be removed completely. An open key stays open, so
  // writing to it afterwards fails as it does on Windows.
  bool schluessel_loeschen(const QString& schluessel);
  // The open key counted from the root, parts joined by "\"; empty when
  // none is open.
  QString aktueller_schluessel() const;

  // For the open key (the root key while none is open): exclusive to
  // write, shared to read.
  [[nodiscard]] Sperre sperren(bool zum_schreiben) const;

  // Values of the open key. Reading a missing or unreadable value raises
  // "Fehler beim Holen der Daten für '%s'", as does one whose data are
  // longer than 4 bytes; any other value that is not a 32-bit integer
  // raises "Ungültiger Datentyp für '%s'". Writing replaces the old value
  // only once the new one is complete, so a failed write leaves the old
  // one; it raises "Fehler beim Setzen der Daten für '%s': <Grund>", the
  // reason in German.
  std::int32_t ganzzahl_lesen(const QString& name) const;
  void ganzzahl_schreiben(const QString& name, std::int32_t zahl);
  void text_schreiben(const QString& name, const QString& text);
  void binaer_schreiben(const QString& name, const QByteArray& daten);

 private:
  QStringList teile_von(const QString& schluessel) const;
  QString ordner_von(const QStringList& teile) const;
  QString wertdatei(const QString& name) const;
  void wert_schreiben(const QString& name, const QByteArray& dateiinhalt);

  QString wurzel_;
  std::optional<QStringList> offen_;
};

}  // namespace merovalquint::plattform
