// The hourglass for work the user has to wait for.
#pragma once

#include <QApplication>

namespace merovalquint::plattform {

// Hourglass while it lives; the normal cursor returns on every way out,
// an exception included. Nested ones stack, so an inner one ending does
// not take the hourglass from an outer one still running.
class Sanduhr {
 public:
  Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace merovalquint::plattform
