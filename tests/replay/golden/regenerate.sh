#!/usr/bin/env bash
# Records the golden replays again, on the timetable beside them. Run it
# only when a change of play is meant, after moving GameplayVersion
# (src/replay/file.h):
#   tests/replay/golden/regenerate.sh BUILD_DIR
# BUILD_DIR is a build folder with braxelsim and the replay tests built.
# The timetable stgseq.data stays as it is; to record on a new one, copy
# BUILD_DIR/resources/stgseq.data over it first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: tests/replay/golden/regenerate.sh BUILD_DIR}" && pwd)
sim=$build/braxelsim
timetable=$here/stgseq.data
cd "$build"
"$sim" --schedule "$timetable" --bot hunter --max-ticks 40000 --record "$here/hunter-loop.replay" > /dev/null
for stage in 0 1 2 3 4 5 6 7; do
  "$sim" --schedule "$timetable" --bot hunter --stage $stage --max-ticks 4000 \
    --record "$here/stage$stage.replay" > /dev/null
done
BRAXEL_GOLDEN_DIR=$here SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
  "$build/tests/replay/replay_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='GoldenReplayWriter.*'
