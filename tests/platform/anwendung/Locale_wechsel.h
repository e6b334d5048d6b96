// Switches the C library's locale for a test and gives the earlier one
// back at the end of the scope, also when an assertion ends the test early.
#pragma once

#include <clocale>
#include <string>

namespace merovalquint::test {

class Locale {
 public:
  explicit Locale(const char* name) : vorher_(std::setlocale(LC_ALL, nullptr)) {
    gesetzt_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~Locale() { std::setlocale(LC_ALL, vorher_.c_str()); }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;
  bool gesetzt() const { return gesetzt_; }

 private:
  std::string vorher_;
  bool gesetzt_ = false;
};

}  // namespace merovalquint::test
