// Game and stage start, the fade, the player's straight and homing shots with
// the lock-on list, and the effects ring with its bursts and lifetimes.
#include <gtest/gtest.h>

#include <cstring>

#include "objects/actors.h"
#include "objects/game_start.h"
#include "objects/shot_flight.h"
#include "objects/trail_boss.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/scenery.h"
#include "stage/shots.h"
#include "stage_fixture.h"

namespace {

// Each test starts from what reset_stage_state leaves, which ends by starting game 0, so a test
// changes only what it sets itself.
class StartTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_stage_state(); }
};

// A new game starts over from whatever the last one (or a demonstration) left.
TEST_F(StartTest, GameStartsFromTheStageNumber) {
  // Every value below is set away from what a new game gives, so each expectation after start_game
  // shows a reset and not a leftover.
  score = 999;
  lives = 0;
  level = 7;
  phase_ticks = 4000;
  player_pos = {120, 90, 600};
  camera_x = -80;
  camera_y = 150;
  world_speed = 0.0;
  world_drift = 5.5;
  start_game(3);
  EXPECT_EQ(stage, 3);
  EXPECT_EQ(score, 3);
  EXPECT_EQ(lives, 3);
  EXPECT_EQ(level, 1);
  EXPECT_DOUBLE_EQ(difficulty, 6.0);
  EXPECT_EQ(player_phase, 2);
  EXPECT_EQ(phase_ticks, 0);
  EXPECT_EQ(caption_phase, 0);
  EXPECT_EQ(stage_tick, 0);
  EXPECT_EQ(scenery_scroll, 1 << 30);
  EXPECT_DOUBLE_EQ(fade_level, 100.0);
  EXPECT_DOUBLE_EQ(player_pos.x, 0.0);
  EXPECT_DOUBLE_EQ(player_pos.y, 400.0);
  EXPECT_DOUBLE_EQ(player_pos.z, 240.0);
  EXPECT_DOUBLE_EQ(camera_x, 0.0);
  EXPECT_DOUBLE_EQ(camera_y, 400.0);
  EXPECT_DOUBLE_EQ(world_speed, 32.0);
  EXPECT_DOUBLE_EQ(world_drift, 0.0);
}

// The actor and the burst are made only so that their slots show whether start_stage empties them;
// shot slot 2 and history entry 77 mark what it keeps and what it clears.
TEST_F(StartTest, StageChangeKeepsShotsAndPlayerButClearsTheWorld) {
  const Vec3 v = {0, 0, 0};
  spawn_actor(Obstacle, 0, 0, &v, &v, &v);
  add_effect(EffectBurst, 60, &v, &v, &v);
  player_shots[2].kind = ShotStraight;
  position_history[77] = {1, 2, 3};
  lock_count = 3;
  lock_cursor = 1;
  ceiling_level = 50.0;
  player_pos = {100, 300, 240};
  phase_ticks = 4000;
  player_phase = 0;
  start_stage(4);
  // Type 0 and kind 0 mark empty slots, so the actor and the effect made above were both cleared.
  EXPECT_EQ(actors[0].type, 0);
  EXPECT_EQ(effects[0].kind, 0);
  EXPECT_EQ(player_shots[2].kind, ShotStraight);
  EXPECT_DOUBLE_EQ(position_history[77].y, 0.0);
  EXPECT_EQ(lock_count, 0);
  EXPECT_EQ(lock_cursor, 0);
  EXPECT_DOUBLE_EQ(ceiling_level, 0.0);
  EXPECT_DOUBLE_EQ(player_pos.x, 100.0);
  EXPECT_EQ(phase_ticks, 4000);
  EXPECT_EQ(player_phase, 2);
  EXPECT_EQ(stage, 4);
  run_player(1);
  EXPECT_EQ(player_phase, 0);  // phase ticks kept counting: control at once
}

// The percent is divided by 100 and held at 1.0, so 250 gives the same full black as 100, and 1
// gives 0.01.
TEST(SetFade, PercentBecomesAlphaUpToFullyBlack) {
  const struct { int percent; double level; } cases[] = {
      {99, 0.99}, {100, 1.0}, {250, 1.0}, {0, 0.0}, {1, 0.01}};
  for (const auto& c : cases) {
    set_fade(c.percent);
    EXPECT_DOUBLE_EQ(fade_level, c.level) << c.percent;
  }
}

class ShotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stage_state();
    player_pos = {0, 400, 240};
  }
  // An actor that may be locked, in the given slot.
  static void place_target(int slot, Vec3 pos, int lock_timer) {
    actors[slot].type = Swooper;
    actors[slot].pos = pos;
    actors[slot].lock_timer = lock_timer;
  }
};

// fire_player_shot returns the slot it filled, counting up from 0; once all ShotSlots are busy it
// returns ShotSlots itself, and the byte copy shows that the refused call changed no slot.
TEST_F(ShotsTest, FullListMakesNoShot) {
  for (int i = 0; i < ShotSlots; i++)
    EXPECT_EQ(fire_player_shot(0, 420, 272), i);
  Shot before[ShotSlots];
  memcpy(before, player_shots, sizeof before);
  EXPECT_EQ(fire_player_shot(0, 420, 272), ShotSlots);
  EXPECT_EQ(memcmp(before, player_shots, sizeof before), 0);
}

// A replay's start may carry a shot at its oldest, 91 ticks (the check's
// contract): it passes, and one a tick older is refused by its age.
TEST_F(ShotsTest, TheStartCheckTakesAShotAtItsOldestAndNoOlder) {
  ASSERT_EQ(fire_player_shot(0, 420, 272), 0);
  char why[160] = "";
  player_shots[0].age = 91;
  EXPECT_EQ(check_shots_in_flight(why, sizeof why), 1) << why;
  player_shots[0].age = 92;
  EXPECT_EQ(check_shots_in_flight(why, sizeof why), 0);
  // The message counts shots from 1, so slot 0 is reported as shot 1.
  EXPECT_STREQ(why, "player shot 1 is 92 ticks old, a flying shot 0 to 91");
}

// In these cases vel.x is a fifth of the player's x (100 gives 20, -50 gives -10); y 300 gives
// vel.y -10 and y 400 gives 0, but a ceiling level of 40 holds vel.y at 0 even at y 300.
TEST_F(ShotsTest, ShotsFanOutFromTheCentreAndClimbOnlyWithoutACeiling) {
  const struct { double x, y, ceiling, vx, vy; } cases[] = {
      {100, 400, 0, 20, 0}, {-50, 300, 0, -10, -10}, {-50, 300, 40, -10, 0}};
  for (const auto& c : cases) {
    memset(player_shots, 0, sizeof player_shots);
    player_pos = {c.x, c.y, 240};
    ceiling_level = c.ceiling;
    ASSERT_EQ(fire_player_shot(c.x, c.y + 20, 272), 0);
    EXPECT_EQ(player_shots[0].kind, ShotStraight);
    EXPECT_EQ(player_shots[0].age, 30);
    EXPECT_DOUBLE_EQ(player_shots[0].vel.x, c.vx);
    EXPECT_DOUBLE_EQ(player_shots[0].vel.y, c.vy);
    EXPECT_DOUBLE_EQ(player_shots[0].vel.z, 100.0);
  }
}

TEST_F(ShotsTest, LockedTargetsAreHomedInLockOrderThenTheListEmpties) {
  // Slot 5 has 120 lock ticks left; slot 9's timer is already negative, a lapsed lock.
  place_target(5, {0, 300, 3000}, 120);
  place_target(9, {500, 300, 3000}, -3);
  lock_list[0] = 9;
  lock_list[1] = 5;
  lock_count = 2;
  // Three shots for two locks: the first two take the list's entries in order from lock_list[0]
  // and start at age 0; the third finds the list used up, flies straight, and the list is emptied.
  fire_player_shot(0, 420, 272);
  fire_player_shot(0, 420, 272);
  fire_player_shot(0, 420, 272);
  EXPECT_EQ(player_shots[0].kind, ShotHoming);
  EXPECT_EQ(player_shots[0].target, 9);
  EXPECT_EQ(player_shots[0].age, 0);
  EXPECT_EQ(player_shots[1].kind, ShotHoming);
  EXPECT_EQ(player_shots[1].target, 5);
  EXPECT_EQ(player_shots[2].kind, ShotStraight);
  EXPECT_EQ(lock_count, 0);
  EXPECT_EQ(lock_cursor, 0);
  update_player_shots(0);
  EXPECT_EQ(actors[5].lock_timer, 180);  // held while the shot flies
  EXPECT_EQ(actors[9].lock_timer, 0);    // a lapsed lock is not renewed
  EXPECT_EQ(player_shots[0].kind, ShotStraight);  // and its shot flies on straight
  actors[5].lock_timer = 50;
  update_player_shots(1);
  EXPECT_EQ(actors[5].lock_timer, 50);  // renewed once, as it was fired
}

