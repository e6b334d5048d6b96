#include "Resultat_seite.h"

#include "Ansi.h"
#include "Datei.h"
#include "Sicher_speichern.h"

namespace merovalquint::befehl {

namespace {
// The title is the last part of the path: after the platform's directory
// separator, and only that one.
#ifdef _WIN32
constexpr char trenner = '\\';
#else
constexpr char trenner = '/';
#endif
}  // namespace

QByteArray name_aus_pfad(const QByteArray& pfad) {
  const qsizetype letzter = pfad.lastIndexOf(trenner);
  return letzter < 0 ? pfad : pfad.mid(letzter + 1);
}

QStringList resultat_erstellen(const std::vector<Sitzordnung>& ordnungen, const QByteArray& pfad) {
  const QByteArray titel = name_aus_pfad(pfad);
  QStringList zeilen = {
      QStringLiteral("<!DOCTYPE html>"),
      QStringLiteral("<html lang=\"de\">"),
      QStringLiteral("<head>"),
      QStringLiteral("<meta charset=\"utf-8\">"),
      // As it is: a title element holds plain text, and the name after the
      // last separator can hold no "</title".
      plattform::aus_ansi("<title>" + titel + "</title>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
  };
  for (const Sitzordnung& ordnung : ordnungen) {
    zeilen << QStringLiteral("</br></br>");
    QString reihe = QStringLiteral(" | ");
    for (const std::int32_t wert : ordnung) reihe += QString::number(wert) + QStringLiteral(" | ");
    zeilen << reihe;
  }
  zeilen << QStringLiteral("</br>") << QStringLiteral("</body>") << QStringLiteral("</html>");
  return zeilen;
}

void seite_speichern(const QStringList& zeilen, const QString& datei) {
  QByteArray inhalt;
  for (const QString& zeile : zeilen) inhalt += zeile.toUtf8() + "\r\n";
  try {
    plattform::sicher_speichern(plattform::datei_pfad(datei),
                                std::string_view(inhalt.constData(), inhalt.size()));
  } catch (const plattform::Speicher_fehler& fehler) {
    throw Seite_nicht_gespeichert(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                                      .arg(datei, QString::fromStdString(fehler.grund()))
                                      .toStdString());
  }
}

}  // namespace merovalquint::befehl
