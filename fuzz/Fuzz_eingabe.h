// What the harnesses share: most readers take a file name, so the input is
// written to a file of the harness's own first.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace merovalquint::fuzz {

// A folder in the temporary folder that belongs to this process alone:
// other harnesses and parallel jobs run beside it.
std::filesystem::path prozessordner();

// A file below the process's folder, with the folders above it, removed
// when the process ends normally.
class Eingabedatei {
 public:
  explicit Eingabedatei(const std::filesystem::path& name);
  ~Eingabedatei();
  Eingabedatei(const Eingabedatei&) = delete;
  Eingabedatei& operator=(const Eingabedatei&) = delete;

  // Replaces the file's content; aborts when that fails, as no input could
  // be judged then.
  void schreiben(std::string_view inhalt) const;

  const std::filesystem::path& pfad() const { return pfad_; }
  QString name() const { return QString::fromStdString(pfad_.string()); }

 private:
  std::filesystem::path pfad_;
};

inline std::string_view als_text(const std::uint8_t* daten, std::size_t groesse) {
  return {reinterpret_cast<const char*>(daten), groesse};
}

// Ends the process with a report that libFuzzer keeps as a crash when a
// property of the reader does not hold.
[[noreturn]] void verletzt(std::string_view was);

inline void pruefen(bool gilt, std::string_view was) {
  if (!gilt) verletzt(was);
}

}  // namespace merovalquint::fuzz
