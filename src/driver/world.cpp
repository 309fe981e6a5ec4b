#include "driver/world.h"

#include <cstddef>
#include <climits>
#include <cstdio>
#include <cstring>

#include "driver/mode.h"
#include "frontend/attract.h"
#include "frontend/hud.h"
#include "frontend/ranking.h"
#include "objects/actors.h"
#include "objects/trail_boss.h"
#include "platform/clock.h"
#include "render/draw_queue.h"
#include "stage/camera.h"
#include "stage/controls.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/schedule.h"
#include "stage/shots.h"

namespace {

struct WorldGlobal {
  const char* name;
  void* at;
  size_t bytes;
  bool address;  // holds a function address of this process
  int replay;    // WorldReplayRole
  // A recorded int or table of ints: each within lo..hi.
  int lo;
  int hi;
  // A recorded global of another kind: its rule.
  int (*rule)(char* why, int size);
  // A recorded global that a replay carries in another form than the
  // game keeps it: that form's bytes, and the global put into it and
  // taken back from it. 0 and nullptr: carried as it lies in memory.
  int carried_bytes;
  void (*carry)(const void* global, unsigned char* out);
  void (*take)(const unsigned char* in, void* global);
};

#define WORLD_GLOBAL(g) {#g, &g, sizeof g, false, NotRecorded, 0, 0, nullptr, 0, nullptr, nullptr}
#define WORLD_ADDRESS(g) {#g, &g, sizeof g, true, NotRecorded, 0, 0, nullptr, 0, nullptr, nullptr}
#define WORLD_START(g) {#g, &g, sizeof g, false, StartValue, 0, 0, nullptr, 0, nullptr, nullptr}
#define WORLD_INTS(g, lo, hi) {#g, &g, sizeof g, false, Recorded, lo, hi, nullptr, 0, nullptr, nullptr}
#define WORLD_RULED(g, rule) {#g, &g, sizeof g, false, Recorded, 0, 0, rule, 0, nullptr, nullptr}
#define WORLD_CARRIED(g, rule, bytes, carry, take) \
  {#g, &g, sizeof g, false, Recorded, 0, 0, rule, bytes, carry, take}

// A stage tick a game or the demonstration left: -1 (a game over) or one
// reached by counting up, far from overflowing.
const int MostTick = 1 << 30;

// Every global of the world, room by room. A new global goes here, or in
// kept_globals below with the reason it survives a reset.
//
// Beside each, what a replay does with it. WORLD_GLOBAL: nothing, for
// start_game makes it, the gameplay writes it before it reads it, or only
// drawing, the front end and the tools read it. WORLD_START: a start value
// the replay's header holds. WORLD_INTS and WORLD_RULED: the gameplay reads
// it before it writes it at a game's start (what the demonstration or an
// earlier game left), so the replay carries it, and the reader takes only
// values a game's start can hold: ints within the range given, others by the
// rule named. WORLD_CARRIED: as WORLD_RULED, carried in a form of its own
// (the room that owns the global says which).
// clang-format off
constexpr WorldGlobal world_globals[] = {
  // Stage room: the game and the stage (game_state.h).
  WORLD_GLOBAL(score),
  WORLD_GLOBAL(level),
  WORLD_START(lives),
  WORLD_START(coins),
  WORLD_START(difficulty),
  WORLD_START(stage),
  WORLD_GLOBAL(stage_tick),
  WORLD_GLOBAL(player_pos),
  WORLD_GLOBAL(player_phase),
  WORLD_GLOBAL(caption_phase),
  WORLD_GLOBAL(phase_ticks),
  // Only compared with the contact codes; a contact cue leaves its look.
  WORLD_INTS(player_contact, INT_MIN, INT_MAX),
  WORLD_GLOBAL(camera_x),
  WORLD_GLOBAL(camera_y),
  WORLD_GLOBAL(world_speed),
  WORLD_GLOBAL(world_drift),
  WORLD_GLOBAL(ceiling_level),
  WORLD_GLOBAL(fade_level),
  WORLD_GLOBAL(scenery_scroll),
  // Stage room: the player, the camera follow, shots, effects, timetable.
  // Counts down from ShotCooldown, below 0 only while the shot is held
  // warping out.
  WORLD_INTS(shot_cooldown, -MostTick, ShotCooldown),
  WORLD_INTS(last_follow_tick, -1, MostTick),
  WORLD_ADDRESS(control_source),
  WORLD_CARRIED(player_shots, check_shots_in_flight, ShotSlots * CarriedShotBytes, carry_shots,
                take_carried_shots),
  WORLD_GLOBAL(lock_list),
  WORLD_GLOBAL(lock_count),
  WORLD_GLOBAL(lock_cursor),
  WORLD_GLOBAL(effects),
  WORLD_INTS(effect_cursor, 0, EffectSlots - 1),
  WORLD_GLOBAL(spawn_cursor),
  WORLD_GLOBAL(next_spawn_tick),
  // Objects room.
  WORLD_RULED(actors, check_free_slots),
  WORLD_INTS(next_slot_hint, 0, ActorSlots),
  WORLD_INTS(last_dispatch_tick, -1, MostTick),
  WORLD_GLOBAL(lost_spawns),
  WORLD_GLOBAL(position_history),
  // Driver: the mode machine and the frame routine.
  WORLD_GLOBAL(current_mode),
  WORLD_GLOBAL(mode_frames),
  WORLD_GLOBAL(frame_number),
  WORLD_GLOBAL(last_frame_tick),
  // Front end.
  WORLD_GLOBAL(last_rank),
  WORLD_GLOBAL(attract_state),
  WORLD_GLOBAL(attract_ticks),
  WORLD_GLOBAL(title_slot),
  WORLD_GLOBAL(logo_slot),
  WORLD_GLOBAL(demo_count),
  WORLD_GLOBAL(fps_text),
  WORLD_GLOBAL(fps_frames),
  WORLD_GLOBAL(next_fps_tick),
  // Render: the draw queue.
  WORLD_GLOBAL(draw_items),
  WORLD_GLOBAL(depth_keys),
  WORLD_GLOBAL(draw_order),
  WORLD_GLOBAL(queued_count),
  // Platform: the random generator.
  WORLD_START(rand_state),
};

// The globals a reset leaves alone: start-up loads or applies them, or they
// come from outside the game (see world.h).
const char* const kept_globals[] = {
  "texture_table",        // render: loaded pictures and fonts
  "texture_sizes",
  "small_font_glyphs",
  "large_font_glyphs",
  "shape_detail",         // render: the detail setting
  "sphere_points",        // render: shape tables
  "sphere_normals",
  "ring_points",
  "ring_normals",
  "sine_table",           // render: sine tables
  "cosine_table",
  "spawn_schedule",       // stage: the timetable in force
  "sound_chunks",         // platform: loaded sounds and music
  "next_sound_id",
  "music",
  "music_enabled",        // platform: the music setting
  "keys",                 // platform: the key bindings from the record
  "joystick",             // platform: the device
  "joystick_ready",
  "awaited_press",        // platform: a press the player still holds
  "frame_skip",           // driver: the frame-skip setting
  "quit_signal",          // driver: a signal received
  "mode_after_release",   // driver: waits on a held press, outside any tick played
  "demo_step",            // front end: the demonstration tick, wired by start-up
  "control_tap",          // stage: who watches the controls (a replay recording)
  "recorder",             // driver: a replay being recorded watches the world from outside
  "recording_games",      // driver: whether the program records games, set at start-up
  "playback",             // driver: a replay being played puts its world in place itself
  "viewer",               // driver: the replay viewer's fast-forward key and its card
  "prefs_record",         // prefs: the record read at start-up
  "read_at_start",        // driver: that record as read, which the save at exit merges against
  "file_step_hook",       // prefs: a test seam of the file layer
  "start_of_process",     // the world's own start values, below
  "screen_width",         // driver: the screen the video mode opened
  "screen_height",
  "scale",
  "picture_texture",      // driver: the full-screen picture's texture, made once
  "x11_only",             // driver: how SDL's video was started
  "tapped",               // platform: keys that went down since their last read, from SDL's events
  "tapped_at",
  "watching_taps",
  "capture_dir",          // driver: the frames to write as pictures, read once at start-up
  "capture_frames",
  "capture_count",
  "capture_counter",      // driver: who numbers those frames (the game or the replay viewer)
  "capture_pixels",       // driver: a capture's scratch picture and row, filled anew each time
  "capture_row",
};
// clang-format on

constexpr size_t world_bytes() {
  size_t n = 0;
  for (const WorldGlobal& g : world_globals)
    n += g.bytes;
  return n;
}
static_assert(world_bytes() <= WorldSnapshotBytes, "the world outgrew WorldSnapshotBytes");

const int WorldGlobalCount = sizeof world_globals / sizeof world_globals[0];
const int KeptGlobalCount = sizeof kept_globals / sizeof kept_globals[0];

WorldSnapshot start_of_process;

// Taken before main: every global of the world still holds the value it is
// compiled with.
[[maybe_unused]] const bool start_taken = (save_world(&start_of_process), true);

}  // namespace

void save_world(WorldSnapshot* out) {
  unsigned char* p = out->bytes;
  for (const WorldGlobal& g : world_globals) {
    memcpy(p, g.at, g.bytes);
    p += g.bytes;
  }
}

void restore_world(const WorldSnapshot* in) {
  const unsigned char* p = in->bytes;
  for (const WorldGlobal& g : world_globals) {
    memcpy(g.at, p, g.bytes);
    p += g.bytes;
  }
}

void reset_world() { restore_world(&start_of_process); }

const char* world_global_name(int i) {
  return i >= 0 && i < WorldGlobalCount ? world_globals[i].name : nullptr;
}

int world_global_count() { return WorldGlobalCount; }

int world_global_size(int i) {
  return i >= 0 && i < WorldGlobalCount ? static_cast<int>(world_globals[i].bytes) : 0;
}

int world_global_carried_size(int i) {
  if (i < 0 || i >= WorldGlobalCount)
    return 0;
  const WorldGlobal& g = world_globals[i];
  return g.carry != nullptr ? g.carried_bytes : static_cast<int>(g.bytes);
}

void carry_world_global(int i, const WorldSnapshot* world, unsigned char* out) {
  const WorldGlobal& g = world_globals[i];
  const unsigned char* at = world->bytes + world_global_offset(i);
  if (g.carry != nullptr)
    g.carry(at, out);
  else
    memcpy(out, at, g.bytes);
}

void take_carried_global(int i, const unsigned char* in) {
  const WorldGlobal& g = world_globals[i];
  if (g.take != nullptr)
    g.take(in, g.at);
  else
    memcpy(g.at, in, g.bytes);
}

int world_global_is_address(int i) { return i >= 0 && i < WorldGlobalCount && world_globals[i].address; }

int world_size() { return static_cast<int>(world_bytes()); }

int world_global_role(int i) { return i >= 0 && i < WorldGlobalCount ? world_globals[i].replay : NotRecorded; }

void* world_global_address(int i) { return i >= 0 && i < WorldGlobalCount ? world_globals[i].at : nullptr; }

int world_global_offset(int i) {
  size_t at = 0;
  for (int k = 0; k < i && k < WorldGlobalCount; k++)
    at += world_globals[k].bytes;
  return static_cast<int>(at);
}

int check_recorded_global(int i, char* why, int size) {
  const WorldGlobal& g = world_globals[i];
  if (g.rule != nullptr)
    return g.rule(why, size);
  const int count = static_cast<int>(g.bytes / sizeof(int));
  for (int k = 0; k < count; k++) {
    int v;
    memcpy(&v, static_cast<const unsigned char*>(g.at) + k * sizeof(int), sizeof v);
    if (v < g.lo || v > g.hi) {
      snprintf(why, static_cast<size_t>(size), "%s is %d, not %d to %d", g.name, v, g.lo, g.hi);
      return 0;
    }
  }
  return 1;
}

const char* kept_global_name(int i) {
  return i >= 0 && i < KeptGlobalCount ? kept_globals[i] : nullptr;
}
