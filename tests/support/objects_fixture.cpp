/*
 * Prepares the objects world for each test with calls recorded but not made, and places actors
 * through spawn_actor.
 */
#include "objects_fixture.h"

#include "objects/actors.h"
#include "world_setup.h"

void ObjectsTest::SetUp() {
  set_up_objects_world();
  perform_recorded_calls = false;
  call_note = nullptr;
  clear_records();
}

Vec3 v3(double x, double y, double z) { return {x, y, z}; }

int place(int type, int look, int age, Vec3 pos, Vec3 vel, Vec3 aux) {
  // spawn_actor reads the vectors through pointers to these copies.
  const int slot = spawn_actor(type, look, age, &pos, &vel, &aux);
  EXPECT_GE(slot, 0) << "no slot for type " << type;
  return slot < 0 ? 0 : slot;
}
