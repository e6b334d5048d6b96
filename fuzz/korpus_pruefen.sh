#!/usr/bin/env bash
# Runs a fuzz harness once over every file of the given folders (its seed
# corpus and its regression inputs) and fails when any input fails.
# Usage: korpus_pruefen.sh HARNESS ORDNER...
set -euo pipefail
harness=$1
shift

dateien=()
for ordner in "$@"; do
  [ -d "$ordner" ] || continue
  while IFS= read -r -d '' datei; do dateien+=("$datei"); done \
    < <(find "$ordner" -type f ! -name '.*' ! -name '*.md' -print0 | sort -z)
done
# Without files libFuzzer would start fuzzing instead.
if [ ${#dateien[@]} -eq 0 ]; then
  echo "Keine Eingaben in: $*" >&2
  exit 1
fi
# A hang counts as a fault as well; the harness's own leak and memory
# checks stay on.
exec "$harness" -timeout=30 -rss_limit_mb=2560 "${dateien[@]}"
