#include "world_setup.h"

#include <cstring>

#include "objects/actors.h"
#include "platform/clock.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/schedule.h"
#include "stage/shots.h"

void set_up_objects_world() {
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
}

void set_up_boss_world() {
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
}

void set_up_boss_drawing_world() {
  memset(actors, 0, sizeof(actors));
  memset(player_shots, 0, sizeof(player_shots));
  memset(effects, 0, sizeof(effects));
  memset(position_history, 0, sizeof(position_history));
  next_slot_hint = 0;
  level = 1;
  difficulty = 0.0;
  world_speed = 0.0;
  build_sine_tables();
  reset_random();
}

void set_up_object_drawing_world() {
  build_shape_tables();
  build_sine_tables();
  set_shape_detail(4);
  flush_draw_queue(-1);
  memset(actors, 0, sizeof actors);
  memset(texture_table, 0, sizeof texture_table);
  next_slot_hint = 0;
  level = 1;
  difficulty = 0;
  world_speed = 0;
  world_drift = 0;
  player_pos = {0, 400, 240};
}

void set_up_stage_flow_world() {
  build_shape_tables();
  build_sine_tables();
  flush_draw_queue(-1);
  memset(actors, 0, sizeof actors);
  memset(player_shots, 0, sizeof player_shots);
  memset(effects, 0, sizeof effects);
  next_slot_hint = 0;
  last_dispatch_tick = 0;
  player_contact = 0;
  use_builtin_schedule();
}

void set_up_stage_world() {
  build_sine_tables();
  use_builtin_schedule();
  memset(actors, 0, sizeof actors);
  memset(player_shots, 0, sizeof player_shots);
  memset(effects, 0, sizeof effects);
  effect_cursor = 0;
  next_slot_hint = 0;
  last_dispatch_tick = 0;
  player_contact = 0;
  shot_cooldown = 0;
  last_follow_tick = 0;
  coins = 0;
}
