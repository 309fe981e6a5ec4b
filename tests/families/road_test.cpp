// Road objects, enemy projectiles, pickups, the item carrier and the plain
// moving sprites, run through the actor dispatcher.
#include <cmath>

#include "family_world.h"
#include "objects/actors.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/game_state.h"

namespace {

class RoadFamily : public FamilyTest {};

struct MotionCase {
  const char* name;
  int type;
  int look;
  Vec3 vel;
  double road_speed;
  double road_drift;
  Vec3 after_10;  // position after 10 ticks from (0, 224, 1500)
};

// clang-format off
const MotionCase motion_cases[] = {
  {"obstacle with the road at rest", Obstacle,         72, {5, 0, -5},    0, 0, {0, 224, 1500}},
  {"obstacle riding the road",       Obstacle,         72, {1, 0, 0},     10, 2, {-10, 224, 1400}},
  {"shield obstacle",                ShieldObstacle,   73, {0, 0, 0},     10, -3, {30, 224, 1400}},
  {"big obstacle",                   BigObstacle,      74, {0, 0, -1},    20, 0, {0, 224, 1290}},
  {"armoured obstacle",              ArmouredObstacle, 75, {0, 0, 0},     20, 0, {0, 224, 1300}},
  {"bullet ignores the road",        Bullet,           6,  {3, -1, -20},  10, 2, {30, 214, 1300}},
  {"spin bullet",                    SpinBullet,       1,  {0, 2, -30},   10, 2, {0, 244, 1200}},
  {"trail bullet",                   TrailBullet,      5,  {-2, 0, -10},  0, 0, {-20, 224, 1400}},
  {"extra life",                     ExtraLife,        12, {0, 1, -10},   10, 0, {0, 234, 1400}},
  {"coin",                           Coin,             13, {1, 1, -10},   10, 0, {10, 234, 1400}},
  {"drifter",                        Drifter,          76, {-4, 0, -10},  10, 2, {-40, 224, 1400}},
  {"ghost drifter",                  GhostDrifter,     106, {4, 0, -10},  10, 2, {40, 224, 1400}},
  {"mover",                          Mover,            88, {-1, 0, -30},  10, 2, {-10, 224, 1200}},
  {"small mover",                    SmallMover,       44, {0, 0, -30},   10, 2, {0, 224, 1200}},
  {"still sprite",                   StillSprite,      78, {5, 5, -30},   10, 2, {0, 224, 1500}},
};
// clang-format on

TEST_F(RoadFamily, PositionAfterTenTicks) {
  for (const MotionCase& c : motion_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // World speed and drift are set before placing, so the first tick already moves road-bound
    // objects; bullets in the table ignore both, e.g. {3, -1, -20} over 10 ticks gives (30, 214,
    // 1300) even with speed 10 and drift 2.
    world_speed = c.road_speed;
    world_drift = c.road_drift;
    const int slot = place(c.type, c.look, 0, {0, 224, 1500}, c.vel);
    // Ten ticks multiply each per-tick step by ten, e.g. the big obstacle sinks 20 for the road
    // plus 1 of its own each tick: 1500 - 10 * 21 = 1290.
    run(10);
    EXPECT_EQ(actors[slot].type, c.type);
    EXPECT_DOUBLE_EQ(actors[slot].pos.x, c.after_10.x);
    EXPECT_DOUBLE_EQ(actors[slot].pos.y, c.after_10.y);
    EXPECT_DOUBLE_EQ(actors[slot].pos.z, c.after_10.z);
  }
}

// One spawn state and the frame drawn after a single tick: which image slot, signed width,
// rotation and alpha.
struct LookCase {
  const char* name;
  int type;
  int look;
  int age;
  double vel_x;
  int slot;      // drawn
  double width;  // drawn; negative is mirrored
  // Rotation in degrees; both spinning bullets show ten times their spawn age (36 gives 360, 3
  // gives 30).
  double angle;
  double alpha;
};

// clang-format off
const LookCase look_cases[] = {
  {"obstacle",                      Obstacle,     72,  30,  0, 72,  128,  0,   1},
  {"bullet, in its prime",          Bullet,       6,   450, 0, 6,   64,   0,   1},
  {"bullet, fading",                Bullet,       6,   475, 0, 6,   64,   0,   0.25},
  {"coin, fading",                  Coin,         13,  460, 0, 13,  64,   0,   0.4},
  {"spin bullet turned once round", SpinBullet,   2,   36,  0, 2,   64,   360, 1},
  {"trail bullet spins too",        TrailBullet,  5,   3,   0, 5,   64,   30,  1},
  {"drifter, first frame, right",   Drifter,      76,  0,   2, 77,  -256, 0,   1},
  {"drifter, second frame, left",   Drifter,      76,  8,   -2, 76, 256,  0,   1},
  {"ghost, standing still",         GhostDrifter, 106, 20,  0, 107, 128,  0,   1},
  {"mover never mirrors",           Mover,        88,  0,   5, 88,  128,  0,   1},
};
// clang-format on

TEST_F(RoadFamily, WhatIsDrawn) {
  // Each case calls SetUp again so actors, effects and drawn records from the previous case do not
  // leak in.
  for (const LookCase& c : look_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The z velocity of -1 keeps every case moving in depth; only vel.x varies, and it decides
    // mirroring for drifters but not for the mover.
    const int slot = place(c.type, c.look, c.age, {0, 224, 1500}, {c.vel_x, 0, -1});
    run(1);
    const Drawn d = drawn_of(slot);
    EXPECT_EQ(d.slot, c.slot);
    EXPECT_DOUBLE_EQ(d.width, c.width);
    EXPECT_DOUBLE_EQ(d.angle, c.angle);
    EXPECT_NEAR(d.tint.a, c.alpha, 1e-12);
  }
}

// Spawn age and tick count for the tick in which an object leaves its slot, whether by age or by
// position.
struct EndCase {
  const char* name;
  int type;
  int age;     // at spawn
  // Obstacle at 499 with 3 ticks runs ages 499, 500 and 501 and goes in the third, the same age at
  // which an extra life spawned at 500 goes in its second tick.
  int ticks;   // runs until the slot is freed, the last one included
  Vec3 pos;
};

// clang-format off
const EndCase end_cases[] = {
  {"obstacle after age 500",    Obstacle,     499, 3, {0, 352, 1500}},
  {"bullet after age 500",      Bullet,       499, 3, {0, 300, 1500}},
  {"extra life after age 500",  ExtraLife,    500, 2, {0, 300, 1500}},
  {"drifter after age 500",     Drifter,      500, 2, {0, 224, 1500}},
  {"mover after age 500",       Mover,        500, 2, {0, 224, 1500}},
  {"burst bomb at age 64",      BurstBomb,    1,   64, {0, 300, 1500}},
  {"coin out of view",          Coin,         0,   1, {2000, 300, 1000}},
  {"obstacle too close",        Obstacle,     0,   1, {0, 352, 150}},
  {"carrier out of view",       ItemCarrier,  0,   1, {0, 0, 0}},
};
// clang-format on

TEST_F(RoadFamily, WhenTheSlotIsFreed) {
  for (const EndCase& c : end_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const Vec3 still = {0, 0, 0};
    // The position is also passed as aux, which the carrier uses as its anchor; look 72 is given
    // to every type.
    const int slot = place(c.type, 72, c.age, c.pos, still, c.pos);
    // Stopping one tick short checks the slot is still held, so the next tick is proven to be the
    // one that frees it.
    run(c.ticks - 1);
    EXPECT_EQ(actors[slot].type, c.type);
    run(1);
    EXPECT_EQ(actors[slot].type, NoObject);
    drawn_of(slot);  // drawn one last time in the tick it goes
  }
}

TEST_F(RoadFamily, BurstBombSmokesThenBurstsIntoATrailShotAtThePlayer) {
  const int bomb = place(BurstBomb, 9, 1, {300, 100, 2000}, {0, 0, -5});
  // Ages 1 to 63 only smoke, one puff on each multiple of 8, placed where the bomb is after that
  // tick's move of 5 in depth.
  for (int a0 = 1; a0 < 64; a0++) {
    run(1);
    ASSERT_EQ(effects_added.size(), a0 % 8 == 0 ? 1u : 0u) << "age " << a0;
    if (a0 % 8 == 0) {
      EXPECT_EQ(effects_added[0].kind, 2);
      EXPECT_EQ(effects_added[0].look, 17);
      EXPECT_DOUBLE_EQ(effects_added[0].pos.z, 2000 - 5 * a0);
      EXPECT_DOUBLE_EQ(effects_added[0].vel.z, 0);
      EXPECT_DOUBLE_EQ(effects_added[0].size.x, 64);
    }
  }
  // No shot exists before the bursting tick.
  EXPECT_TRUE(slots_of(TrailBullet).empty());
  // At age 64 the bomb frees its slot, still draws its own look 9 once, and spawns one trail shot
  // of the same look aimed at the player at speed 12 from z 2000 - 5 * 64.
  run(1);
  EXPECT_EQ(actors[bomb].type, NoObject);
  EXPECT_EQ(drawn_of(bomb).slot, 9);
  const std::vector<int> shots = slots_of(TrailBullet);
  ASSERT_EQ(shots.size(), 1u);
  const Actor& shot = actors[shots[0]];
  EXPECT_EQ(shot.look, 9);
  const Vec3 burst = {300, 100, 2000 - 5 * 64};
  expect_aimed_at_player(burst, shot.vel, 12);
  EXPECT_EQ(played(SndEnemyFire), 1);
  // The muzzle flash shows just in front of the bomb.
  EXPECT_TRUE(drew(18, burst.x, burst.y, burst.z - 16));
}

// Smoke is left on ages 0, 16 and 32, with velocity opposite to the bullet's so it drifts back the
// way the bullet came.
TEST_F(RoadFamily, TrailBulletLeavesSmokeBehindEverySixteenTicks) {
  place(TrailBullet, 5, 0, {0, 300, 1500}, {2, 1, -10});
  for (int a0 = 0; a0 < 33; a0++) {
    run(1);
    ASSERT_EQ(effects_added.size(), a0 % 16 == 0 ? 1u : 0u) << "age " << a0;
    if (a0 % 16 == 0) {
      const EffectCall& e = effects_added[0];
      EXPECT_EQ(e.look, 17);
      EXPECT_DOUBLE_EQ(e.pos.z, 1500 - 10 * a0);  // where it was before the move
      EXPECT_DOUBLE_EQ(e.vel.x, -2);
      EXPECT_DOUBLE_EQ(e.vel.y, -1);
      EXPECT_DOUBLE_EQ(e.vel.z, 10);
    }
  }
}

TEST_F(RoadFamily, ItemCarrierSwaysAroundItsAnchor) {
  // At age 192 the table sine is -1: tilted -30 degrees, and the tilt as a
  // table step (-30, that is 226) swings it the other way.
  const Vec3 anchor = {50, 100, 2000};
  // The anchor is given as both position and aux; aux then moves by the velocity (x 51, y 102, z
  // 1990) while pos.x swings about it.
  const int slot = place(ItemCarrier, 37, 192, anchor, {1, 2, -10}, anchor);
  run(1);
  const Actor& c = actors[slot];
  EXPECT_DOUBLE_EQ(c.aux.x, 51);
  EXPECT_NEAR(c.pos.x, 51 + 128 * sin256(30), 1e-6);
  EXPECT_DOUBLE_EQ(c.pos.y, 102);
  EXPECT_DOUBLE_EQ(c.pos.z, 1990);
  EXPECT_DOUBLE_EQ(drawn_of(slot).angle, -30);
  EXPECT_EQ(drawn_of(slot).slot, 37);
}

// The carrier sinks 5 a tick from y 200, and the change happens in the fifth tick when it reaches
// 225.
TEST_F(RoadFamily, ItemCarrierDropsOneExtraLifeAndDriftsOnAsAnEmptyBalloon) {
  world_speed = 7;
  const Vec3 anchor = {0, 200, 2000};
  // Age 0 and z velocity -10 put the drop point at z 2000 - 5 * 10 = 1950.
  const int slot = place(ItemCarrier, 37, 0, anchor, {0, 5, -10}, anchor);
  run(4);
  EXPECT_EQ(actors[slot].type, ItemCarrier);
  EXPECT_TRUE(slots_of(ExtraLife).empty());
  run(1);  // sinks to y 225
  const Actor& c = actors[slot];
  EXPECT_EQ(c.type, Mover);
  EXPECT_EQ(c.look, 39);
  EXPECT_DOUBLE_EQ(c.vel.y, 0);
  EXPECT_DOUBLE_EQ(c.vel.z, -7);
  // The type changes in this tick but the drawn image is still the carrier's 37.
  EXPECT_EQ(drawn_of(slot).slot, 37);  // the new look shows from the next tick
  EXPECT_EQ(played(SndToss), 1);
  std::vector<int> items = slots_of(ExtraLife);
  ASSERT_EQ(items.size(), 1u);
  const Actor& item = actors[items[0]];
  EXPECT_EQ(item.look, 12);
  // Tossed toward the middle of the road in front of the camera.
  const Vec3 drop = {c.pos.x, 225, 1950};
  const Vec3 road_front = {0, 240, 0};
  const Vec3 saved_player = player_pos;
  // The toss aims at the road front rather than the player, so the player position is swapped for
  // the check and restored so later code sees the real player.
  player_pos = road_front;
  expect_aimed_at_player(drop, item.vel, 10);
  player_pos = saved_player;

  const Vec3 before = c.pos;
  run(1);
  EXPECT_EQ(slots_of(ExtraLife).size(), 1u);
  EXPECT_EQ(drawn_of(slot).slot, 39);
  EXPECT_DOUBLE_EQ(c.pos.y, before.y);
  // As a Mover it keeps y and moves in z by -world_speed, 7 here.
  EXPECT_DOUBLE_EQ(c.pos.z, before.z - 7);
}

// What destroying one object at level 2 leaves: score, sound and the single effect it adds.
struct RewardCase {
  const char* name;
  int type;
  int look;
  // The item carrier scores 0 but still adds an effect of kind 4.
  int score;        // at level 2
  int sound;
  int effect_kind;
  int effect_look;
};

// clang-format off
const RewardCase reward_cases[] = {
  {"obstacle",          Obstacle,         72,  2000,  SndSmallBurst,  1, 60},
  {"shield obstacle",   ShieldObstacle,   73,  10000, SndBigExplosion, 1, 64},
  {"drifter",           Drifter,          76,  10000, SndBigExplosion, 1, 64},
  {"item carrier",      ItemCarrier,      37,  0,     SndCarrierDown, 4, 38},
  {"still sprite",      StillSprite,      78,  4000,  SndFlyerDown,   5, 78},
  {"bullet",            Bullet,           6,   2000,  SndSmallBurst,  1, 68},
};
// clang-format on

TEST_F(RoadFamily, WhatDestructionLeaves) {
  for (const RewardCase& c : reward_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    level = 2;
    const Vec3 at = {0, 224, 1500};
    const int slot = place(c.type, c.look, 10, at, {0, 0, 0}, at);
    // Zero hit points are enough for the next tick to treat the object as destroyed, without any
    // shot.
    actors[slot].hp = 0;
    run(1);
    EXPECT_EQ(actors[slot].type, NoObject);
    EXPECT_EQ(score, c.score);
    EXPECT_EQ(played(c.sound), 1);
    ASSERT_EQ(effects_added.size(), 1u);
    EXPECT_EQ(effects_added[0].kind, c.effect_kind);
    EXPECT_EQ(effects_added[0].look, c.effect_look);
  }
}

// The contact code the player receives when an object overlaps it; 0 means touching has no effect.
struct ContactCase {
  int type;
  int contact;
};

// clang-format off
const ContactCase contact_cases[] = {
  {Obstacle,     1},
  {BigObstacle,  1},
  {Bullet,       2},
  {BurstBomb,    2},
  {ExtraLife,    4},
  {Coin,         5},
  {StillSprite,  0},
  {GhostDrifter, 0},
  {Mover,        0},
};
// clang-format on

TEST_F(RoadFamily, WhatTouchingThePlayerMeans) {
  for (const ContactCase& c : contact_cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    // Offset by 30 on each axis so the object is near but not exactly at the player, and still
    // counts as touching for the types with a nonzero code.
    const Vec3 at = {player_pos.x + 30, player_pos.y - 30, player_pos.z + 30};
    place(c.type, 72, 5, at, {0, 0, 0});
    run(1);
    EXPECT_EQ(player_contact, c.contact);
  }
}

}  // namespace
