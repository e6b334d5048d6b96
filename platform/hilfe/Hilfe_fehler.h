// What goes wrong while a help file is read or shown. The message is German
// UTF-8 text for the user.
#pragma once

#include <QString>
#include <stdexcept>

namespace merovalquint::plattform {

class Hilfe_fehler : public std::runtime_error {
 public:
  explicit Hilfe_fehler(const QString& meldung) : std::runtime_error(meldung.toStdString()) {}
  QString meldung() const { return QString::fromUtf8(what()); }
};

inline Hilfe_fehler hilfedatei_fehlt(const QString& datei) {
  return Hilfe_fehler(QStringLiteral("Die Hilfedatei „%1“ wurde nicht gefunden.").arg(datei));
}

inline Hilfe_fehler hilfedatei_beschaedigt(const QString& datei) {
  return Hilfe_fehler(
      QStringLiteral("Die Hilfedatei „%1“ ist beschädigt oder keine Hilfedatei und kann "
                     "nicht angezeigt werden.")
          .arg(datei));
}

}  // namespace merovalquint::plattform
