#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check, each step
# timed: the program with all its tests and the format check, clang-tidy,
# the same tests under ASan/UBSan, the thread test under TSan, and the fuzz
# harnesses over their seed corpora and regression inputs. Exits non-zero
# at the first step that fails.
set -euo pipefail
cd "$(dirname "$0")/.."

kerne=$(nproc)
zeiten=()

schritt() {
  local name=$1
  shift
  local anfang=$SECONDS
  echo "=== $name"
  "$@"
  local dauer=$((SECONDS - anfang))
  zeiten+=("$(printf '%-22s %5d s' "$name" "$dauer")")
  echo "=== $name: $dauer s"
}

bauen() {
  local ordner=$1
  shift
  cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROVALQUINT_WERROR=ON "$@"
}

normal_bauen() {
  bauen build
  cmake --build build -j"$kerne"
}

normal_testen() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$kerne"
}

# The sanitizer builds optimise less and keep only line tables: a report
# still names file and line, and the build takes a third less time.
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
tsan_thread_test() {
  sanitizer_bauen build-tsan -DMEROVALQUINT_TSAN=ON
  cmake --build build-tsan -j"$kerne" --target test_thread_zeit
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan -R '^test_thread_zeit$' --output-on-failure
}

# clang-tidy with the repository's .clang-tidy over every source file the
# normal build compiles (the fuzz harnesses are built by clang alone).
statische_pruefung() {
  git ls-files '*.cpp' | grep -v '^fuzz/' |
    xargs -P"$kerne" -n4 clang-tidy -p build --quiet
}

fuzz_bauen() {
  CC=clang CXX=clang++ bauen build-fuzz -DMEROVALQUINT_FUZZ=ON
  cmake --build build-fuzz -j"$kerne" --target fuzz_harnesse
}

fuzz_korpora() {
  ctest --test-dir build-fuzz --output-on-failure -j"$kerne"
}

schritt "Abhängigkeiten" bash tools/install-deps.sh
schritt "Bauen" normal_bauen
schritt "Tests" normal_testen
schritt "clang-tidy" statische_pruefung
schritt "ASan/UBSan bauen" asan_bauen
schritt "ASan/UBSan Tests" asan_testen
schritt "TSan Thread-Test" tsan_thread_test
schritt "Fuzz bauen" fuzz_bauen
schritt "Fuzz Korpora" fuzz_korpora

echo "=== Zeiten"
printf '%s\n' "${zeiten[@]}"
echo "$(printf '%-22s %5d s' Gesamt "$SECONDS")"
