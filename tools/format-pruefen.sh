#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format
# says. Run `tools/format-pruefen.sh --anwenden` to format them in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t dateien < <(tools/quelldateien.sh)
if [ ${#dateien[@]} -eq 0 ]; then
  echo "Keine C++-Dateien gefunden" >&2
  exit 1
fi
if [ "${1:-}" = "--anwenden" ]; then
  clang-format -i "${dateien[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${dateien[@]}"
