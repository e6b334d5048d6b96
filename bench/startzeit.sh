#!/usr/bin/env bash
# Start-up cost of the program: time from process start until the splash
# is on screen and until the main window is (less the fixed two-second
# splash wait that the main window holds before it is first drawn), and
# the resident memory then. Each round also starts a minimal Qt Widgets
# program (bench_minifenster) right before, so both are measured on the
# same display under the same load; the last lines give the medians.
# Runs under its own Xvfb. Usage: bench/startzeit.sh [RUNDEN]; another
# build of the program is measured with MEROVALQUINT_PROGRAMM=PFAD, and
# MEROVALQUINT_VORHER=PFAD measures an earlier build as well, in the same
# rounds right after the program, for a before and after under one load.
set -euo pipefail
cd "$(dirname "$0")/.."
runden="${1:-5}"
programm="${MEROVALQUINT_PROGRAMM:-./build/app/merovalquint}"
vorher="${MEROVALQUINT_VORHER:-}"
vergleich=./build/bench/bench_minifenster
for p in "$programm" "$vergleich" ${vorher:+"$vorher"}; do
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

# A program that shows no window within a minute ends the measurement.
frist=60
zu_spaet() {
  echo "Kein Fenster $1 nach $frist s" >&2
  return 1
}

warten() {
  local bis=$((SECONDS + frist))
  until sichtbar "$1" "$2"; do
    ((SECONDS < bis)) || zu_spaet "$1" || return 1
    sleep 0.002
  done
  date +%s%N
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

# One start of the program at $1: the times until its splash and until its
# main window are mapped, in ms, and its resident memory in KiB.
programm_messen() {
  local programm="$1" konfig anfang pid splash_da ende rss bis
  # A fresh configuration each round: a killed run writes no geometry.
  konfig="$(mktemp -d)"
  anfang=$(date +%s%N)
  XDG_CONFIG_HOME="$konfig" "$programm" >/dev/null 2>&1 &
  pid=$!
  splash_da=$(warten "$(basename "$programm")" 793x415)
  bis=$((SECONDS + frist))
  until xwininfo -name Merovalquint 2>/dev/null | grep -q IsViewable; do
    ((SECONDS < bis)) || zu_spaet Merovalquint || return 1
    sleep 0.005
  done
  ende=$(date +%s%N)
  sleep 0.5
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$konfig"
  # The engine's own processes end after the program: the next start in
  # the round does not share the machine with them.
  sleep 1
  echo "$(((splash_da - anfang) / 1000000)) $(((ende - anfang) / 1000000 - 2000)) $rss"
}

verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

klein=() splash=() haupt=() v_splash=() v_haupt=()
for ((i = 1; i <= runden; i++)); do
  anfang=$(date +%s%N)
  "$vergleich" >/dev/null 2>&1 &
  pid=$!
  ende=$(warten bench_minifenster 793x415)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  klein+=($(((ende - anfang) / 1000000)))

  read -r s h rss < <(programm_messen "$programm")
  splash+=("$s") haupt+=("$h")
  zeile="Runde $i: Minifenster ${klein[-1]} ms, Splash $s ms, Hauptfenster $h ms (ohne 2000 ms Wartezeit), ${rss} KiB resident"
  if [ -n "$vorher" ]; then
    read -r s h rss < <(programm_messen "$vorher")
    v_splash+=("$s") v_haupt+=("$h")
    zeile+="; vorher Splash $s ms, Hauptfenster $h ms, ${rss} KiB"
  fi
  echo "$zeile"
done
m_klein=$(printf '%s\n' "${klein[@]}" | median)
m_splash=$(printf '%s\n' "${splash[@]}" | median)
m_haupt=$(printf '%s\n' "${haupt[@]}" | median)
echo "Median: Minifenster ${m_klein} ms, Splash ${m_splash} ms ($(verhaeltnis "$m_splash" "$m_klein")x)," \
  "Hauptfenster ${m_haupt} ms"
if [ -n "$vorher" ]; then
  m_splash=$(printf '%s\n' "${v_splash[@]}" | median)
  m_haupt=$(printf '%s\n' "${v_haupt[@]}" | median)
  echo "Median vorher: Splash ${m_splash} ms ($(verhaeltnis "$m_splash" "$m_klein")x)," \
    "Hauptfenster ${m_haupt} ms"
fi
