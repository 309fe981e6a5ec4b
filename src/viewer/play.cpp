#include "viewer/play.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/world.h"
#include "objects/game_start.h"
#include "platform/clock.h"
#include "stage/controls.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

namespace {

struct Playback {
  const unsigned char* data;  // the file's bytes
  long length;
  ReplayHeader header;
  const unsigned char* world;  // its world section
  const unsigned char* runs;
  RunCursor cursor;
  int ticks;
  int over;
  // The world before a refused one.
  WorldSnapshot before;
  // The file read from disk, one byte past the largest replay so that a
  // larger file shows.
  unsigned char file[MaxReplayFileBytes + 1];
};

Playback playback;

void recorded_controls(PlayerControls* out) {
  const int code = next_tick_code(&playback.cursor);
  if (code < 0 || !controls_of_code(code, out))
    *out = PlayerControls{0, 0, 0, 0};
}

// The game's start made from the file: the world as a new process has it,
// the recorded globals from the file, each checked by its rule, then the
// game set up by start_game with the header's start values. Every other
// global of the world is made here, none read from the file.
int set_up_start(char* error, int size) {
  const ReplayHeader& h = playback.header;
  reset_world();
  put_recorded_world(playback.world);
  char why[ReplayErrorSize];
  for (int i = 0; i < world_global_count(); i++)
    if (world_global_role(i) == Recorded && !check_recorded_global(i, why, sizeof why))
      return refuse_replay(error, size, "is damaged: %s", why);
  start_game(h.start_stage);
  lives = h.start_lives;
  coins = h.start_coins;
  difficulty = h.start_difficulty;
  rand_state = h.random_state;
  return 1;
}

}  // namespace

int use_replay_bytes(const unsigned char* data, long length, char* error, int size) {
  playback.data = nullptr;
  if (!decode_replay(data, length, &playback.header, &playback.world, &playback.runs, error, size))
    return 0;
  playback.data = data;
  playback.length = length;
  return 1;
}

int load_replay(const char* path, char* error, int size) {
  playback.data = nullptr;
  FILE* f = fopen(path, "rb");
  if (f == nullptr)
    return refuse_replay(error, size, "cannot be opened: %s", strerror(errno));
  const size_t got = fread(playback.file, 1, sizeof playback.file, f);
  const int failed = ferror(f);
  const int saved_errno = errno;
  fclose(f);
  if (failed)
    return refuse_replay(error, size, "cannot be read: %s", strerror(saved_errno));
  if (got > static_cast<size_t>(MaxReplayFileBytes))
    return refuse_replay(error, size, "is too large for a replay (more than %ld bytes)",
                  MaxReplayFileBytes);
  return use_replay_bytes(playback.file, static_cast<long>(got), error, size);
}

const ReplayHeader* loaded_header() { return &playback.header; }

int timetable_matches() { return schedule_fingerprint(spawn_schedule) == playback.header.timetable; }

int begin_playback(char* error, int size) {
  if (playback.data == nullptr)
    return refuse_replay(error, size, "was not read");
  save_world(&playback.before);
  if (!set_up_start(error, size)) {
    restore_world(&playback.before);
    return 0;
  }
  start_runs(&playback.cursor, playback.runs, playback.header.runs_bytes);
  playback.ticks = 0;
  playback.over = 0;
  set_control_source(recorded_controls);
  return 1;
}

int playback_tick() {
  if (playback.over)
    return stage_tick == -1 ? GameOver : Play;
  const int r = play_tick_unpaused();
  playback.ticks++;
  if (r == GameOver || playback.ticks >= playback.header.ticks)
    playback.over = 1;
  return r;
}

int ticks_played() { return playback.ticks; }

int playback_over() { return playback.over; }
