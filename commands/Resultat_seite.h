// Saving the result page: UTF-8 without byte-order mark, CR LF after every
// line, written beside the earlier page and put in its place only when
// complete, so a failed save leaves the earlier page as it was.
#pragma once

#include <QString>
#include <QStringList>

namespace merovalquint {

// Throws with "Datei "<name>" kann nicht erstellt werden. <reason>", the
// reason in German.
void seite_speichern(const QStringList& zeilen, const QString& datei);

// "&", "<" and ">" as HTML writes them, so a project name never becomes
// markup in the page.
QByteArray html_maskieren(const QByteArray& text);

}  // namespace merovalquint
