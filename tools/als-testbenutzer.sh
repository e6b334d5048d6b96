#!/usr/bin/env bash
# Runs the GoogleTest cases FILTER of the test program PROGRAMM as the
# ordinary user merovalquint-test: what read and write protection do is
# only seen by a user whom they bind, and CI runs as root. Exits 77 (ctest:
# skipped) when not started as root, where the ordinary run already does
# it, or when the user is missing (tools/test.sh makes it). Fails when a
# case was skipped or none was run.
# Usage: tools/als-testbenutzer.sh PROGRAMM FILTER
set -euo pipefail
benutzer=merovalquint-test
programm=$1
filter=$2

if [ "$(id -u)" -ne 0 ]; then
  echo "Kein root: die Fälle laufen schon im gewöhnlichen Testlauf"
  exit 77
fi
if ! id "$benutzer" >/dev/null 2>&1; then
  echo "Den Benutzer $benutzer gibt es nicht (tools/test.sh legt ihn an)"
  exit 77
fi

# The build folder may lie where the user cannot enter: the program runs
# from a folder of its own, which is also its temporary folder.
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
cp "$programm" "$ordner/"
chown -R "$benutzer" "$ordner"
chmod 755 "$ordner"
status=0
ausgabe="$(cd "$ordner" && HOME="$ordner" TMPDIR="$ordner" \
  setpriv --reuid="$benutzer" --regid="$benutzer" --clear-groups \
  "$ordner/$(basename "$programm")" --gtest_filter="$filter" 2>&1)" || status=$?
echo "$ausgabe"
if [ "$status" -ne 0 ]; then exit "$status"; fi
if grep -q '^\[  SKIPPED \]' <<<"$ausgabe" || ! grep -q '^\[  PASSED  \] [1-9]' <<<"$ausgabe"; then
  echo "Als $benutzer lief kein Fall oder einer wurde übersprungen"
  exit 1
fi
