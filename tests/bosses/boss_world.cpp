#include "boss_world.h"

#include <cstring>

#include "objects/sprite_object.h"
#include "objects/trail_boss.h"
#include "platform/clock.h"
#include "render/numeric.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"

std::vector<QueuedQuad> queued;
std::vector<int> sounds;

extern "C" {
void __real__Z10queue_drawddddddPK4Rgbaii(double x, double y, double z, double sx, double sy,
                                          double angle, const Rgba* tint, int picture, int kind);
void __wrap__Z10queue_drawddddddPK4Rgbaii(double x, double y, double z, double sx, double sy,
                                          double angle, const Rgba* tint, int picture, int kind) {
  queued.push_back({x, y, z, sx, sy, picture});
  __real__Z10queue_drawddddddPK4Rgbaii(x, y, z, sx, sy, angle, tint, picture, kind);
}
int __real__Z10play_soundi(int id);
int __wrap__Z10play_soundi(int id) {
  sounds.push_back(id);
  return __real__Z10play_soundi(id);
}
}

int picture_of_slot(int n) { return 1000 + n; }

void BossWorld::SetUp() {
  memset(actors, 0, sizeof(actors));
  memset(player_shots, 0, sizeof(player_shots));
  memset(effects, 0, sizeof(effects));
  memset(position_history, 0, sizeof(position_history));
  memset(lost_spawns, 0, sizeof(lost_spawns));
  next_slot_hint = 0;
  last_dispatch_tick = 0;
  lock_count = 0;
  score = 0;
  level = 1;
  difficulty = 0.0;
  stage = 0;
  world_speed = 0.0;
  world_drift = 0.0;
  camera_x = 0.0;
  player_pos = {0.0, 400.0, 240.0};
  player_contact = 0;
  build_sine_tables();
  reset_random();
  for (int n = 0; n < TextureSlots; n++)
    texture_table[n] = static_cast<unsigned int>(picture_of_slot(n));
  queued.clear();
  sounds.clear();
}

int BossWorld::spawn(int type, int look, int age, Vec3 pos, Vec3 vel, Vec3 aux) {
  return spawn_actor(type, look, age, &pos, &vel, &aux);
}

void BossWorld::run_all(int ticks) {
  for (int i = 0; i < ticks; i++)
    update_actors(tick++);
}

void BossWorld::run_slot(int slot, int ticks) {
  for (int i = 0; i < ticks; i++, tick++)
    run_sprite_object(slot);
}

int BossWorld::count(int type) const {
  int n = 0;
  for (const Actor& a : actors)
    n += a.type == type ? 1 : 0;
  return n;
}
