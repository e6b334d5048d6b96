#!/usr/bin/env bash
# Lists the project's C++ files (sources and headers), relative to the
# top folder, from a git checkout or a plain copy of the tree alike; build
# folders (any folder with a CMakeCache.txt) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
for ordner in */; do
  ordner=${ordner%/}
  [ -e "$ordner/CMakeCache.txt" ] && continue
  # A build folder still being configured has no CMakeCache.txt yet, but
  # already CMake's own test sources under CMakeFiles.
  find "$ordner" -name CMakeFiles -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print
done | LC_ALL=C sort
