#include "Hilfe_pfad.h"

#include <QStringList>
#include <QUrl>

namespace merovalquint::plattform {

namespace {

// The scheme of a link ("http" of "http://..."), empty for a relative one.
// A single letter before ":" is a drive, not a scheme.
QString schema(const QString& verweis) {
  const qsizetype doppelpunkt = verweis.indexOf(QLatin1Char(':'));
  if (doppelpunkt < 2) return {};
  const QString kopf = verweis.left(doppelpunkt);
  for (const QChar z : kopf) {
    if (!z.isLetterOrNumber() && z != QLatin1Char('+') && z != QLatin1Char('-') &&
        z != QLatin1Char('.')) {
      return {};
    }
  }
  return kopf.toLower();
}

// Folds "." and ".." into the path; nothing when ".." leaves the root.
std::optional<QString> zusammenfalten(const QString& pfad) {
  QStringList teile;
  for (const QString& teil : pfad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (teil == QLatin1String(".")) continue;
    if (teil == QLatin1String("..")) {
      if (teile.isEmpty()) return std::nullopt;
      teile.removeLast();
      continue;
    }
    teile << teil;
  }
  if (teile.isEmpty()) return std::nullopt;
  return QLatin1Char('/') + teile.join(QLatin1Char('/'));
}

QString ordner_von(const QString& seite) {
  const qsizetype schnitt = seite.lastIndexOf(QLatin1Char('/'));
  return schnitt < 0 ? QStringLiteral("/") : seite.left(schnitt + 1);
}

}  // namespace

bool verweis_ist_extern(const QString& verweis) {
  const QString art = schema(verweis.trimmed());
  return art == QLatin1String("http") || art == QLatin1String("https") ||
         art == QLatin1String("mailto") || art == QLatin1String("ftp");
}

std::optional<Verweis_ziel> verweis_aufloesen(const QString& seite, const QString& verweis) {
  QString rest = verweis.trimmed();
  QString anker;
  if (const qsizetype raute = rest.indexOf(QLatin1Char('#')); raute >= 0) {
    anker = QUrl::fromPercentEncoding(rest.mid(raute + 1).toUtf8());
    rest.truncate(raute);
  }
  rest = QUrl::fromPercentEncoding(rest.toUtf8());
  rest.replace(QLatin1Char('\\'), QLatin1Char('/'));

  const QString art = schema(rest);
  if (art == QLatin1String("ms-its") || art == QLatin1String("mk")) {
    const qsizetype trenner = rest.indexOf(QLatin1String("::"));
    if (trenner < 0) return std::nullopt;
    rest = QLatin1Char('/') + rest.mid(trenner + 2);
  } else if (art == QLatin1String(hilfe_schema)) {
    rest = QLatin1Char('/') + rest.mid(rest.indexOf(QLatin1Char(':')) + 1);
  } else if (!art.isEmpty()) {
    return std::nullopt;
  } else if (rest.isEmpty()) {
    rest = seite;  // "#anker" alone stays on the page
  } else if (!rest.startsWith(QLatin1Char('/'))) {
    rest = ordner_von(seite) + rest;
  }
  const auto pfad = zusammenfalten(rest);
  if (!pfad) return std::nullopt;
  return Verweis_ziel{*pfad, anker};
}

}  // namespace merovalquint::plattform
