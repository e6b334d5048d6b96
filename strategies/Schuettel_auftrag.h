// What the shaking search is asked for: the user's choices, as the dialog
// hands them on.
#pragma once

#include <cstdint>

namespace merovalquint {

struct Schuettel_auftrag {
  // Random exchanges that make one candidate from the last.
  std::int32_t anzahl_tausch = 0;
  // Orders kept besides the start order.
  std::int32_t anzahl_resultate = 0;
  // Where the first-free chain begins when there is no start order.
  std::int32_t start_person = 0;
  // Wall-clock time the search lasts.
  std::int32_t sekunden = 0;
};

}  // namespace merovalquint
