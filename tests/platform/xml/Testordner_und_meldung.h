// Shared by the XML layer's tests: a folder of their own for the files
// they write, and the message of an expected exception.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merovalquint::plattform::test {

// Owns one freshly created directory for the lifetime of the object. Copying is deleted, so only
// one destructor ever removes that directory.
class Temp_ordner {
 public:
  Temp_ordner() {
    std::string muster =
        (std::filesystem::temp_directory_path() / "merovalquint_xml_XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern must sit in a writable
    // buffer. The created path is then read back from that same string.
    if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein Testordner");
    ordner_ = muster;
  }
  ~Temp_ordner() {
    // Errors during removal go into the error_code overload and are dropped, so the destructor
    // does not throw.
    std::error_code egal;
    std::filesystem::remove_all(ordner_, egal);
  }
  Temp_ordner(const Temp_ordner&) = delete;
  Temp_ordner& operator=(const Temp_ordner&) = delete;

  std::filesystem::path pfad(std::string_view name) const { return ordner_ / name; }

  // Writes the bytes verbatim in binary mode, so CRLF pairs and NUL bytes in test input reach the
  // file unchanged.
  std::filesystem::path schreiben(std::string_view name, std::string_view bytes) const {
    auto datei = pfad(name);
    std::ofstream aus(datei, std::ios::binary);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return datei;
  }

 private:
  std::filesystem::path ordner_;
};

inline std::string datei_inhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Returns what() of a thrown Fehler. If aufruf returns normally, it records a non-fatal failure
// and returns an empty string. Exceptions of other types propagate.
template <typename Fehler, typename Aufruf>
std::string meldung_von(Aufruf&& aufruf) {
  try {
    aufruf();
  } catch (const Fehler& fehler) {
    return fehler.what();
  }
  ADD_FAILURE() << "keine Ausnahme der erwarteten Art";
  return {};
}

}  // namespace merovalquint::plattform::test
