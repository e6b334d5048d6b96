// The one exception the registry store raises. Its message is UTF-8 German
// text, ready to be shown as it is.
#pragma once

#include <QString>
#include <stdexcept>

namespace merovalquint::plattform {

class Registry_fehler : public std::runtime_error {
 public:
  explicit Registry_fehler(const QString& meldung) : std::runtime_error(meldung.toStdString()) {}

  QString meldung() const { return QString::fromUtf8(what()); }
};

}  // namespace merovalquint::plattform
