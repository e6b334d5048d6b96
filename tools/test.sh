#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check, each step
# timed: the program with all its tests and the format check, clang-tidy,
# the same tests under ASan/UBSan together with the fuzz harnesses over
# their seed corpora and regression inputs, and the thread test under TSan.
# clang-tidy runs beside the tests, and the TSan build beside the ASan/UBSan
# tests, on what the tests leave of the cores. Stops at the first step that
# fails and names it; the times are printed either way.
set -euo pipefail
cd "$(dirname "$0")/.."

kerne=$(nproc)
zeiten=()

zeiten_zeigen() {
  echo "=== Zeiten"
  printf '%s\n' "${zeiten[@]}"
  printf '%-22s %5d s\n' Gesamt "$SECONDS"
}

schritt_beenden() {
  local name=$1 dauer=$2 status=$3
  if [ "$status" -ne 0 ]; then
    zeiten+=("$(printf '%-22s %5d s  gescheitert' "$name" "$dauer")")
    echo "=== Gescheitert: $name (Exit-Code $status)"
    nebenher_abwarten || true
    zeiten_zeigen
    exit "$status"
  fi
  zeiten+=("$(printf '%-22s %5d s' "$name" "$dauer")")
  echo "=== $name: $dauer s"
}

# Each step runs in a shell of its own, which stops at its first failing
# command.
schritt() {
  local name=$1
  shift
  local anfang=$SECONDS
  echo "=== $name"
  local status=0
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  schritt_beenden "$name" $((SECONDS - anfang)) "$status"
}

# A step beside the next ones, at the lowest priority: the tests wait on
# timers, windows and child processes much of the time, and this step gets
# the cores they leave idle without holding them up. Its output is shown
# and its time counted when nebenher_abwarten collects it.
neben_name=
nebenher() {
  neben_name=$1
  shift
  neben_anfang=$SECONDS
  neben_log=$(mktemp)
  echo "=== $neben_name (nebenher)"
  (
    renice -n 19 -p "$BASHPID" >/dev/null
    set -e
    "$@"
  ) >"$neben_log" 2>&1 &
  neben_pid=$!
}

nebenher_abwarten() {
  [ -n "$neben_name" ] || return 0
  local name=$neben_name status=0
  neben_name=
  wait "$neben_pid" || status=$?
  cat "$neben_log"
  rm -f "$neben_log"
  schritt_beenden "$name (nebenher)" $((SECONDS - neben_anfang)) "$status"
}

bauen() {
  local ordner=$1
  shift
  cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROVALQUINT_WERROR=ON "$@"
}

# The build folder and configuration tools/start.sh uses too.
normal_bauen() {
  bash tools/konfigurieren.sh --test
  cmake --build build -j"$kerne"
}

normal_testen() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$kerne"
}

# Read and write protection bind no root: as root, the tests that need them
# run again as this ordinary user (tools/als-testbenutzer.sh).
testbenutzer_anlegen() {
  if [ "$(id -u)" -eq 0 ] && ! id merovalquint-test >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin merovalquint-test
  fi
}

# The sanitizer builds optimise less and keep only line tables: a
# report still names file and line, and the build takes a third less time.
sanitizer_bauen() {
  local ordner=$1
  shift
  bauen "$ordner" -DMEROVALQUINT_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "$@"
}

asan_bauen() {
  sanitizer_bauen build-asan -DMEROVALQUINT_SANITIZE=ON
  cmake --build build-asan -j"$kerne"
}

asan_testen() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$kerne"
}

# The thread test: the countdown clock with the search, and the calls it
# hands to the user-interface thread.
tsan_bauen() {
  sanitizer_bauen build-tsan -DMEROVALQUINT_TSAN=ON
  cmake --build build-tsan -j"$kerne" --target test_thread_zeit test_ereignisschleife
}

tsan_thread_test() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan \
    -R '^(test_thread_zeit|test_ereignisschleife)$' --output-on-failure
}

# clang-tidy with the repository's .clang-tidy over every source file the
# normal build compiles (the fuzz harnesses and the sanitizer's helpers are
# built only into the sanitizer builds). Only its findings are
# shown, not its count of the compiler warnings it hid.
statische_pruefung() {
  tools/quelldateien.sh | grep '\.cpp$' | grep -v -e '^fuzz/' -e '^tests/sanitizer/' |
    xargs -P"$kerne" -n4 clang-tidy-22 -p build --quiet \
      --extra-arg=-Wno-c2y-extensions --extra-arg=-Wno-deprecated-declarations 2>&1 |
    { grep -Ev '^[0-9]+ warnings? generated\.$' || true; }
}

schritt "Abhängigkeiten" bash tools/install-deps.sh --test
schritt "Testbenutzer" testbenutzer_anlegen
schritt "Bauen" normal_bauen
nebenher "clang-tidy" statische_pruefung
schritt "Tests" normal_testen
nebenher_abwarten
schritt "ASan/UBSan bauen" asan_bauen
nebenher "TSan bauen" tsan_bauen
schritt "ASan/UBSan Tests" asan_testen
nebenher_abwarten
schritt "TSan Thread-Test" tsan_thread_test
zeiten_zeigen
