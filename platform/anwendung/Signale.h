// SIGTERM (sent at logout by a session without session handling), SIGHUP
// and SIGINT end the program the way its own exit command does: the handler
// only writes a byte into a socket pair, and a socket notifier on the
// user-interface thread calls `beenden` in the next pass of the event loop,
// a single pass in the middle of a long computation included.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace merovalquint::plattform {

// Cancels every open modal dialog and message box, innermost first, as
// Esc would: each holds a message loop of its own, which would keep the
// program running once its main window has closed.
void modale_fenster_abbrechen();

class Signale : public QObject {
 public:
  // One instance at a time; until it is destroyed the three signals call
  // `beenden`, each time one arrives. Throws when the socket pair or the
  // handlers cannot be set up.
  explicit Signale(std::function<void()> beenden, QObject* eltern = nullptr);
  // Restores the default action of the three signals.
  ~Signale() override;
  Signale(const Signale&) = delete;
  Signale& operator=(const Signale&) = delete;

 private:
  void gemeldet();

  std::function<void()> beenden_;
  int lesen_ = -1;
  QSocketNotifier* melder_ = nullptr;
};

}  // namespace merovalquint::plattform
