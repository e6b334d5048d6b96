#include "Melder_waechter.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace merovalquint::plattform {

Melder_waechter::Melder_waechter(std::atomic<bool>& bereit)
    : bereit_(bereit), steuerung_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  faden_ = std::thread([this] { laufen(); });
}

Melder_waechter::~Melder_waechter() {
  {
    const std::lock_guard<std::mutex> halten(sperre_);
    ende_ = true;
  }
  bedingung_.notify_one();
  unterbrechen();
  faden_.join();
  if (steuerung_ >= 0) close(steuerung_);
}

void Melder_waechter::unterbrechen() const {
  if (steuerung_ >= 0) eventfd_write(steuerung_, 1);
}

void Melder_waechter::beobachten(std::vector<pollfd> deskriptoren) {
  {
    const std::lock_guard<std::mutex> halten(sperre_);
    deskriptoren_ = std::move(deskriptoren);
  }
  bedingung_.notify_one();
  unterbrechen();
}

void Melder_waechter::scharf_machen() {
  {
    const std::lock_guard<std::mutex> halten(sperre_);
    if (scharf_) return;
    scharf_ = true;
  }
  bedingung_.notify_one();
}

void Melder_waechter::laufen() {
  for (;;) {
    std::vector<pollfd> deskriptoren;
    {
      std::unique_lock<std::mutex> halten(sperre_);
      bedingung_.wait(halten, [this] { return ende_ || (scharf_ && !deskriptoren_.empty()); });
      if (ende_) return;
      deskriptoren = deskriptoren_;
    }
    deskriptoren.push_back({steuerung_, POLLIN, 0});
    const int anzahl = poll(deskriptoren.data(), deskriptoren.size(), -1);
    if (anzahl < 0 && errno == EINTR) continue;
    if (deskriptoren.back().revents != 0) {
      eventfd_t wert = 0;
      eventfd_read(steuerung_, &wert);
    }
    deskriptoren.pop_back();
    // A failed poll cannot say what is ready: the next pass looks itself.
    const bool bereit = anzahl < 0 || std::any_of(deskriptoren.begin(), deskriptoren.end(),
                                                  [](const pollfd& d) { return d.revents != 0; });
    if (!bereit) continue;
    const std::lock_guard<std::mutex> halten(sperre_);
    scharf_ = false;
    bereit_.store(true, std::memory_order_release);
  }
}

}  // namespace merovalquint::plattform
