#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the
# example festivity. The example is copied to a per-user folder first, so
# the source tree stays untouched; an existing copy, with what was done in
# it, is kept. Other arguments are handed on to the program instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target merovalquint

if [ $# -eq 0 ]; then
  beispiel="${XDG_DATA_HOME:-$HOME/.local/share}/merovalquint/Beispiel"
  if [ ! -e "$beispiel/Sommerfest.pro" ]; then
    mkdir -p "$beispiel"
    cp resources/beispiel/Sommerfest.pro resources/beispiel/Sommerfest_person.xml "$beispiel/"
  fi
  set -- "$beispiel/Sommerfest.pro"
fi
exec ./build/app/merovalquint "$@"
