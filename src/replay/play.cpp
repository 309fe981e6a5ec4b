#include "replay/play.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "driver/game_mode.h"
#include "driver/mode.h"
#include "frontend/hud.h"
#include "objects/actors.h"
#include "platform/clock.h"
#include "render/draw_queue.h"
#include "stage/controls.h"
#include "stage/effects.h"
#include "stage/game_start.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/schedule.h"
#include "stage/shots.h"

namespace {

// Counters the game only ever adds to, and values it keeps small: a world
// holding more is no game's (and would overflow as it is played).
const int MostCount = 1 << 30;
// Where a player's shot can be, and how fast, lies far inside this.
const double MostCoordinate = 1e6;

struct Playback {
  const unsigned char* data;  // the file's bytes
  long length;
  ReplayHeader header;
  WorldSnapshot world;
  const unsigned char* runs;
  RunCursor cursor;
  int ticks;
  int over;
  // The world before a refused one, and the start checked.
  WorldSnapshot before;
  WorldSnapshot as_recorded;
  WorldSnapshot set_up_again;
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

struct IntRange {
  const char* name;
  const int* value;
  int lo;
  int hi;
};

// clang-format off
const IntRange int_ranges[] = {
  {"effect_cursor",  &effect_cursor,  0,          EffectSlots - 1},
  {"next_slot_hint", &next_slot_hint, 0,          ActorSlots},
  {"shot_cooldown",  &shot_cooldown,  -MostCount, MostCount},
  {"queued_count",   &queued_count,   0,          0},
  {"frame_number",   &frame_number,   0,          MostCount},
  {"mode_frames",    &mode_frames,    0,          MostCount},
  {"last_frame_tick", &last_frame_tick, 0,        MostCount},
  {"fps_frames",     &fps_frames,     0,          MostCount},
  {"next_fps_tick",  &next_fps_tick,  0,          MostCount},
};

// clang-format on

int reasonable(double v) { return std::isfinite(v) && std::fabs(v) <= MostCoordinate; }

int reasonable(const Vec3& v) { return reasonable(v.x) && reasonable(v.y) && reasonable(v.z); }

// The live world against the header and what the game can run from.
int check_world(char* error, int size) {
  const ReplayHeader& h = playback.header;
  if (stage != h.start_stage || lives != h.start_lives || coins != h.start_coins ||
      rand_state != h.random_state || difficulty != h.start_difficulty)
    return refuse_replay(error, size, "is damaged: its world and its header disagree on the game's start");
  for (const IntRange& r : int_ranges)
    if (*r.value < r.lo || *r.value > r.hi)
      return refuse_replay(error, size, "is damaged: %s is %d in its world", r.name, *r.value);
  for (int count : lost_spawns)
    if (count < 0 || count > MostCount)
      return refuse_replay(error, size, "is damaged: lost_spawns holds %d in its world", count);
  for (const Actor& s : player_shots)
    if (s.type < ShotFree || s.type > ShotDeflected || !reasonable(s.pos) || !reasonable(s.vel))
      return refuse_replay(error, size, "is damaged: a player shot of type %d is no shot", s.type);
  if (memchr(fps_text, '\0', sizeof fps_text) == nullptr)
    return refuse_replay(error, size, "is damaged: fps_text has no end in its world");
  // A game starts as start_game sets it up, with the lives, difficulty and
  // coins it was given: setting it up again changes nothing else.
  save_world(&playback.as_recorded);
  start_game(stage);
  lives = h.start_lives;
  difficulty = h.start_difficulty;
  save_world(&playback.set_up_again);
  const int differs = first_world_difference(&playback.as_recorded, &playback.set_up_again);
  if (differs >= 0)
    return refuse_replay(error, size, "is damaged: its world is no game's start (%s)",
                         world_global_name(differs));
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
  restore_world(&playback.world);
  if (!check_world(error, size)) {
    restore_world(&playback.before);
    return 0;
  }
  restore_world(&playback.world);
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
