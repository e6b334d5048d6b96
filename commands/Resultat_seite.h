// Saving the result page: UTF-8 without byte-order mark, CR LF after every
// line, written beside the earlier page and put in its place only when
// complete, so a failed save leaves the earlier page as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "Typen.h"

namespace merovalquint::befehl {

// The page title: what follows the last directory separator of the
// narrow path.
QByteArray name_aus_pfad(const QByteArray& pfad);

// The lines of the result page for these seat orders.
QStringList resultat_erstellen(const std::vector<Sitzordnung>& ordnungen, const QByteArray& pfad);

// A page that could not be saved; the earlier page is as it was.
class Seite_nicht_gespeichert : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws Seite_nicht_gespeichert with "Datei "<name>" kann nicht erstellt
// werden. <reason>", the reason in German.
void seite_speichern(const QStringList& zeilen, const QString& datei);

}  // namespace merovalquint::befehl
