#!/usr/bin/env bash
# scripts/play.sh [braxel_window | braxel | braxelsetting | braxel_replay [FILE]]
#
# Installs what is missing, builds, and starts the windowed game, or the
# program named: the full-screen game, the settings dialogue, or the replay
# viewer (FILE, or the last game played). The programs run in the player's
# data folder outside the build tree, as the installed ones do
# (build/braxel-launch, from dist/braxel-launch.in), so braxel.pref (coins,
# ranking, settings) survives rebuilds and a deleted build folder.
#   BUILD_DIR=dir        build folder (default: build)
#   BRAXEL_PLAY_DIR=dir  data folder (default: $XDG_DATA_HOME/braxel, else
#                        ~/.local/share/braxel)
#   BRAXEL_SCALE=N|auto  window size as a multiple of 640x480 (default auto)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-braxel_window}
case $program in
  braxel | braxel_window | braxelsetting) [ $# -le 1 ] || program=usage ;;
  braxel_replay) [ $# -le 2 ] || program=usage ;;
  *) program=usage ;;
esac
if [ "$program" = usage ]; then
  echo "usage: scripts/play.sh [braxel_window | braxel | braxelsetting | braxel_replay [FILE]]" >&2
  exit 64
fi
[ $# -eq 0 ] || shift
build=${BUILD_DIR:-$repo/build}
case "$build" in /*) ;; *) build=$repo/$build ;; esac

"$repo/scripts/install-deps.sh"
# A configured folder configures itself again when the build needs it.
[ -f "$build/CMakeCache.txt" ] || cmake -S "$repo" -B "$build"
# The programs and their resources only: scripts/test.sh builds the rest.
cmake --build "$build" -j"$(nproc)" --target play

case $program in
  braxelsetting) exec "$build/braxel-launch" "$build/braxelsetting" ;;
  braxel_replay) exec "$build/braxel-launch" "$build/braxel_replay" "$build/resources" --file last.replay -- "$@" ;;
esac
echo "Playing in ${BRAXEL_PLAY_DIR:-the data folder, \$XDG_DATA_HOME/braxel or ~/.local/share/braxel}" \
     "(braxel.pref lives there; scripts/play.sh braxelsetting changes the settings)"
exec "$build/braxel-launch" "$build/$program" "$build/resources"
