// The error of the XML document layer: a file that cannot be read, is no
// well-formed XML or lacks its root, a save that fails, an element read as
// text that holds more than one text. The message is German and names the
// file where there is one.
#pragma once

#include <stdexcept>

namespace merovalquint::plattform {

class Xml_fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace merovalquint::plattform
