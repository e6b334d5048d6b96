// The application object: title, help file name, and the two hooks that
// every event handler runs under: the exception hook, which reports what
// a handler did not catch, and the help hook, which serves F1 and the
// help commands.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace merovalquint::plattform {

class Anwendung : public QApplication {
  Q_OBJECT
 public:
  using Ausnahme_hook = std::function<void(const std::exception&)>;
  // Returns true when it has handled the request.
  using Hilfe_hook = std::function<bool(int kontext)>;

  Anwendung(int& argc, char** argv);

  static Anwendung* instanz();

  void titel_setzen(const QString& titel) { titel_ = titel; }
  const QString& titel() const { return titel_; }
  void hilfedatei_setzen(const QString& datei) { hilfedatei_ = datei; }
  const QString& hilfedatei() const { return hilfedatei_; }

  void ausnahme_hook_setzen(Ausnahme_hook hook) { ausnahme_hook_ = std::move(hook); }
  void hilfe_hook_setzen(Hilfe_hook hook) { hilfe_hook_ = std::move(hook); }
  bool hat_hilfe_hook() const { return static_cast<bool>(hilfe_hook_); }
  bool hilfe_anfordern(int kontext);

  // Runs `handler` as an event handler: what it throws goes to the
  // exception hook, and the program goes on.
  void geschuetzt(const std::function<void()>& handler);

  // The standard display of an exception that escaped the start-up: a
  // message box with the title, an error icon and the message, with a "."
  // appended when its last character sorts after ".".
  void ausnahme_anzeigen(const std::exception& fehler) const;

  bool notify(QObject* empfaenger, QEvent* ereignis) override;

 private:
  void melden(const std::exception& fehler);
  // Inside a catch block: reports the exception being handled.
  void aktuelle_ausnahme_melden();

  QString titel_;
  QString hilfedatei_;
  Ausnahme_hook ausnahme_hook_;
  Hilfe_hook hilfe_hook_;
};

// Runs `handler` under the exception hook of the running application; with
// no application object it simply runs it.
void geschuetzt_ausfuehren(const std::function<void()>& handler);

}  // namespace merovalquint::plattform
