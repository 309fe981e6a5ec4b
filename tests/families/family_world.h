// The object families run through the actor dispatcher in a quiet world:
// the recorded sounds, effects and draws of tests/objects, the road at
// rest, no lock-on, and texture names that tell their slot.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "objects/actors.h"
#include "objects_fixture.h"

// A quad handed to the draw queue, with its texture slot.
struct Drawn {
  int slot;
  double x;
  double y;
  double z;
  double width;  // negative when mirrored
  double height;
  double angle;
  Rgba tint;
};

class FamilyTest : public ObjectsTest {
 protected:
  void SetUp() override;
  // Runs the dispatcher for ticks fresh ticks; the records hold the last one.
  void run(int ticks);
  // The slots holding actors of this type, in slot order.
  std::vector<int> slots_of(int type) const;
  // The quad the latest tick drew at the position of the actor in slot
  // (also when that tick freed the slot); fails the test when there is none.
  Drawn drawn_of(int slot) const;
  // Whether the latest tick drew a quad of this slot at x, y, z.
  bool drew(int texture_slot, double x, double y, double z) const;
  // How often the latest tick played this sound.
  int played(int sound) const;
  // Runs ticks one at a time and returns the ages (before each run) at
  // which the actor in slot fired; checks every volley on the way: shots of
  // shot_type and shot_look aimed at the player at speed (the second shot of
  // a volley from level 8 on at the raised speed).
  // Also counts in flashed_volleys the volleys that showed a muzzle flash.
  std::vector<int> fire_ages(int slot, int ticks, int shot_type, int shot_look, double speed);
  int flashed_volleys = 0;
  int tick = 0;
};

// Fails unless v points from `from` to the player at the given speed.
void expect_aimed_at_player(const Vec3& from, const Vec3& v, double speed);
