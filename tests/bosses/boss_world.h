// A quiet world for the boss tests: empty actor slots, shots and effects,
// level 1, a still road, and a record of the game's calls into sound, effects
// and drawing, which are made as well.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "objects/actors.h"
#include "objects_fixture.h"
#include "recorder.h"

// The texture name that stands for texture slot n in these tests.
int picture_of_slot(int n);

class BossWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  // Whole gameplay passes over every slot (upkeep and controllers included).
  void run_all(int ticks);
  // Runs one slot's sprite frame alone, so that what it spawns stays put.
  void run_slot(int slot, int ticks);
  int count(int type) const;
  // Runs one slot alone and returns the ages at which it fired spinning
  // bullets; fails the test when a volley shows no muzzle flash in front of
  // the shooter.
  std::vector<int> volleys_with_flash(int slot, int ticks);
  int tick = 1;
};
