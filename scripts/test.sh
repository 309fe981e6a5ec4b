#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless with SDL's
# dummy audio driver: logic tests without X, and the cases of each program
# that draws against a private Xvfb of that program's own. The plain run
# then builds the web page (scripts/web.sh) and runs its browser tests in
# headless chromium.
#   BUILD_DIR=dir   build folder (default: build)
#   SANITIZE=1      build with AddressSanitizer and UndefinedBehaviorSanitizer,
#                   reusing the resources of the plain build folder
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
case "$build" in /*) ;; *) build=$repo/$build ;; esac
args=()
if [ "${SANITIZE:-0}" = 1 ]; then
  args+=(-DBRAXEL_SANITIZE=ON -DBRAXEL_BENCH=OFF -DBRAXEL_RESOURCE_SOURCE="$repo/build/resources")
  # -O1, as the sanitizers recommend: much quicker to build than -O2.
  args+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG")
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$build" "${args[@]}"
cmake --build "$build" -j"$(nproc)"
# The Xvfb servers are CTest fixtures (see tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
if [ "${SANITIZE:-0}" != 1 ]; then
  BUILD_DIR="$build" "$repo/scripts/web.sh"
  node "$repo/web/tests/page_test.mjs" "${WEB_BUILD_DIR:-$repo/build-web}/site"
  node "$repo/web/tests/same_test.mjs" "${WEB_BUILD_DIR:-$repo/build-web}/site" "$build"
  node "$repo/web/tests/frames_test.mjs" "${WEB_BUILD_DIR:-$repo/build-web}/site" "$build"
fi
