#include "objects_fixture.h"

#include <cstring>

#include "objects/actors.h"
#include "platform/clock.h"
#include "render/numeric.h"
#include "stage/game_state.h"
#include "stage/shots.h"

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
  player_pos = {0.0, 400.0, 240.0};
  player_contact = 0;
  camera_x = 0.0;
  world_speed = 32.0;
  world_drift = 0.0;
  ceiling_level = 0.0;
  fade_level = 0.0;
  reset_random();
  perform_recorded_calls = false;
  clear_records();
}

Vec3 v3(double x, double y, double z) { return {x, y, z}; }

int place(int type, int look, int age, Vec3 pos) {
  const Vec3 zero = {0, 0, 0};
  const int slot = spawn_actor(type, look, age, &pos, &zero, &zero);
  EXPECT_GE(slot, 0) << "no slot for type " << type;
  return slot;
}
