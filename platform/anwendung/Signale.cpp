#include "Signale.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace merovalquint::plattform {

namespace {

constexpr std::array<int, 3> signale{SIGTERM, SIGHUP, SIGINT};

// The end the handler writes to; -1 while no instance exists.
std::atomic<int> schreiben{-1};

extern "C" void signal_behandeln(int) {
  const int alt = errno;
  const int ende = schreiben.load();
  if (ende >= 0) {
    const char byte = 1;
    // A full socket already holds a byte that says the same.
    [[maybe_unused]] const auto geschrieben = ::write(ende, &byte, 1);
  }
  errno = alt;
}

void nicht_blockierend(int deskriptor) {
  ::fcntl(deskriptor, F_SETFL, ::fcntl(deskriptor, F_GETFL) | O_NONBLOCK);
}

}  // namespace

Signale::Signale(std::function<void()> beenden, QObject* eltern)
    : QObject(eltern), beenden_(std::move(beenden)) {
  std::array<int, 2> paar{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar.data()) != 0) {
    throw std::runtime_error("Signale können nicht empfangen werden");
  }
  nicht_blockierend(paar[0]);
  nicht_blockierend(paar[1]);
  schreiben.store(paar[0]);
  lesen_ = paar[1];
  melder_ = new QSocketNotifier(static_cast<qintptr>(lesen_), QSocketNotifier::Read, this);
  connect(melder_, &QSocketNotifier::activated, this, &Signale::gemeldet);
  struct sigaction aktion {};
  aktion.sa_handler = signal_behandeln;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = SA_RESTART;
  for (const int signal : signale) ::sigaction(signal, &aktion, nullptr);
}

Signale::~Signale() {
  for (const int signal : signale) std::signal(signal, SIG_DFL);
  delete melder_;
  ::close(schreiben.exchange(-1));
  ::close(lesen_);
}

void modale_fenster_abbrechen() {
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    // A window that refuses to go would be met again and again.
    if (QApplication::activeModalWidget() == modal) return;
  }
}

void Signale::gemeldet() {
  std::array<char, 64> puffer{};
  while (::read(lesen_, puffer.data(), puffer.size()) > 0) {
  }
  beenden_();
}

}  // namespace merovalquint::plattform
