#!/usr/bin/env bash
# Builds the program and takes screenshots of the main window on each
# ribbon tab, the application menu and the splash window under Xvfb.
# Usage: tools/bildschirmfotos.sh [ZIELORDNER]   (default: build/fotos)
set -euo pipefail
cd "$(dirname "$0")/.."
ziel="${1:-build/fotos}"
bash tools/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fotos
xvfb-run -a -s "-screen 0 1280x1024x24" ./build/tools/fotos/fotos "$ziel"
echo "Bilder in $ziel"
