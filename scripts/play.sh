#!/usr/bin/env bash
# Installs what is missing, builds, and starts the windowed game. The game is
# played from the player's data folder outside the build tree, as the
# installed game is (build/braxel-launch, from dist/braxel-launch.in), so
# braxel.pref (coins, ranking, settings) survives rebuilds and a deleted
# build folder.
#   BUILD_DIR=dir        build folder (default: build)
#   BRAXEL_PLAY_DIR=dir  data folder (default: $XDG_DATA_HOME/braxel, else
#                        ~/.local/share/braxel)
#   BRAXEL_SCALE=N|auto  window size as a multiple of 640x480 (default auto)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
case "$build" in /*) ;; *) build=$repo/$build ;; esac

"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$build"
cmake --build "$build" -j"$(nproc)"

echo "Playing in ${BRAXEL_PLAY_DIR:-the data folder, \$XDG_DATA_HOME/braxel or ~/.local/share/braxel}" \
     "(braxel.pref lives there; run $build/braxelsetting there to change settings)"
exec "$build/braxel-launch" "$build/braxel_window" "$build/resources"
