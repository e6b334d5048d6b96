// Saving the result page: UTF-8 without byte-order mark, CR LF after every
// line, written beside the earlier page and put in its place only when
// complete, so a failed save leaves the earlier page as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "Typen.h"

namespace merovalquint {

// The page title: what follows the last directory separator of the
// narrow path.
QByteArray name_aus_pfad(QByteArray pfad);

// The lines of the result page for these seat orders.
QStringList resultat_erstellen(std::vector<Sitzordnung> ordnungen, QByteArray pfad);

// Throws with "Datei "<name>" kann nicht erstellt werden. <reason>", the
// reason in German.
void seite_speichern(const QStringList& zeilen, const QString& datei);

}  // namespace merovalquint
