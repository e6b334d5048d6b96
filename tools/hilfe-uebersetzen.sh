#!/usr/bin/env bash
# Compiles the help pages in help/ with chmcmd (Free Pascal's help
# compiler) into the help file ZIEL, so that the same pages always give the
# same bytes: the committed help/Merovalquint_Hilfe.chm is compared with
# what its pages compile to, and the program is built without the compiler.
# chmcmd writes the project's folder into the file and stamps it with the
# time of day; it is given the folder as /proc/self/cwd, which is the same
# everywhere, and both time stamps are set to zero afterwards.
# Usage: tools/hilfe-uebersetzen.sh ZIEL
#   (without ZIEL: help/Merovalquint_Hilfe.chm, the committed file)
set -euo pipefail
quelle="$(cd "$(dirname "$0")/../help" && pwd)"
ziel="$(realpath -m "${1:-$quelle/Merovalquint_Hilfe.chm}")"

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
find "$quelle" -maxdepth 1 -type f ! -name CMakeLists.txt ! -name '*.in' ! -name '*.chm' \
  -exec cp -t "$arbeit" {} +
if ! ausgabe="$(cd "$arbeit" && chmcmd /proc/self/cwd/Merovalquint_Hilfe.hhp 2>&1)" ||
  [ ! -s "$arbeit/Merovalquint_Hilfe.chm" ]; then
  echo "$ausgabe" >&2
  exit 1
fi

# The stamps: in the file's header (4 bytes at 16) and in the project's
# system record (entry 10 of /#SYSTEM, after its version number 3).
perl -e '
  open(my $f, "+<:raw", $ARGV[0]) or die "$ARGV[0]: $!\n";
  local $/; my $d = <$f>;
  substr($d, 16, 4) = "\0" x 4;
  my $i = index($d, "\x03\0\0\0\x0a\0\x04\0");
  die "$ARGV[0]: kein Zeitstempel im Systemeintrag\n" if $i < 0;
  substr($d, $i + 8, 4) = "\0" x 4;
  seek($f, 0, 0); print $f $d; close($f) or die "$ARGV[0]: $!\n";
' "$arbeit/Merovalquint_Hilfe.chm"
cp "$arbeit/Merovalquint_Hilfe.chm" "$ziel"
