#!/usr/bin/env bash
# Installs what is missing, builds, and starts the windowed game. The game is
# played from a folder outside the build tree, so braxel.pref (coins, ranking,
# settings) survives rebuilds and a deleted build folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
play_dir=${BRAXEL_PLAY_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/braxel}

"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$build"
cmake --build "$build" -j"$(nproc)"

mkdir -p "$play_dir"
ln -sfn "$build/resources" "$play_dir/resources"
echo "Playing in $play_dir (braxel.pref lives there; run $build/braxelsetting there to change settings)"
cd "$play_dir"
exec "$build/braxel_window"
