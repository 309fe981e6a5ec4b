/*
 * Records the objects' calls to sound, effects, drawing and music in global vectors instead of
 * performing them, and gives the object tests their shared fixture reset and helpers. Each wrapper
 * copies its arguments into a record, dereferencing the Vec3 and Rgba pointers, so a test can
 * inspect every call after run_sprite_object or destroy_sprite returns. clear_records empties all
 * seven vectors. ObjectsTest::SetUp calls it last, after clearing the actor table and resetting
 * the shared state and random numbers.
 */
#include "recorder.h"

#include <cstring>
#include <string>

#include "objects/actors.h"
#include "platform/clock.h"
#include "render/numeric.h"
#include "stage/game_state.h"
#include "stage/shots.h"

std::vector<SoundCall> sounds_played;
std::vector<EffectCall> effects_added;
std::vector<QueuedDraw> draws_queued;
std::vector<ShadowCall> shadows_drawn;
std::vector<LineCall> lines_drawn;
std::vector<int> music_commands;
std::vector<std::string> music_loaded_paths;

// The wrapped functions, by their linker names.
extern "C" {
// Each wrapper is extern "C" with an asm label giving the __wrap_ form of the real function's
// mangled C++ name, so a link with --wrap sends the objects' calls here. Changing a parameter type
// of the real function changes that name, and the label must change with it.
int wrap_play_sound(int id) __asm__("__wrap__Z10play_soundi");
void wrap_play_sound_or_cut(int id, int channel) __asm__("__wrap__Z17play_sound_or_cutii");
void wrap_add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size) __asm__(
    "__wrap__Z10add_effectiiPK4Vec3S1_S1_");
void wrap_queue_draw(double x, double y, double z, double sx, double sy, double angle, const Rgba* tint,
                     int picture, int kind) __asm__("__wrap__Z10queue_drawddddddPK4Rgbaii");
int wrap_draw_shadow(double x, double y, double z, double sx, double sy) __asm__(
    "__wrap__Z11draw_shadowddddd");
int wrap_draw_line(const Vec3* from, const Vec3* to, const Rgba* colour) __asm__(
    "__wrap__Z9draw_linePK4Vec3S1_PK4Rgba");
void wrap_music_command(int code) __asm__("__wrap__Z13music_commandi");
void wrap_load_music(const char* path) __asm__("__wrap__Z10load_musicPKc");
}

// Recorded with channel -1, which tells it apart from play_sound_or_cut in the SoundCall
// comparisons.
int wrap_play_sound(int id) {
  sounds_played.push_back({id, -1});
  return 1;
}
void wrap_play_sound_or_cut(int id, int channel) { sounds_played.push_back({id, channel}); }
void wrap_add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size) {
  // All three vectors are dereferenced, so callers must pass non-null pos, vel and size.
  effects_added.push_back({kind, look, *pos, *vel, *size});
}
void wrap_queue_draw(double x, double y, double z, double sx, double sy, double angle, const Rgba* tint,
                     int picture, int kind) {
  draws_queued.push_back({x, y, z, sx, sy, angle, *tint, picture, kind});
}
int wrap_draw_shadow(double x, double y, double z, double sx, double sy) {
  shadows_drawn.push_back({x, y, z, sx, sy});
  return 0;
}
// The colour is dropped; only the two endpoints are kept.
int wrap_draw_line(const Vec3* from, const Vec3* to, const Rgba*) {
  lines_drawn.push_back({*from, *to});
  return 0;
}
void wrap_music_command(int code) { music_commands.push_back(code); }
void wrap_load_music(const char* path) { music_loaded_paths.push_back(path); }

void clear_records() {
  sounds_played.clear();
  effects_added.clear();
  draws_queued.clear();
  shadows_drawn.clear();
  lines_drawn.clear();
  music_commands.clear();
  music_loaded_paths.clear();
}

std::vector<int> sound_ids() {
  std::vector<int> ids;
  for (const SoundCall& s : sounds_played)
    ids.push_back(s.id);
  return ids;
}

void ObjectsTest::SetUp() {
  build_sine_tables();
  memset(actors, 0, sizeof actors);
  memset(player_shots, 0, sizeof player_shots);
  memset(lost_spawns, 0, sizeof lost_spawns);
  memset(lock_list, 0, sizeof lock_list);
  lock_count = 0;
  next_slot_hint = 0;
  last_dispatch_tick = 0;
  score = 0;
  level = 1;
  difficulty = 0.0;
  stage = 0;
  stage_tick = 0;
  // The tests trace their numbers from this player position and the road speed of 32, for example
  // depth 2000 becoming 1970 after one tick.
  player_pos = {0.0, 400.0, 240.0};
  player_contact = 0;
  camera_x = 0.0;
  world_speed = 32.0;
  world_drift = 0.0;
  ceiling_level = 0.0;
  fade_level = 0.0;
  // Every test draws the same random numbers, and the tall figure burst test depends on that.
  reset_random();
  clear_records();
}

Vec3 v3(double x, double y, double z) { return {x, y, z}; }

int place(int type, int look, int age, Vec3 pos) {
  const Vec3 zero = {0, 0, 0};
  const int slot = spawn_actor(type, look, age, &pos, &zero, &zero);
  // EXPECT rather than ASSERT, so a failed spawn still hands its result back to the test.
  EXPECT_GE(slot, 0) << "no slot for type " << type;
  return slot;
}
