// Runs a write under a small limit on the size of the files this process
// writes, so that the file system refuses it halfway through.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <utility>

namespace merovalquint::plattform::test {

// While `aufruf` runs, no file grows beyond `bytes`: a write past it fails
// with EFBIG, and the signal that would otherwise end the test is ignored.
// The limit and the signal's handler are back as they were afterwards,
// also when `aufruf` throws.
template <typename Aufruf>
auto mit_dateigroesse_hoechstens(rlim_t bytes, Aufruf&& aufruf) {
  class Grenze {
   public:
    explicit Grenze(rlim_t bytes) {
      getrlimit(RLIMIT_FSIZE, &vorher_);
      altes_signal_ = signal(SIGXFSZ, SIG_IGN);
      rlimit knapp = vorher_;
      knapp.rlim_cur = bytes;
      setrlimit(RLIMIT_FSIZE, &knapp);
    }
    ~Grenze() {
      setrlimit(RLIMIT_FSIZE, &vorher_);
      signal(SIGXFSZ, altes_signal_);
    }
    Grenze(const Grenze&) = delete;
    Grenze& operator=(const Grenze&) = delete;

   private:
    rlimit vorher_{};
    void (*altes_signal_)(int) = nullptr;
  };
  const Grenze grenze(bytes);
  return std::forward<Aufruf>(aufruf)();
}

}  // namespace merovalquint::plattform::test
