// Takes the addresses the desktop would open, in place of the browser:
// set it with QDesktopServices::setUrlHandler(schema, &empfaenger,
// "oeffnen").
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace merovalquint::test {

class Url_empfaenger : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void oeffnen(const QUrl& url) { urls << url; }
};

}  // namespace merovalquint::test
