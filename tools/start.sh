#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# Arguments are handed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target merovalquint
exec ./build/app/merovalquint "$@"
