// The upkeep of each actor every tick: contact with the player by reaction, hit
// volumes by shape, what each shot does to a target, and the aim's lock-on.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/actors.h"
#include "objects/upkeep.h"
#include "platform/clock.h"
#include "platform/sound_ids.h"
#include "objects_fixture.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

using UpkeepTest = ObjectsTest;

// On the aim line from the camera through the player at (0, 400, 240).
const Vec3 InSights = {0, 480, 720};

// An actor of the given type with its hit shape and reaction replaced.
int place_shaped(int type, int shape, int reaction, Vec3 pos) {
  // Places the actor with look 40 at age 0.
  const int s = place(type, 40, 0, pos);
  // The low byte of traits holds the hit shape and the next byte the reaction. Only those 16 bits
  // are replaced, so the higher trait bits are kept.
  actors[s].traits = (actors[s].traits & ~0xffff) | shape | (reaction << 8);
  return s;
}

// Sets a shot entry to the given state at pos, flying +z at 40.
void fire_shot(int entry, int state, Vec3 pos) {
  player_shots[entry].kind = state;
  player_shots[entry].pos = pos;
  player_shots[entry].vel = {0, 0, 40};
}

TEST_F(UpkeepTest, TouchingThePlayerLeavesTheContactOfTheReaction) {
  struct Case {
    int type;
    int reaction;  // Own: the type's own
    int contact;
  };
  // A marker outside the reactions used, meaning the type keeps its own reaction.
  const int Own = 100;
  const Case cases[] = {
      {Figure, Own, 1},  {ArmouredFigure, Own, 1}, {Swooper, Own, 1},          {ShieldObstacle, Own, 1},
      {Bullet, Own, 2},  {ExtraLife, Own, 4},      {Coin, Own, 5},             {Obstacle, ReactPickup, 5},
      {Obstacle, 0, 9},  {Obstacle, 7, 9},         {Obstacle, -2, 9},
  };
  for (const Case& c : cases) {
    SetUp();
    // A preset of 9 shows whether the contact was left unchanged.
    player_contact = 9;
    const int s = place(c.type, 40, 0, player_pos);
    if (c.reaction != Own)
      set_reaction(&actors[s], c.reaction);
    actor_upkeep(s);
    EXPECT_EQ(player_contact, c.contact) << "type " << c.type << " reaction " << c.reaction;
    // Contact never removes the actor.
    EXPECT_EQ(actors[s].type, c.type);
  }
}

