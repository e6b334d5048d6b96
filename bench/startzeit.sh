#!/usr/bin/env bash
# Start-up cost of the program: time from process start until the splash
# is on screen and until the main window is (less the fixed two-second
# splash wait that the main window holds before it is first drawn), and
# the resident memory then. Each round also starts a minimal Qt Widgets
# program (bench_minifenster) right before, so both are measured on the
# same display under the same load; the last lines give the medians.
# Runs under its own Xvfb. Usage: bench/startzeit.sh [RUNDEN]; another
# build of the program is measured with MEROVALQUINT_PROGRAMM=PFAD.
set -euo pipefail
cd "$(dirname "$0")/.."
runden="${1:-5}"
programm="${MEROVALQUINT_PROGRAMM:-./build/app/merovalquint}"
vergleich=./build/bench/bench_minifenster
for p in "$programm" "$vergleich"; do
  [ -x "$p" ] || { echo "Erst bauen: bash tools/test.sh ($p fehlt)" >&2; exit 1; }
done

anzeige=:87
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$anzeige"

# The first top-level window of the given class and size that is mapped.
sichtbar() {
  local klasse="$1" groesse="$2" id
  for id in $(xwininfo -root -children 2>/dev/null |
    awk -v k="(\"$klasse\"" -v g="$groesse" 'index($0, k) && index($0, " " g "+") {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && return 0
  done
  return 1
}

warten() {
  until sichtbar "$1" "$2"; do sleep 0.002; done
  date +%s%N
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

klein=() splash=() haupt=()
for ((i = 1; i <= runden; i++)); do
  anfang=$(date +%s%N)
  "$vergleich" >/dev/null 2>&1 &
  pid=$!
  ende=$(warten bench_minifenster 793x415)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  klein+=($(((ende - anfang) / 1000000)))

  # A fresh configuration each round: a killed run writes no geometry.
  konfig="$(mktemp -d)"
  export XDG_CONFIG_HOME="$konfig"
  anfang=$(date +%s%N)
  "$programm" >/dev/null 2>&1 &
  pid=$!
  splash_da=$(warten "$(basename "$programm")" 793x415)
  until xwininfo -name Merovalquint 2>/dev/null | grep -q IsViewable; do
    sleep 0.005
  done
  ende=$(date +%s%N)
  sleep 0.5
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$konfig"
  unset XDG_CONFIG_HOME
  splash+=($(((splash_da - anfang) / 1000000)))
  haupt+=($(((ende - anfang) / 1000000 - 2000)))
  echo "Runde $i: Minifenster ${klein[-1]} ms, Splash ${splash[-1]} ms," \
    "Hauptfenster ${haupt[-1]} ms (ohne 2000 ms Wartezeit), ${rss} KiB resident"
done
m_klein=$(printf '%s\n' "${klein[@]}" | median)
m_splash=$(printf '%s\n' "${splash[@]}" | median)
m_haupt=$(printf '%s\n' "${haupt[@]}" | median)
echo "Median: Minifenster ${m_klein} ms, Splash ${m_splash} ms ($(awk -v a="$m_splash" -v b="$m_klein" 'BEGIN {printf "%.2f", a / b}')x)," \
  "Hauptfenster ${m_haupt} ms"