TEST_F(ShotsTest, HomingShotFliesStraightTenUpdatesThenSteersUntilItsTargetIsGone) {
  // Worked numbers: the shot starts at z 272 and gains 100 a step, so after 11 updates it is at
  // 272 + 1100, level with the target in y and z and 1000 to its side; steering then puts the
  // whole speed of 100 along x.
  place_target(5, {1000, 420, 272 + 1100}, 120);
  lock_list[0] = 5;
  lock_count = 1;
  fire_player_shot(0, 420, 272);
  for (int i = 0; i < 11; i++)
    update_player_shots(i);
  EXPECT_DOUBLE_EQ(player_shots[0].pos.z, 272 + 1100);  // 11 steps straight ahead
  EXPECT_DOUBLE_EQ(player_shots[0].pos.x, 0);
  update_player_shots(11);  // age 11: turns toward the target
  EXPECT_NEAR(player_shots[0].vel.x, 100.0, 1e-9);
  EXPECT_NEAR(player_shots[0].vel.z, 0.0, 1e-9);
  EXPECT_EQ(player_shots[0].kind, ShotHoming);
  actors[5].lock_timer = 0;  // the target is gone
  update_player_shots(12);
  EXPECT_EQ(player_shots[0].kind, ShotStraight);
}

TEST_F(ShotsTest, StraightShotLivesSixtyTwoUpdatesAndHomingNinetyTwo) {
  // Slot 0 is fired before the lock is set, so it flies straight; slot 1 homes on a target out of
  // reach at z 1e9 whose timer outlasts the run. Straight shots start at age 30 and homing ones at
  // 0, so 62 and 92 updates both end at age 92, just past the 0 to 91 the start check accepts.
  fire_player_shot(0, 420, 272);
  lock_list[0] = 3;
  lock_count = 1;
  place_target(3, {0, 420, 1e9}, 1000);
  fire_player_shot(0, 420, 272);
  int straight = 0;
  int homing = 0;
  // Each slot is counted while busy, before its update, so a total is the number of updates it
  // took part in; at t 61 the straight shot has made its 62 steps of 100.
  for (int t = 0; t < 200; t++) {
    straight += player_shots[0].kind != ShotFree;
    homing += player_shots[1].kind != ShotFree;
    update_player_shots(t);
    if (t == 61) {
      EXPECT_DOUBLE_EQ(player_shots[0].pos.z, 272 + 6200);
    }
  }
  EXPECT_EQ(straight, 62);
  EXPECT_EQ(homing, 92);
}

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_stage_state(); }
  // The effect gets no velocity of its own, so any motion comes from its kind or from the world.
  static void add(int kind, int look, Vec3 pos, Vec3 size) {
    const Vec3 still = {0, 0, 0};
    add_effect(kind, look, &pos, &still, &size);
  }
};

// The ring holds 32 entries: the 33rd add, look 132, goes back to entry 0, entry 1 keeps look 101,
// and the cursor wraps to 1.
TEST_F(EffectsTest, TheThirtyThirdEffectOverwritesTheFirst) {
  for (int i = 0; i < 33; i++)
    add(EffectFragment, 100 + i, {0, 0, 0}, {8, 8, 1});
  EXPECT_EQ(effects[0].look, 132);
  EXPECT_EQ(effects[1].look, 101);
  EXPECT_EQ(effect_cursor, 1);
}