TEST_F(UpkeepTest, VolumesByHitShape) {
  struct Case {
    int shape;
    Vec3 offset;  // of the player from the actor
    bool touches;
  };
  // Shape 1 reaches 127 up but not 128, and (91, 0, 91), about 128.7 away, lies outside it. Shape
  // 2 reaches 63 in z, shape 7 reaches 255 up, and shape 8 reaches 63 across and 127 up. Shapes 3,
  // 4, 5, 9, -1 and 0 never touch, even at zero offset.
  const Case cases[] = {
      {1, {0, 127, 0}, true},  {1, {0, 128, 0}, false}, {1, {91, 0, 91}, false},
      {2, {0, 0, 63}, true},   {2, {0, 0, 64}, false},
      {6, {0, 511, 127}, true}, {6, {0, 512, 0}, false}, {6, {128, 0, 0}, false},
      {7, {0, 255, 0}, true},  {7, {0, 256, 0}, false},
      {8, {63, 127, 0}, true}, {8, {0, 128, 0}, false}, {8, {64, 0, 0}, false},
      {3, {0, 0, 0}, false},   {4, {0, 0, 0}, false},   {5, {0, 0, 0}, false},
      {9, {0, 0, 0}, false},   {-1, {0, 0, 0}, false},  {0, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    const Vec3 at = {1000, 300, 2000};
    const int s = place_shaped(StillSprite, c.shape, ReactHardTarget, at);
    player_pos = {at.x + c.offset.x, at.y + c.offset.y, at.z + c.offset.z};
    // The shot sits where the player is, so one offset tests both player contact and a shot hit.
    fire_shot(0, ShotStraight, player_pos);
    actor_upkeep(s);
    EXPECT_EQ(player_contact == 1, c.touches) << "shape " << c.shape << " at " << c.offset.x << ","
                                              << c.offset.y << "," << c.offset.z;
    // A hard target with one hit point drops to 0 and stays in place during upkeep.
    EXPECT_EQ(actors[s].hp == 0, c.touches) << "shape " << c.shape;
  }
}

TEST_F(UpkeepTest, ATargetWithOneHitPointIsDestroyedInTheSameTickAndTheShotIsGone) {
  level = 2;
  const int s = place_shaped(StillSprite, 1, ReactTarget, v3(0, 300, 1000));
  fire_shot(3, ShotStraight, v3(0, 300, 1000));
  // Runs a whole update pass, not a single upkeep, so the removal and the reward can be seen.
  update_actors(1);
  EXPECT_EQ(player_shots[3].kind, ShotFree);
  EXPECT_EQ(actors[s].type, 0);
  // The reward is scaled by level 2.
  EXPECT_EQ(score, 2000 * 2);  // the still sprite's reward
  EXPECT_EQ(sound_ids(), std::vector<int>{SndFlyerDown});
}

TEST_F(UpkeepTest, ATargetWithHitPointsLeftTinksAndEachShotTakesOne) {
  const int s = place_shaped(StillSprite, 1, ReactHardTarget, v3(0, 300, 1000));
  actors[s].hp = 2;
  fire_shot(0, ShotStraight, v3(0, 300, 1000));
  // The homing shot at x 10 is still inside shape 1, so both live shots land.
  fire_shot(1, ShotHoming, v3(10, 300, 1000));
  fire_shot(2, ShotDeflected, v3(0, 300, 1000));  // bounced shots hit nothing
  actor_upkeep(s);
  EXPECT_EQ(actors[s].hp, 0);
  // Only one tink, although two shots hit.
  EXPECT_EQ(sound_ids(), std::vector<int>{SndTink});
  EXPECT_EQ(player_shots[0].kind, ShotFree);
  EXPECT_EQ(player_shots[1].kind, ShotFree);
  EXPECT_EQ(player_shots[2].kind, ShotDeflected);
}

TEST_F(UpkeepTest, ArmourTakesAPointPerShotAndBouncesEachWithASound) {
  // Each bounce draws a number in turn: its remainder by 60 sends the shot sideways.
  const int first = random_signed();
  const int second = random_signed();
  ASSERT_NE(first % 60, 0);
  ASSERT_NE(first % 60, first % 59);
  ASSERT_NE(second % 60, first % 60);
  // Restarts the sequence so upkeep draws the same two numbers.
  reset_random();
  const int s = place(ArmouredFigure, 0, 0, v3(0, 300, 1000));
  actors[s].hp = 3;
  fire_shot(0, ShotStraight, v3(0, 300, 1000));
  fire_shot(5, ShotHoming, v3(0, 310, 1000));
  actor_upkeep(s);
  EXPECT_EQ(actors[s].hp, 1);
  // Each bounce scores 300, and the two together raise difficulty to 0.004.
  EXPECT_EQ(score, 600);
  EXPECT_DOUBLE_EQ(difficulty, 0.004);
  EXPECT_EQ(sound_ids(), (std::vector<int>{SndRicochet, SndRicochet}));
  EXPECT_DOUBLE_EQ(player_shots[0].vel.x, first % 60);
  EXPECT_DOUBLE_EQ(player_shots[5].vel.x, second % 60);
  for (int i : {0, 5}) {
    EXPECT_EQ(player_shots[i].kind, ShotDeflected);
    EXPECT_DOUBLE_EQ(player_shots[i].vel.y, -30);
    EXPECT_DOUBLE_EQ(player_shots[i].vel.z, -30);
  }
}

TEST_F(UpkeepTest, ABlastShotScoresOnShieldsAndArmourAndFliesOn) {
  const int shield = place(ShieldObstacle, 0, 0, v3(0, 300, 1000));
  const int armour = place(ArmouredFigure, 0, 0, v3(2000, 300, 1000));
  fire_shot(0, ShotBlast, v3(0, 300, 1000));
  fire_shot(1, ShotBlast, v3(2000, 300, 1000));
  actor_upkeep(shield);
  actor_upkeep(armour);
  // The blast scores 600 over the shield and the armour together, makes no sound and keeps flying
  // at 40.
  EXPECT_EQ(score, 600);
  EXPECT_EQ(actors[shield].hp, 1);
  EXPECT_EQ(actors[armour].hp, 7);
  EXPECT_EQ(player_shots[0].kind, ShotBlast);
  EXPECT_EQ(player_shots[1].kind, ShotBlast);
  EXPECT_DOUBLE_EQ(player_shots[0].vel.z, 40);
  EXPECT_TRUE(sounds_played.empty());
}

TEST_F(UpkeepTest, ProjectilesAndPickupsCannotBeShot) {
  for (int type : {Bullet, Coin}) {
    SetUp();
    const int s = place(type, 0, 0, v3(0, 300, 1000));
    fire_shot(0, ShotStraight, v3(0, 300, 1000));
    actor_upkeep(s);
    // Hit points and the shot are both untouched.
    EXPECT_EQ(actors[s].hp, 1);
    EXPECT_EQ(player_shots[0].kind, ShotStraight);
  }
}

TEST_F(UpkeepTest, TheAimLocksOnATargetInItsSights) {
  struct Case {
    const char* what;
    int shape;
    int reaction;
    int lock_timer;
    Vec3 pos;
    int locked_before;
    bool locks;
  };
  // Locking needs lock_timer -1, not 0, and a plain target reaction. Shapes 3 and 12 still lock
  // though they never touch. The edge lies at 0.2 of the depth: 0.19 × 720 locks and 0.21 × 720
  // does not. The list holds four, so three before still lets one in.
  const Case cases[] = {
      {"in sights", 1, ReactTarget, -1, InSights, 0, true},
      {"radius 0 still locks", 3, ReactTarget, -1, InSights, 0, true},
      {"malformed shape still locks", 12, ReactTarget, -1, InSights, 0, true},
      {"near the edge", 1, ReactTarget, -1, {0.19 * 720, 480, 720}, 0, true},
      {"beyond the edge", 1, ReactTarget, -1, {0.21 * 720, 480, 720}, 0, false},
      {"not yet counted down", 1, ReactTarget, 0, InSights, 0, false},
      {"hard target", 1, ReactHardTarget, -1, InSights, 0, false},
      {"armour", 1, ReactArmoured, -1, InSights, 0, false},
      {"hit shape 0", 0, ReactTarget, -1, InSights, 0, false},
      {"list full", 1, ReactTarget, -1, InSights, 4, false},
      {"three in the list", 1, ReactTarget, -1, InSights, 3, true},
      // (0, 0, -720) projects onto the aim point, but lies behind the camera.
      {"behind the camera", 1, ReactTarget, -1, {0, 0, -720}, 0, false},
      {"level with the camera", 1, ReactTarget, -1, {0, 480, 0}, 0, false},
      // No distance at all is not a distance below the radius.
      {"a position that is not a number", 1, ReactTarget, -1, {NAN, 480, 720}, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < c.locked_before; i++)
      lock_list[i] = 50 + i;
    lock_count = c.locked_before;
    const int s = place_shaped(StillSprite, c.shape, c.reaction, c.pos);
    actors[s].lock_timer = c.lock_timer;
    actor_upkeep(s);
    if (c.locks) {
      // A lock sets a countdown of 120 and plays the lock-on sound.
      EXPECT_EQ(actors[s].lock_timer, 120) << c.what;
      EXPECT_EQ(lock_count, c.locked_before + 1) << c.what;
      EXPECT_EQ(lock_list[c.locked_before], s) << c.what;
      EXPECT_EQ(sound_ids(), std::vector<int>{SndLockOn}) << c.what;
    } else {
      EXPECT_EQ(actors[s].lock_timer, c.lock_timer) << c.what;
      EXPECT_EQ(lock_count, c.locked_before) << c.what;
      EXPECT_TRUE(sounds_played.empty()) << c.what;
    }
  }
}

// With the player at x 300 the aim point lies at 0.9 x 300 / 240 = 1.125
// across: at depth 720 the target at x 810 is dead in the sights, those 108
// either side (0.15 off) are within the 0.2, and the mirror image is not.
TEST_F(UpkeepTest, TheAimFollowsThePlayerSideways) {
  struct Case {
    double x;
    bool locks;
  };
  // x 702 and 918 are 108, or 0.15, off the aim point at 810. The mirror at -810 and the centre at
  // 0 are out of the sights.
  const Case cases[] = {{810, true}, {702, true}, {918, true}, {-810, false}, {0, false}};
  for (const Case& c : cases) {
    SetUp();
    player_pos = {300, 400, 240};
    const int s = place_shaped(StillSprite, 1, ReactTarget, v3(c.x, 480, 720));
    actors[s].lock_timer = -1;
    actor_upkeep(s);
    EXPECT_EQ(lock_count, c.locks ? 1 : 0) << "x " << c.x;
    EXPECT_EQ(actors[s].lock_timer, c.locks ? 120 : -1) << "x " << c.x;
  }
}

TEST_F(UpkeepTest, ALockedTargetIsNotLockedAgainForItsCountdown) {
  const int s = place_shaped(StillSprite, 1, ReactTarget, InSights);
  actors[s].lock_timer = -1;
  actor_upkeep(s);
  // Cleared so that only later locks are counted.
  lock_count = 0;
  for (int pass = 0; pass < 120; pass++) {
    actors[s].lock_timer -= 1;
    actor_upkeep(s);
  }
  // After 120 decrements the timer is back at 0, which does not lock yet.
  EXPECT_EQ(lock_count, 0);
  actors[s].lock_timer -= 1;
  actor_upkeep(s);
  // One more decrement brings it to -1, and the target locks again.
  EXPECT_EQ(lock_count, 1);
}

}  // namespace
