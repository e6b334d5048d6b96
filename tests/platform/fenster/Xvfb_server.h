// An X server of the test's own, so that windows of "another program" can be
// made and closed without touching the user's display.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <memory>

namespace merovalquint::plattform::test {

class Xvfb_server {
 public:
  // Null when Xvfb is not installed or does not come up.
  static std::unique_ptr<Xvfb_server> starten(QSize schirm = QSize(640, 480));
  ~Xvfb_server();
  Xvfb_server(const Xvfb_server&) = delete;
  Xvfb_server& operator=(const Xvfb_server&) = delete;

  const QByteArray& anzeige() const { return anzeige_; }

 private:
  Xvfb_server() = default;
  bool hochfahren(QSize schirm);

  QProcess prozess_;
  QByteArray anzeige_;
};

// The child ends with the test even when the test crashes or is killed.
void mit_dem_test_beenden(QProcess& kind);
// Asks the child to end and kills it when it has not within three seconds.
void beenden(QProcess& kind);

}  // namespace merovalquint::plattform::test
