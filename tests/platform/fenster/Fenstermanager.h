// A display of the test's own with a real window manager (openbox) on it,
// for what only shows under one: window frames, stacking, mapping. Both
// servers end with the session, and with the test process however it ends.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "Xvfb_server.h"

namespace merovalquint::plattform::test {

class Fenstermanager_sitzung {
 public:
  // Starts Xvfb and, with `mit_fenstermanager`, openbox, and waits until
  // openbox manages the screen. Made before the application object: on
  // success the application will connect to the new display through the
  // xcb platform; otherwise it gets the offscreen platform, and `grund()`
  // says why there is no session.
  static std::unique_ptr<Fenstermanager_sitzung> starten(bool mit_fenstermanager = true,
                                                         QSize schirm = QSize(1280, 1024));
  static const QString& grund();
  // Ends openbox first, then the server.
  ~Fenstermanager_sitzung();
  Fenstermanager_sitzung(const Fenstermanager_sitzung&) = delete;
  Fenstermanager_sitzung& operator=(const Fenstermanager_sitzung&) = delete;

  const QByteArray& anzeige() const { return server_->anzeige(); }
  bool mit_fenstermanager() const { return openbox_.state() == QProcess::Running; }

 private:
  Fenstermanager_sitzung() = default;
  bool openbox_starten();

  std::unique_ptr<Xvfb_server> server_;
  QTemporaryDir heim_;  // openbox's configuration and cache stay in here
  QProcess openbox_;
};

}  // namespace merovalquint::plattform::test