// Both start at y 100 and fall 50 per update, so six updates reach 400 and the seventh 450, where
// each lands; the shell's burst keeps size 30 and stands at 480 - 30 = 450, the bomb's is 240 wide
// at y 240 with look 64. A burst's vel.x of -2 matches the world_drift of 2.
TEST_F(EffectsTest, FallingShellAndBombLandAsBursts) {
  const struct { int kind; double size, burst_y, burst_size; int burst_look; } cases[] = {
      {EffectShell, 30, 450, 30, 68}, {EffectBomb, 30, 240, 240, 64}};
  for (const auto& c : cases) {
    reset_stage_state();
    world_drift = 2.0;
    world_speed = 32.0;
    add(c.kind, 70, {10, 100, 2000}, {c.size, c.size, 1});
    for (int step = 1; step <= 6; step++) {
      update_effects();
      EXPECT_EQ(effects[0].kind, c.kind) << "step " << step;
      EXPECT_DOUBLE_EQ(effects[0].pos.y, 100 + 50 * step);
    }
    update_effects();  // y 450: landed
    EXPECT_EQ(effects[0].kind, EffectNone);
    const Effect& burst = effects[1];
    EXPECT_EQ(burst.kind, EffectBurst);
    EXPECT_EQ(burst.look, c.burst_look);
    EXPECT_DOUBLE_EQ(burst.size.x, c.burst_size);
    EXPECT_DOUBLE_EQ(burst.vel.x, -2.0);
    EXPECT_DOUBLE_EQ(burst.vel.z, -64.0);
    // The burst stood behind the shell in the ring and took its first step.
    EXPECT_EQ(burst.age, 1);
    EXPECT_DOUBLE_EQ(burst.pos.y, c.kind == EffectShell ? 480 - c.size : c.burst_y);
    EXPECT_DOUBLE_EQ(burst.pos.z, 2000 - 32);
  }
}

TEST_F(EffectsTest, ABurstLeftInTheLandingEffectsOwnEntrySurvives) {
  // One update lands a shell from y 380. With the cursor back at 0 the burst is written over the
  // shell's own entry, which this pass has already stepped, so it starts at age 0 and the cursor
  // moves to 1.
  add(EffectShell, 70, {0, 380, 2000}, {30, 30, 1});
  effect_cursor = 0;  // the ring has come round to the shell itself
  update_effects();
  EXPECT_EQ(effects[0].kind, EffectBurst);
  EXPECT_EQ(effects[0].look, 68);
  EXPECT_EQ(effects[0].age, 0);
  EXPECT_EQ(effect_cursor, 1);
  // Thirty-one more updates bring it to age 31 and still alive; the next removes it, 32 steps in
  // all, as the lifetime test expects of any burst.
  for (int i = 0; i < 31; i++)
    update_effects();
  EXPECT_EQ(effects[0].kind, EffectBurst);
  update_effects();  // its step at age 31 is its last
  EXPECT_EQ(effects[0].kind, EffectNone);
}

TEST_F(EffectsTest, LifetimesByKind) {
  const struct { int kind, steps; } cases[] = {
      {EffectBurst, 32}, {EffectBurstAlt, 32}, {EffectAfterImage, 21}, {EffectFragment, 61}};
  for (const auto& c : cases) {
    reset_stage_state();
    add(c.kind, 60, {0, 0, 0}, {8, 8, 1});
    int steps = 0;
    // Steps are counted until the entry empties; the cap of 1000 ends the loop if a kind never
    // expires.
    while (effects[0].kind != EffectNone && steps < 1000) {
      update_effects();
      steps++;
    }
    EXPECT_EQ(steps, c.steps) << "kind " << c.kind;
  }
}

TEST_F(EffectsTest, WorldFixedBurstsMoveWithTheWorldAndStandStillWithIt) {
  // A burst moves with the world: drift 4 takes x from 100 to 96 and speed 32 takes z from 3000 to
  // 2968. The after-image moves only by its own velocity, -10 in z a step, so it goes to 2990 then
  // 2980 whether the world moves or stands.
  add(EffectBurst, 60, {100, 400, 3000}, {64, 64, 1});
  add(EffectAfterImage, 16, {100, 400, 3000}, {64, 64, 1});
  effects[1].vel = {0, 1, -10};
  world_drift = 4.0;
  world_speed = 32.0;
  update_effects();
  EXPECT_DOUBLE_EQ(effects[0].pos.x, 96.0);
  EXPECT_DOUBLE_EQ(effects[0].pos.z, 2968.0);
  EXPECT_DOUBLE_EQ(effects[1].pos.z, 2990.0);
  world_drift = 0.0;
  world_speed = 0.0;
  update_effects();
  EXPECT_DOUBLE_EQ(effects[0].pos.z, 2968.0);
  EXPECT_DOUBLE_EQ(effects[1].pos.z, 2980.0);
}

}  // namespace
