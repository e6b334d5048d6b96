// A small tmpfs of the test's own: a real file system that can be filled
// to its last block or made read-only. Mounting needs root, as CI has;
// without it `hindernis()` says why, the test skips with that reason, and
// the failure seam of the file layer covers the same cases.
//
// Where the process may, the mount lives in a mount namespace of its own,
// so it vanishes with the process even when a test crashes; otherwise the
// destructor takes it down.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Systemfehler.h"

namespace merovalquint::plattform::test {

class Kleines_tmpfs {
 public:
  Kleines_tmpfs() {
    if (::geteuid() != 0) {
      hindernis_ = "ein tmpfs einzuhängen braucht root; die Fehlernaht deckt dieselben Fälle ab";
      return;
    }
    eigener_namensraum();
    std::string muster = (std::filesystem::temp_directory_path() / "merovalquint_tmpfs_XXXXXX");
    if (::mkdtemp(muster.data()) == nullptr) {
      hindernis_ = "kein Ordner für das tmpfs: " + systemfehler_text(errno);
      return;
    }
    ordner_ = muster;
    if (::mount("tmpfs", ordner_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                "size=256k,mode=0755") != 0) {
      hindernis_ = "das tmpfs lässt sich nicht einhängen: " + systemfehler_text(errno);
      return;
    }
    eingehaengt_ = true;
  }

  ~Kleines_tmpfs() {
    if (eingehaengt_) ::umount2(ordner_.c_str(), MNT_DETACH);
    if (!ordner_.empty()) ::rmdir(ordner_.c_str());
  }
  Kleines_tmpfs(const Kleines_tmpfs&) = delete;
  Kleines_tmpfs& operator=(const Kleines_tmpfs&) = delete;

  // Empty when the file system is there.
  const std::string& hindernis() const { return hindernis_; }

  std::filesystem::path pfad(std::string_view name) const { return ordner_ / name; }

  // Takes every free block; what is there already stays. The filler is
  // named "fuellung".
  void fuellen() const {
    const int datei = ::open(pfad("fuellung").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (datei < 0) return;
    const std::vector<char> block(65536, 'f');
    for (std::size_t groesse : {block.size(), std::size_t{1}}) {
      while (::write(datei, block.data(), groesse) > 0) {
      }
    }
    ::close(datei);
  }

  // False when the kernel refused.
  bool nur_lesbar_machen() const {
    return ::mount(nullptr, ordner_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  static void eigener_namensraum() {
    static const bool eigen = ::unshare(CLONE_NEWNS) == 0 &&
                              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    static_cast<void>(eigen);
  }

  std::filesystem::path ordner_;
  bool eingehaengt_ = false;
  std::string hindernis_;
};

}  // namespace merovalquint::plattform::test
