#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the
# example festivity. The example is copied to a per-user folder first, so
# the source tree stays untouched; an existing copy, with what was done in
# it, is kept. A festivity given as argument (absolute, or relative to the
# folder the script is started in) is opened instead.
set -euo pipefail

# The program takes all its arguments as one path; a relative one must be
# made whole before the script changes folder.
if [ $# -gt 0 ]; then
  projekt="$*"
  case "$projekt" in
    /*) ;;
    *) projekt="$PWD/$projekt" ;;
  esac
  set -- "$projekt"
fi
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
bash tools/konfigurieren.sh
cmake --build build -j"$(nproc)" --target merovalquint
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Merovalquint ist gebaut (build/app/merovalquint), braucht zum Starten aber eine" \
    "grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Bitte in einer" \
    "Desktop-Sitzung starten." >&2
  exit 1
fi

if [ $# -eq 0 ]; then
  # A folder without a dot in its path: side-file names are formed from
  # the first dot of the whole path, so a festivity named without ".pro"
  # in a folder like ~/.local would lose four characters of its name.
  beispiel="$HOME/Merovalquint/Beispiel"
  frueher="${XDG_DATA_HOME:-$HOME/.local/share}/merovalquint/Beispiel"
  if [ ! -e "$beispiel/Sommerfest.pro" ]; then
    mkdir -p "$beispiel"
    if [ -e "$frueher/Sommerfest.pro" ]; then
      cp -a "$frueher/." "$beispiel/"  # the earlier copy, with what was done in it
    else
      cp resources/beispiel/Sommerfest.pro resources/beispiel/Sommerfest_person.xml "$beispiel/"
    fi
  fi
  set -- "$beispiel/Sommerfest.pro"
fi
exec ./build/app/merovalquint "$@"
