#!/usr/bin/env bash
# Start-up cost of the program: time from process start until the main
# window is on screen, less the fixed two-second splash wait that the main
# window holds before it is first drawn, and the resident memory then.
# Runs under its own Xvfb. Usage: bench/startzeit.sh [RUNDEN]
set -euo pipefail
cd "$(dirname "$0")/.."
runden="${1:-5}"
programm=./build/app/merovalquint
[ -x "$programm" ] || { echo "Erst bauen: bash tools/test.sh" >&2; exit 1; }

anzeige=:87
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$anzeige"

fenster_da() {
  xwininfo -root -tree 2>/dev/null | grep -q '"Merovalquint": ("merovalquint"'
}

for ((i = 1; i <= runden; i++)); do
  # A fresh configuration each round: a killed run writes no geometry.
  konfig="$(mktemp -d)"
  export XDG_CONFIG_HOME="$konfig"
  anfang=$(date +%s%N)
  "$programm" >/dev/null 2>&1 &
  pid=$!
  until fenster_da && xwininfo -name Merovalquint 2>/dev/null | grep -q IsViewable; do
    sleep 0.005
  done
  ende=$(date +%s%N)
  sleep 0.5
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$konfig"
  echo "Runde $i: $(( (ende - anfang) / 1000000 - 2000 )) ms bis zum Hauptfenster (ohne 2000 ms Wartezeit), ${rss} KiB resident"
done
