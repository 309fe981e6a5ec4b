#include "replay/saves.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver/game_mode.h"
#include "replay/record.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "prefs/record_lock.h"

namespace {

int recording_games = 0;

void tell_unwritten(const char* path) {
  printf("%s could not be written: %s\n", path, strerror(errno));
}

// A best.replay that cannot be read is kept aside, as a damaged braxel.pref
// is, so that a run the player cared about is never overwritten unseen.
// Returns whether the new game goes into best.replay.
int beats_best(const ReplayHeader* game) {
  if (!file_present(BestReplayFile))
    return 1;
  ReplayHeader best;
  char error[ReplayErrorSize];
  if (read_replay_header(BestReplayFile, &best, error, sizeof error))
    return game->final_score > best.final_score;
  char aside[64];
  if (!keep_file_aside(BestReplayFile, aside, sizeof aside)) {
    printf("%s %s; it cannot be moved aside, so it is left as it is.\n", BestReplayFile, error);
    return 0;
  }
  printf("%s %s; kept as %s.\n", BestReplayFile, error, aside);
  return 1;
}

void end_game(int ending) {
  if (!finish_recording(ending))
    return;
  if (!save_recording(LastReplayFile))
    tell_unwritten(LastReplayFile);
  // Under the record's lock, so that another game in the folder ending at the
  // same moment compares with this one's best.replay, not the one before.
  const int lock = lock_record(PrefsFileName);
  if (beats_best(finished_header()) && !save_recording(BestReplayFile))
    tell_unwritten(BestReplayFile);
  unlock_record(PrefsFileName, lock);
}

}  // namespace

void record_player_games() { recording_games = 1; }

void note_new_game() {
  if (recording_games)
    arm_recording();
}

void note_game_mode(int mode) {
  if (!recording_games || !recording_under_way())
    return;
  const int code = mode & ModeMask;
  if (code == GameOver)
    end_game(EndedGameOver);
  else if (code == AttractReset)
    end_game(EndedToTitle);
}

void save_game_under_way() {
  if (recording_games && recording_under_way())
    end_game(EndedProgramClosed);
}
