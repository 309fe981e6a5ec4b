#include "world_setup.h"

#include <cstring>

#include "driver/world.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "render/texture.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

// Every fixture starts from the world as a fresh process has it; the tables
// start-up would build are built here, and each fixture then sets only what
// its tests take for granted beyond that.

void set_up_objects_world() {
  reset_world();
  build_sine_tables();
  world_speed = 32.0;
}

void set_up_boss_world() {
  reset_world();
  build_sine_tables();
}

void set_up_object_drawing_world() {
  reset_world();
  build_shape_tables();
  build_sine_tables();
  set_shape_detail(4);
  memset(texture_table, 0, sizeof texture_table);
}

void set_up_stage_flow_world() {
  reset_world();
  build_shape_tables();
  build_sine_tables();
  use_builtin_schedule();
}

void set_up_stage_world() {
  reset_world();
  build_sine_tables();
  use_builtin_schedule();
}
