#!/usr/bin/env bash
# Configures the build folder build/ that the start command and the test
# command share: one configuration, so whichever runs second compiles
# nothing again. With --test the tests and the tools of the checks are
# built too; without it a folder configured for them keeps them, and a new
# one is made without them (their packages need not be there).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=()
if [ "${1:-}" = "--test" ]; then
  tests=(-DMEROVALQUINT_TESTS=ON)
elif [ ! -e build/CMakeCache.txt ]; then
  tests=(-DMEROVALQUINT_TESTS=OFF)
fi
# Line tables are enough for a backtrace with file and line, and take a
# fifth less time to compile than full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROVALQUINT_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "${tests[@]}" >/dev/null
