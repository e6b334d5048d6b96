// An X server of the test's own, so that windows of "another program" can be
// made and closed without touching the user's display.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <memory>

namespace merovalquint::plattform::test {

class Xvfb_server {
 public:
  // Null when Xvfb is not installed or no display from :91 to :99 is free.
  static std::unique_ptr<Xvfb_server> starten();
  ~Xvfb_server();
  Xvfb_server(const Xvfb_server&) = delete;
  Xvfb_server& operator=(const Xvfb_server&) = delete;

  const QByteArray& anzeige() const { return anzeige_; }

 private:
  Xvfb_server() = default;
  bool auf_anzeige_starten(int nummer);

  QProcess prozess_;
  QByteArray anzeige_;
};

}  // namespace merovalquint::plattform::test
