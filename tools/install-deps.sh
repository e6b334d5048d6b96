#!/usr/bin/env bash
# Installs from Debian's packages what Merovalquint needs: without an
# argument what building and running the program need, with --test also
# what its tests and checks need (clang with libFuzzer for fuzzing, the
# static checks, the test frameworks, the X servers of the
# window tests, the help compiler). Idempotent: when every package is
# present it only checks and returns at once.
set -euo pipefail

pakete=(
  g++ cmake ninja-build pkg-config
  # Qt's private headers: the program's event dispatcher wraps the platform's.
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-webengine-dev qt6-translations-l10n
  # Qt's SVG plugins (image format and icon engine): the program's pictures are SVG.
  libqt6svg6
  libpugixml-dev
  libxcb1-dev
  libchm-dev
  fonts-dejavu-core fonts-wine
)
if [ "${1:-}" = "--test" ]; then
  pakete+=(
    clang clang-format clang-tidy-22 libclang-rt-14-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth openbox x11-utils
    # The help compiler: the tests check that the committed help file is
    # what its pages compile to.
    fp-utils
  )
fi

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

ohne_rechte() {
  echo "Fehlende Debian-Pakete: ${fehlend[*]}" >&2
  echo "$1 Bitte dieses Skript als root starten oder die Pakete selbst installieren:" >&2
  echo "  apt-get install --no-install-recommends ${fehlend[*]}" >&2
  exit 1
}

# sudo passes no environment on: apt must not stop to ask questions.
als_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    ohne_rechte "Zum Installieren braucht es root-Rechte, und sudo ist nicht eingerichtet."
  fi
  if ! sudo true; then
    ohne_rechte "sudo hat das Installieren nicht erlaubt."
  fi
  als_root=(sudo "${als_root[@]}")
fi
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
