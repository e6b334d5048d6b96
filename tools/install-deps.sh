#!/usr/bin/env bash
# Installs what Merovalquint needs to build, test and run, from Debian's
# packages. Idempotent: when every package is present it only checks and
# returns at once.
set -euo pipefail

pakete=(
  g++ cmake ninja-build pkg-config git clang-format
  clang clang-tidy libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-webengine-dev qt6-translations-l10n
  # Qt's SVG plugins (image format and icon engine): the program's pictures are SVG.
  libqt6svg6
  libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev
  libchm-dev
  xvfb xauth openbox x11-utils
  fp-utils
  fonts-dejavu-core fonts-wine
)

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere: ${fehlend[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
