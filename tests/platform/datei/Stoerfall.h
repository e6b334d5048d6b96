// One row of a table of failed saves: the step the failure seam breaks,
// the system error it reports there, and the German reason the message
// must then give.
#pragma once

#include <cstddef>

#include "Speicherstoerung.h"

namespace merovalquint::plattform::test {

struct Stoerfall {
  const char* name;
  Speicherschritt schritt;
  int fehlernummer;
  // For the step "schreiben": how many bytes still go through.
  std::size_t nach_bytes;
  const char* grund;
};

}  // namespace merovalquint::plattform::test
