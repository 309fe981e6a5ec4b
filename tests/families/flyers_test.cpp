// Flying enemies with patterns of their own: swoopers, wave flyers, divers,
// bobbers, sweepers, hoppers and lungers, run through the actor dispatcher.
#include <cmath>
#include <vector>

#include "family_world.h"
#include "objects/actors.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/game_state.h"

namespace {

class Flyers : public FamilyTest {};

// One firing pattern: the type and look placed at level with velocity vel and run for ticks must
// fire spin bullets of shot_look at exactly the listed ages, read before each tick.
struct FireCase {
  const char* name;
  int type;
  int look;
  int level;
  Vec3 vel;
  int ticks;
  int shot_look;
  std::vector<int> ages;
  bool flash;  // a muzzle flash with every volley
};

// The levels bracket the thresholds: swoopers add a volley at 128 only from level 6, divers add
// one at 96 only from level 12, sweepers fire every 32 ticks for nine volleys in 257 ticks,
// hoppers and lungers fire without a flash and the bobber never does.
const FireCase fire_cases[] = {
    {"swooper up to level 5", Swooper, 79, 5, {0, 1, -1}, 400, 1, {0, 256}, true},
    {"swooper above level 5", Swooper, 79, 6, {0, 1, -1}, 400, 1, {0, 128, 256}, true},
    {"flapping swooper", FlappingSwooper, 79, 1, {0, 1, -1}, 400, 1, {0, 256}, true},
    {"wave flyer", WaveFlyer, 111, 1, {1, 0, 0}, 520, 1, {0, 256, 512}, true},
    {"diver", Diver, 89, 1, {0, 0, 4}, 241, 1, {0, 192}, true},
    {"diver at level 11", Diver, 89, 11, {0, 0, 4}, 241, 1, {0, 192}, true},
    {"diver above level 11", Diver, 89, 12, {0, 0, 4}, 241, 1, {0, 96, 192}, true},
    {"sweeper", Sweeper, 43, 1, {2, 0, 2}, 257, 4, {0, 32, 64, 96, 128, 160, 192, 224, 256}, true},
    {"hopper, while hopping", Hopper, 100, 1, {1, 0, 0}, 520, 7, {256, 384}, false},
    {"lunger, once", Lunger, 67, 1, {0, 0, 0}, 400, 7, {128}, false},
    {"bobber never fires", Bobber, 42, 1, {0, 0, 0}, 300, 0, {}, false},
};

TEST_F(Flyers, FireSpinningShotsAtThePlayer) {
  for (const FireCase& c : fire_cases) {
    SCOPED_TRACE(c.name);
    // Running the fixture set-up again gives each case a fresh world, with tick and
    // flashed_volleys back at zero.
    SetUp();
    level = c.level;
    const int slot = place(c.type, c.look, 0, {200, 200, 3000}, c.vel, {200, 200, 3000});
    // Shots fly at 10; from level 8 on fire_ages also expects a second, faster shot per volley,
    // which only the diver cases at levels 11 and 12 reach.
    EXPECT_EQ(fire_ages(slot, c.ticks, SpinBullet, c.shot_look, 10), c.ages);
    // Either every volley flashed or none did, so the count is the number of ages or zero.
    EXPECT_EQ(flashed_volleys, c.flash ? static_cast<int>(c.ages.size()) : 0);
  }
}

// One picture check: an actor of type and look at age, moving vel_x sideways with lock_timer set,
// must draw texture slot with this width and angle after one tick.
struct LookCase {
  const char* name;
  int type;
  int look;
  int age;
  double vel_x;
  int lock_timer;
  int slot;      // drawn
  double width;  // negative is mirrored
  double angle;
};

// clang-format off
const LookCase look_cases[] = {
  {"swooper",                     Swooper,         79,  3,   0,  0,  79,  128,  0},
  {"swooper locked on",           Swooper,         79,  3,   0,  10, 79,  128,  10},
  {"flapping swooper, wings up",  FlappingSwooper, 79,  3,   0,  0,  80,  128,  0},
  {"flapping swooper, wings down", FlappingSwooper, 79, 8,   0,  0,  79,  128,  0},
  {"wave flyer locked on",        WaveFlyer,       111, 3,   0,  10, 111, 128,  -10},
  {"diver, fins spread",          Diver,           89,  0,   0,  10, 90,  128,  10},
  {"diver, fins folded",          Diver,           89,  8,   0,  0,  89,  128,  0},
  {"bobber locked on",            Bobber,          42,  3,   0,  10, 42,  64,   6},
  {"lunger locked on",            Lunger,          67,  3,   0,  10, 67,  128,  -6},
  {"sweeper",                     Sweeper,         43,  3,   0,  10, 43,  128,  0},
  {"hopper flying right",         Hopper,          100, 0,   2,  0,  101, -128, 0},
  {"hopper flying left",          Hopper,          100, 8,   -2, 0,  100, 128,  0},
  {"hopper taking off, turning right", Hopper,     100, 256, -2, 0,  103, -128, 0},
  {"hopper hopping, legs out",    Hopper,          100, 320, -2, 0,  102, 128,  0},
};
// clang-format on

TEST_F(Flyers, WhatIsDrawn) {
  for (const LookCase& c : look_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Only age, sideways speed and lock timer vary: the swooper's angle follows a lock timer of 10
    // while the wave flyer and lunger tilt the other way, a hopper moving right is mirrored to
    // width -128, and the flapping swooper and diver change picture between ages 3 and 8.
    const int slot = place(c.type, c.look, c.age, {100, 200, 3000}, {c.vel_x, 0, 0});
    actors[slot].lock_timer = c.lock_timer;
    run(1);
    const Drawn d = drawn_of(slot);
    EXPECT_EQ(d.slot, c.slot);
    EXPECT_DOUBLE_EQ(d.width, c.width);
    EXPECT_DOUBLE_EQ(d.angle, c.angle);
  }
}

// Each case places an actor close to its end (or a whole life from it) and takes ticks to free it.
struct EndCase {
  const char* name;
  int type;
  int age;    // at spawn
  int ticks;  // runs until the slot is freed, the last one included
  Vec3 pos;
  Vec3 vel;
};

// clang-format off
const EndCase end_cases[] = {
  {"swooper after age 1000",   Swooper,         1000, 2,   {0, 200, 3000}, {0, 0, 0}},
  {"swooper behind the camera", FlappingSwooper, 400, 2,   {0, 200, 15},   {0, 0, -10}},
  {"wave flyer after age 1000", WaveFlyer,      999,  3,   {0, 200, 3000}, {0, 0, 0}},
  {"diver after age 240",      Diver,           0,    242, {0, 200, 3000}, {0, 0, 5}},
  {"sweeper after age 256",    Sweeper,         250,  8,   {0, 200, 3000}, {0, 0, 0}},
  {"bobber past the far end",  Bobber,          5000, 2,   {0, 200, 5999}, {0, 0, 1}},
  {"hopper past the far end",  Hopper,          4608, 2,   {0, 200, 5999}, {0, 0, 1}},
  {"lunger behind the camera", Lunger,          5000, 2,   {0, 200, 1},    {0, 0, -1}},
};
// clang-format on

TEST_F(Flyers, WhenTheSlotIsFreed) {
  for (const EndCase& c : end_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int slot = place(c.type, 79, c.age, c.pos, c.vel, c.pos);
    // The diver placed at age 0, for example, runs 241 ticks through age 240 still alive and is
    // freed on the 242nd.
    run(c.ticks - 1);
    EXPECT_EQ(actors[slot].type, c.type);
    run(1);
    EXPECT_EQ(actors[slot].type, NoObject);
    // Freeing must also clear lock_timer, so a reused slot does not start locked.
    EXPECT_EQ(actors[slot].lock_timer, 0);
  }
}

TEST_F(Flyers, SwooperFlipsItsClimbAndSteersTowardItsPoint) {
  const int slot = place(Swooper, 79, 0, {0, 200, 3000}, {0, 3, -10}, {1000, 200, 3000});
  run(1);
  const Actor& s = actors[slot];
  // The climb of 3 is flipped to -3 on the first tick, and y 197 shows the flipped velocity was
  // already applied that tick.
  EXPECT_DOUBLE_EQ(s.vel.y, -3);
  // Steering only turns the heading: the speed across x and z stays 10.
  EXPECT_NEAR(std::hypot(s.vel.x, s.vel.z), 10, 1e-9);
  EXPECT_NEAR(s.vel.x, 10 * std::sin(0.5235987755833333), 1e-9);  // turned toward +x
  EXPECT_DOUBLE_EQ(s.pos.y, 197);
  const Vec3 steered = s.vel;
  run(15);
  EXPECT_DOUBLE_EQ(s.vel.x, steered.x);  // steers every 16 ticks only
  // 1 + 15 + 241 = 257 ticks, so the last one ran at age 256, where the climb flips back to 3.
  run(241);                              // to age 256
  EXPECT_DOUBLE_EQ(s.vel.y, 3);
}

TEST_F(Flyers, WaveFlyerFollowsItsWaveHeldAboveTheGround) {
  struct {
    int age;
    double y;
  } const heights[] = {{0, 400}, {32, 400}, {64, 0}, {128, -800}, {160, -565.685424949238}};
  for (const auto& h : heights) {
    SetUp();
    const int slot = place(WaveFlyer, 111, h.age, {0, 0, 3000}, {3, 7, -5});
    run(1);
    EXPECT_NEAR(actors[slot].pos.y, h.y, 1e-6) << "age " << h.age;
    // x and z still move by the velocity: 0 + 3 and 3000 - 5.
    EXPECT_DOUBLE_EQ(actors[slot].pos.x, 3);
    EXPECT_DOUBLE_EQ(actors[slot].pos.z, 2995);
  }
}

TEST_F(Flyers, DiverIsThrownOutStopsAndComesBack) {
  const int slot = place(Diver, 89, 0, {10, 200, 1000}, {1, 6, 12});
  const Actor& d = actors[slot];
  struct {
    int a0;
    double dz;
    double dy;
  } const steps[] = {{0, 12, 6}, {60, 6, 3}, {120, 0, 0}, {180, -6, -3}, {240, -12, -6}};
  int age = 0;
  for (const auto& s : steps) {
    // Brings the diver to age a0 so the next single tick is the one measured.
    run(s.a0 - age);
    const Vec3 before = d.pos;
    run(1);
    age = s.a0 + 1;
    EXPECT_NEAR(d.pos.z - before.z, s.dz, 1e-9) << "age " << s.a0;
    EXPECT_NEAR(d.pos.y - before.y, s.dy, 1e-9) << "age " << s.a0;
    EXPECT_DOUBLE_EQ(d.pos.x - before.x, 1);
  }
  // The steps mirror each other around age 120, so the depth comes back to its start.
  EXPECT_NEAR(d.pos.z, 1000, 1e-9);  // back where it started
  EXPECT_EQ(d.type, Diver);
  run(1);
  EXPECT_EQ(d.type, NoObject);
}

TEST_F(Flyers, BobberRisesWhileDelayedThenBobsAndReaims) {
  const int slot = place(Bobber, 42, -3, {100, 600, 3000}, {0, 0, -8});
  const Actor& b = actors[slot];
  run(3);  // ages -3, -2, -1: the climb grows by age / 16 each tick
  EXPECT_DOUBLE_EQ(b.vel.y, -(3 + 2 + 1) * 0.0625);
  // Position sums the growing velocities, -3/16, then -5/16, then -6/16: 14 sixteenths below 600.
  EXPECT_DOUBLE_EQ(b.pos.y, 600 - (3 + 5 + 6) * 0.0625);
  run(1);  // age 0 only bobs
  EXPECT_DOUBLE_EQ(b.vel.z, -8);
  const Vec3 at = b.pos;
  run(1);  // age 1: aims at the player at its approach speed
  expect_aimed_at_player(at, b.vel, 8);
  const Vec3 aimed = b.vel;
  run(255);  // ages 2..256 keep the heading
  EXPECT_DOUBLE_EQ(b.vel.x, aimed.x);
  EXPECT_DOUBLE_EQ(b.vel.z, aimed.z);
  // Age 257 aims again, at where the player is now, at its depth speed.
  player_pos = {600, 400, 240};
  const Vec3 again = b.pos;
  // The new speed is read from the depth velocity before the re-aiming tick.
  const double speed = -b.vel.z;
  run(1);
  expect_aimed_at_player(again, b.vel, speed);
}

TEST_F(Flyers, SweeperCurvesOverItsLife) {
  const int slot = place(Sweeper, 43, 0, {500, 200, 2000}, {4, 9, 6});
  const Actor& s = actors[slot];
  run(1);  // h 0: straight on in depth
  EXPECT_DOUBLE_EQ(s.pos.x, 500);
  // Depth moves by vel.z 6 while x and y stay put despite vel 4 and 9.
  EXPECT_DOUBLE_EQ(s.pos.z, 2006);
  EXPECT_DOUBLE_EQ(s.pos.y, 200);
  // Half a turn over its life: far to the left, back at its depth.
  run(256);
  EXPECT_NEAR(s.pos.x, -151.866, 0.001);
  EXPECT_NEAR(s.pos.z, 2006, 0.001);
  EXPECT_EQ(s.type, Sweeper);
}

TEST_F(Flyers, HopperReversesAndClimbsAtTheStartOfAHop) {
  const int slot = place(Hopper, 100, 255, {0, 200, 3000}, {5, 1, -2});
  const Actor& h = actors[slot];
  run(1);  // age 255: still flying
  EXPECT_DOUBLE_EQ(h.pos.x, 5);
  EXPECT_DOUBLE_EQ(h.pos.y, 201);
  EXPECT_DOUBLE_EQ(h.pos.z, 2998);
  run(1);  // age 256: turns round and climbs 16, no depth
  EXPECT_DOUBLE_EQ(h.vel.x, -5);
  // x 5 - 5 = 0 shows the reversed velocity already applied on the turning tick, and y falls by 16
  // to 185.
  EXPECT_DOUBLE_EQ(h.pos.x, 0);
  EXPECT_DOUBLE_EQ(h.pos.y, 185);
  EXPECT_DOUBLE_EQ(h.pos.z, 2998);
  run(255);  // ages 257..511: the hop ends 16 above where it began
  EXPECT_DOUBLE_EQ(h.pos.y, 185);
  EXPECT_DOUBLE_EQ(h.vel.x, -5);
}

TEST_F(Flyers, LungerTurnsOnThePlayerAtAge128) {
  const int slot = place(Lunger, 67, 127, {300, 200, 3000}, {0, 0, -1});
  const Actor& l = actors[slot];
  run(1);
  EXPECT_DOUBLE_EQ(l.pos.z, 2999);
  const Vec3 at = l.pos;
  run(1);
  expect_aimed_at_player(at, l.vel, 8);
  // One bullet on the turning tick and none in 200 more: the lunger fires once only.
  EXPECT_EQ(slots_of(SpinBullet).size(), 1u);
  run(200);
  EXPECT_EQ(slots_of(SpinBullet).size(), 1u);
}

// What one tick at level 2 must leave after destruction: the score, one sound, the number of
// effects and the kind and look of the last one.
struct RewardCase {
  const char* name;
  int type;
  int look;
  int age;
  int score;  // at level 2
  int sound;
  int effects;
  int effect_kind;  // of the last effect
  int effect_look;
};

// clang-format off
const RewardCase reward_cases[] = {
  {"swooper",                  Swooper,         79,  10, 2000,  SndFlyerDown,    1, 4, 79},
  {"flapping swooper",         FlappingSwooper, 79,  3,  2000,  SndFlyerDown,    1, 4, 80},
  {"wave flyer",               WaveFlyer,       111, 10, 2000,  SndFlyerDown,    1, 4, 111},
  {"gunship",                  Gunship,         81,  10, 6000,  SndFlyerDown,    1, 4, 81},
  {"diver",                    Diver,           89,  8,  2000,  SndFlyerDown,    1, 4, 89},
  {"hoverer",                  Hoverer,         91,  0,  10000, SndFlyerDown,    1, 5, 92},
  {"armoured carrier",         ArmouredCarrier, 63,  10, 40000, SndToss,         1, 1, 68},
  {"bobber",                   Bobber,          42,  10, 2000,  SndFlyerDown,    1, 4, 42},
  {"sweeper",                  Sweeper,         43,  3,  10000, SndFlyerDown,    1, 5, 43},
  {"weaver",                   Weaver,          97,  10, 10000, SndBigExplosion, 1, 1, 64},
  {"hopper",                   Hopper,          100, 8,  6000,  SndFlyerDown,    1, 4, 100},
  {"lunger",                   Lunger,          67,  10, 6000,  SndFlyerDown,    1, 4, 67},
  {"loose segment",            LooseSegment,    32,  10, 6000,  SndSegmentDown,  1, 6, 71},
  {"floater",                  Floater,         104, 10, 6000,  SndSegmentDown,  2, 6, 71},
};
// clang-format on

TEST_F(Flyers, WhatDestructionLeaves) {
  for (const RewardCase& c : reward_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    level = 2;
    const Vec3 at = {0, 200, 3000};
    const int slot = place(c.type, c.look, c.age, at, {0, 0, -1}, at);
    // With hp and param1 both zeroed, the single tick must free the slot and pay out.
    actors[slot].hp = 0;
    actors[slot].param1 = 0;
    run(1);
    EXPECT_EQ(actors[slot].type, NoObject);
    EXPECT_EQ(score, c.score);
    EXPECT_EQ(played(c.sound), 1);
    ASSERT_EQ(static_cast<int>(effects_added.size()), c.effects);
    EXPECT_EQ(effects_added.back().kind, c.effect_kind);
    EXPECT_EQ(effects_added.back().look, c.effect_look);
  }
  // The armoured carrier leaves a coin behind.
  ASSERT_EQ(slots_of(Coin).size(), 0u);
  const Vec3 at = {0, 200, 3000};
  const int slot = place(ArmouredCarrier, 63, 10, at, {0, 0, -1}, at);
  actors[slot].hp = 0;
  actors[slot].param1 = 0;
  run(1);
  ASSERT_EQ(slots_of(Coin).size(), 1u);
  EXPECT_EQ(actors[slots_of(Coin)[0]].look, 13);
}

}  // namespace
