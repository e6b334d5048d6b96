#!/usr/bin/env bash
# Builds the program and takes screenshots of the main window on each
# ribbon tab, the application menu, the about box, the splash window, both
# command dialogs and the project dialog under Xvfb with a window manager
# (openbox), as a user sees them.
# Usage: tools/bildschirmfotos.sh [ZIELORDNER] [SKALIERUNG]
#   ZIELORDNER  default: build/fotos
#   SKALIERUNG  the screen scale, e.g. 2 for a high-DPI screen (default: 1)
set -euo pipefail
cd "$(dirname "$0")/.."
ziel="${1:-build/fotos}"
skalierung="${2:-1}"
bash tools/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fotos
# A fresh registry each time: the window's stored geometry must not carry
# over from the user's runs or from an earlier set of screenshots.
registry="$(mktemp -d)"
trap 'rm -rf "$registry"' EXIT
breite=$((1280 * skalierung))
hoehe=$((1024 * skalierung))
XDG_CONFIG_HOME="$registry" QT_SCALE_FACTOR="$skalierung" \
  xvfb-run -a -s "-screen 0 ${breite}x${hoehe}x24" bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
    ./build/tools/fotos/fotos "$1"
    kill %1' fotos "$ziel"
echo "Bilder in $ziel"
