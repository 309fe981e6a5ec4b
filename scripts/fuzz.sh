#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang, ASan and UBSan
# in a build tree of their own, and runs each one: first every input that
# ever failed (fuzz/regressions/<name>/), then the fuzzer for SECONDS
# (default 60) over its seeds (fuzz/corpus/<name>/) and what earlier runs
# learnt (kept in the build tree). Prints one line per target with its
# executions and findings, and exits with 1 on any finding.
#   scripts/fuzz.sh [SECONDS]
#   FUZZ_BUILD_DIR=dir   the build tree (default: build-fuzz)
# A finding's input and the fuzzer's log are named on its line; see
# docs/robustness.md for what to do with them.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}
case "$build" in /*) ;; *) build=$repo/$build ;; esac

"$repo/scripts/install-deps.sh" "$repo/scripts/packages/extra/fuzz.txt"
# The build runs the stage compiler, instrumented too; its leaks at exit do
# not matter.
mkdir -p "$build"
cmake -S "$repo" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRAXEL_FUZZ=ON -DBRAXEL_TESTS=OFF -DBRAXEL_BENCH=OFF > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"$(nproc)" --target braxel_fuzzers > "$build/build.log" 2>&1 ||
  { cat "$build/build.log"; exit 1; }

run=$(date +%Y%m%d-%H%M%S)
findings=0
for source in "$repo"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  program=$build/fuzz/${name}_fuzz
  learnt=$build/fuzz-corpus/$name
  found=$build/fuzz-findings/$run/$name
  log=$build/fuzz-logs/$run/$name.log
  mkdir -p "$learnt" "$found" "$(dirname "$log")"
  failed=()
  for input in "$repo/fuzz/regressions/$name"/*; do
    [ -f "$input" ] || continue
    if ! "$program" "$input" > /dev/null 2>> "$log"; then
      failed+=("$input")
    fi
  done
  seeds=()
  [ -d "$repo/fuzz/corpus/$name" ] && seeds=("$repo/fuzz/corpus/$name")
  status=0
  # The programs' own messages are left out (-close_fd_mask=3); libFuzzer's
  # and the sanitizers' reports are kept.
  "$program" -max_total_time="$seconds" -timeout=30 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$found/" "$learnt" "${seeds[@]}" 2>> "$log" || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  mapfile -t new < <(find "$found" -type f)
  count=$((${#failed[@]} + ${#new[@]}))
  if [ "$status" -ne 0 ] && [ ${#new[@]} -eq 0 ]; then
    count=$((count + 1))  # the fuzzer stopped without leaving an input
  fi
  printf '%-12s %10s executions  %d findings\n' "$name" "${executions:-0}" "$count"
  for input in "${failed[@]}" "${new[@]}"; do
    printf '  failed: %s\n' "$input"
  done
  if [ "$count" -ne 0 ]; then
    printf '  log: %s\n' "$log"
    findings=$((findings + count))
  fi
  rmdir "$found" 2> /dev/null || true
done
rmdir "$build/fuzz-findings/$run" 2> /dev/null || true
[ "$findings" -eq 0 ]
