// A seam in the saving of files, for tests: it makes one step of every
// save fail as the file system would, so that a full disk, a failing
// device or a refused rename can be shown without root and without such a
// disk. Nothing outside the tests uses it.
#pragma once

#include <cstddef>

namespace merovalquint::plattform {

// The steps of a save, in the order they happen.
enum class Speicherschritt {
  anlegen,          // the scratch file beside the target
  schreiben,        // the content
  synchronisieren,  // to the disk
  schliessen,
  ersetzen,  // the rename over the target
};

// While it lives, every save on this thread fails at `schritt` with the
// system error `fehlernummer`. For `schreiben`, the first `nach_bytes`
// bytes of each save still go through, the write that crosses the limit
// is cut short there, and the next one fails: a disk that fills up
// halfway.
class Speicherstoerung {
 public:
  Speicherstoerung(Speicherschritt schritt, int fehlernummer, std::size_t nach_bytes = 0);
  ~Speicherstoerung();
  Speicherstoerung(const Speicherstoerung&) = delete;
  Speicherstoerung& operator=(const Speicherstoerung&) = delete;

  Speicherschritt schritt() const { return schritt_; }
  int fehlernummer() const { return fehlernummer_; }
  std::size_t nach_bytes() const { return nach_bytes_; }

 private:
  Speicherschritt schritt_;
  int fehlernummer_;
  std::size_t nach_bytes_;
  Speicherstoerung* vorher_;
};

}  // namespace merovalquint::plattform
