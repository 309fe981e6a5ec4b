// A known world for the objects tests, with the calls into sound, effects and
// drawing recorded only (the program links with braxel_record_calls).
#pragma once
#include <gtest/gtest.h>

#include "recorder.h"
#include "render/vec.h"

// Every actor slot, shot, lock entry and the shared state cleared; level 1,
// difficulty 0, the road moving at 32, the player at (0, 400, 240), the
// random numbers from their start.
class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

Vec3 v3(double x, double y, double z);
// spawn_actor at pos, moving by vel, with aux (zero when left out). Fails
// the test when no slot is free, and then gives slot 0, so that the test
// reads on within the table.
int place(int type, int look, int age, Vec3 pos, Vec3 vel = {0, 0, 0}, Vec3 aux = {0, 0, 0});
