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

int place(int type, int look, int age, Vec3 pos) {
  const Vec3 zero = {0, 0, 0};
  const int slot = spawn_actor(type, look, age, &pos, &zero, &zero);
  EXPECT_GE(slot, 0) << "no slot for type " << type;
  return slot;
}
