// Flying enemies that stop in front of the player or trail exhaust:
// gunships, hoverers, armoured carriers, weavers, loose segments and
// floaters, run through the actor dispatcher.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <cmath>
#include <vector>

#include "family_world.h"
#include "objects/actors.h"
#include "objects/gunships.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

class Gunships : public FamilyTest {};

struct FireCase {
  const char* name;
  int type;
  int look;
  int level;
  Vec3 pos;
  Vec3 vel;
  Vec3 aux;
  int ticks;
  int shot_type;
  int shot_look;
  double speed;
  std::vector<int> ages;
  bool flash;  // a muzzle flash with every volley
};

const FireCase fire_cases[] = {
    {"gunship while hovering", Gunship, 81, 1, {0, 200, 5000}, {0, 0, -1}, {}, 700, SpinBullet, 1,
     10, {128, 256, 384, 512}, true},
    {"hoverer while hovering", Hoverer, 91, 1, {0, 200, 4000}, {0, 1, 0}, {}, 700, SpinBullet, 3,
     10, {128, 256, 384, 512}, true},
    {"weaver while standing", Weaver, 97, 1, {0, 200, 3000}, {0, 0, 0}, {4, 1, 0}, 256, TrailBullet,
     5, 12, {48, 64, 80, 176, 192, 208}, true},
    {"loose segment", LooseSegment, 32, 1, {0, 200, 3000}, {0, 0, -2}, {}, 300, Bullet, 6, 8,
     {0, 256}, false},
    {"loose segment at level 9", LooseSegment, 32, 9, {0, 200, 3000}, {0, 0, -2}, {}, 300,
     Bullet, 6, 8, {0, 256}, false},
    {"loose segment above level 9", LooseSegment, 32, 10, {0, 200, 3000}, {0, 0, -2}, {}, 300,
     Bullet, 6, 8, {0, 128, 256}, false},
    {"floater", Floater, 104, 1, {0, 200, 5900}, {0, 0, -5}, {}, 300, Bullet, 6, 8, {128}, false},
    {"floater at level 8", Floater, 104, 8, {0, 200, 5900}, {0, 0, -5}, {}, 300, Bullet, 6, 8, {128},
     false},
    {"floater above level 8", Floater, 104, 9, {0, 200, 5900}, {0, 0, -5}, {}, 300, Bullet, 6, 8,
     {0, 128, 256}, false},
    {"armoured carrier never fires", ArmouredCarrier, 63, 9, {0, 200, 3000}, {0, 0, -1}, {}, 700,
     Bullet, 6, 8, {}, false},
};

TEST_F(Gunships, FireAtThePlayer) {
  for (const FireCase& c : fire_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    level = c.level;
    const int slot = place(c.type, c.look, 0, c.pos, c.vel, c.aux);
    EXPECT_EQ(fire_ages(slot, c.ticks, c.shot_type, c.shot_look, c.speed), c.ages);
    EXPECT_EQ(flashed_volleys, c.flash ? static_cast<int>(c.ages.size()) : 0);
  }
}

TEST_F(Gunships, GunshipFliesInHoversBacksOffAndLeaves) {
  const int slot = place(Gunship, 81, 0, {0, 200, 3500}, {0, 0, -2});
  const Actor& g = actors[slot];
  struct Stage {
    int until;  // last age run
    int phase;  // after it
    double z;
  } const stages[] = {
      {100, GunshipGlide, 3500 - 101 * 30},        // approach, 30 a tick
      {120, GunshipHover, 470 - 20 * 2},           // glide on its own velocity
      {600, GunshipBackOff, 430},                  // hover in place
      {620, GunshipLeave, 430 + 20 * 2},           // back off, velocity reversed
      {800, GunshipGlide, 470 + 180 * 20},         // leave, 20 a tick
  };
  int age = 0;
  for (const Stage& s : stages) {
    run(s.until + 1 - age);
    age = s.until + 1;
    EXPECT_EQ(g.phase, s.phase) << "after age " << s.until;
    EXPECT_DOUBLE_EQ(g.pos.z, s.z) << "after age " << s.until;
    EXPECT_EQ(g.type, Gunship);
  }
  run(1);
  EXPECT_EQ(g.type, NoObject);
  EXPECT_DOUBLE_EQ(g.pos.z, 4070 + 2);
}

TEST_F(Gunships, GunshipOpensItsShellForThirtyTwoTicksACycle) {
  const int slot = place(Gunship, 81, 0, {0, 200, 3500}, {0, 0, 0});
  const Actor& g = actors[slot];
  run(121);  // into the hover
  for (int a0 = 121; a0 < 600; a0++) {
    const int shown = g.look;
    run(1);
    EXPECT_EQ(drawn_of(slot).slot, shown) << "age " << a0;
    const int m = a0 % 128;
    const bool open = a0 >= 240 && (m >= 112 || m < 16);
    ASSERT_EQ(reaction_of(&g), open ? ReactTarget : ReactShield) << "age " << a0;
    // Only the reaction byte changes: shape 1, kind Sprite.
    ASSERT_EQ(g.traits & ~0xFF00, 1 + 65536 * KindSprite) << "age " << a0;
  }
  const Drawn d = drawn_of(slot);  // dimmed, opaque
  EXPECT_DOUBLE_EQ(d.tint.r, 0.4);
  EXPECT_DOUBLE_EQ(d.tint.a, 1.0);
  struct {
    int a0;
    int look;  // stored after that tick
  } const shell[] = {{231, 81}, {232, 82}, {239, 82}, {240, 83}, {271, 83}, {272, 82}, {280, 81}};
  for (const auto& s : shell) {
    SetUp();
    const int again = place(Gunship, 81, 0, {0, 200, 3500}, {0, 0, 0});
    run(s.a0 + 1);
    EXPECT_EQ(actors[again].look, s.look) << "age " << s.a0;
  }
}

TEST_F(Gunships, GunshipTooCloseIsGone) {
  const int slot = place(Gunship, 81, 0, {0, 200, 120}, {0, 0, 0});
  run(1);  // approaches to z 90
  EXPECT_EQ(actors[slot].type, NoObject);
}

TEST_F(Gunships, HoverArrivesDeceleratingSideStepsAndLeaves) {
  const int slot = place(Hoverer, 91, 0, {0, 200, 5000}, {0, 3, 0});
  const Actor& h = actors[slot];
  struct {
    int a0;
    double vel_z;  // after that tick
  } const speeds[] = {{0, -60}, {50, -35}, {99, -10}, {100, 20}, {120, 20},
                      {121, 0}, {599, 0},   {600, 20}, {700, 20}};
  int age = 0;
  double side = 0;
  for (const auto& s : speeds) {
    while (age <= s.a0) {
      const double before_y = h.vel.y;
      const double before_x = h.vel.x;
      run(1);
      if (age > 120 && age < 600) {
        EXPECT_EQ(h.vel.y, age % 64 == 0 ? -before_y : before_y) << "age " << age;
        if (age % 128 != 0) {
          EXPECT_EQ(h.vel.x, before_x) << "age " << age;
        }
        side = std::fmax(side, std::fabs(h.vel.x));
        EXPECT_EQ(h.vel.x, std::trunc(h.vel.x));
      }
      age++;
    }
    EXPECT_DOUBLE_EQ(h.vel.z, s.vel_z) << "age " << s.a0;
  }
  EXPECT_LE(side, 9);
  EXPECT_GT(side, 0);  // it did step sideways
  EXPECT_EQ(h.type, Hoverer);
  run(1);
  EXPECT_EQ(h.type, NoObject);
}

TEST_F(Gunships, HovererRotorAlternatesEveryFourTicks) {
  const int slot = place(Hoverer, 91, 0, {0, 200, 5000}, {0, 0, 0});
  const int expected[] = {92, 92, 92, 92, 91, 91, 91, 91, 92};
  for (int a0 = 0; a0 < 9; a0++) {
    run(1);
    EXPECT_EQ(drawn_of(slot).slot, expected[a0]) << "age " << a0;
  }
}

TEST_F(Gunships, ArmouredCarrierFlashesWhenHitStopsAndLeaves) {
  const int slot = place(ArmouredCarrier, 63, 0, {40, 200, 3000}, {1, 2, -10});
  const Actor& c = actors[slot];
  // The slot held no hit points before: the first tick counts as a hit.
  run(1);
  EXPECT_EQ(played(SndClang), 1);
  ASSERT_EQ(effects_added.size(), 1u);
  const EffectCall& flash = effects_added[0];
  EXPECT_EQ(flash.kind, 2);
  EXPECT_EQ(flash.look, 18);
  EXPECT_DOUBLE_EQ(flash.pos.z, 3010);
  EXPECT_DOUBLE_EQ(flash.vel.z, 1);
  EXPECT_DOUBLE_EQ(flash.size.x, 256);
  run(1);
  EXPECT_EQ(played(SndClang), 0);
  EXPECT_TRUE(effects_added.empty());
  actors[slot].hp = 19;  // as a shot leaves it
  run(1);
  EXPECT_EQ(played(SndClang), 1);
  EXPECT_EQ(c.param1, 19);
  run(126);  // ages 3..128
  EXPECT_DOUBLE_EQ(c.vel.x, 1);
  EXPECT_DOUBLE_EQ(c.vel.y, 0);
  EXPECT_DOUBLE_EQ(c.vel.z, 0);
  const double stopped_z = c.pos.z;
  run(384);  // ages 129..512
  EXPECT_DOUBLE_EQ(c.pos.z, stopped_z + 10);
  run(188);  // ages 513..700
  EXPECT_EQ(c.type, ArmouredCarrier);
  run(1);
  EXPECT_EQ(c.type, NoObject);
}

struct WeaverCase {
  int age;
  double dx;  // sideways move in the tick
  int slot;   // drawn
  bool fires;
  bool smokes;
};

// cos256 of the age: 1 at 0, 0.71 at 32, 0.49 at 43, 0.38 at 48.
// clang-format off
const WeaverCase weaver_cases[] = {
  {0,  1 + 10,       97, false, true},
  {32, 1 + 7.0710678, 97, false, true},
  {43, 1,            96, false, false},
  {48, 1,            96, true,  false},
};
// clang-format on

TEST_F(Gunships, WeaverSwingsSmokingAndStandsToFire) {
  for (const WeaverCase& c : weaver_cases) {
    SCOPED_TRACE(c.age);
    SetUp();
    const int slot = place(Weaver, 97, c.age, {0, 200, 3000}, {1, 0, -2}, {10, 0, 0});
    run(1);
    EXPECT_NEAR(actors[slot].pos.x, c.dx, 1e-6);
    EXPECT_DOUBLE_EQ(actors[slot].pos.z, 2998);
    EXPECT_EQ(drawn_of(slot).slot, c.slot);
    EXPECT_EQ(played(SndEnemyFire), c.fires ? 1 : 0);
    // Exhaust below it, blown back and down (a trail shot fired in the
    // same tick leaves smoke of its own, where it is).
    int exhaust = 0;
    for (const EffectCall& e : effects_added) {
      if (e.pos.y != 200 + 192)
        continue;
      exhaust++;
      EXPECT_EQ(e.look, 17);
      EXPECT_DOUBLE_EQ(e.vel.x, -1);
      EXPECT_DOUBLE_EQ(e.vel.y, -2);
      EXPECT_DOUBLE_EQ(e.vel.z, 2);
    }
    EXPECT_EQ(exhaust, c.smokes ? 1 : 0);
  }
}

TEST_F(Gunships, LooseSegmentFliesAtThePlayerLevelAndTrailsExhaust) {
  const int slot = place(LooseSegment, 32, 0, {300, 100, 3000}, {5, 7, -12});
  const Actor& s = actors[slot];
  run(1);
  Vec3 aimed = {};
  const Vec3 from = {300, 100, 3000};
  const Vec3 at_player = player_pos;
  Vec3 dummy;
  direction_between(&from, &at_player, &dummy, &aimed);
  EXPECT_NEAR(s.vel.x, aimed.x * 12, 1e-12);
  EXPECT_DOUBLE_EQ(s.vel.y, 0);
  EXPECT_NEAR(s.vel.z, aimed.z * 12, 1e-12);
  EXPECT_DOUBLE_EQ(s.pos.y, 100);
  const Drawn d = drawn_of(slot);
  EXPECT_EQ(d.slot, 33);
  EXPECT_DOUBLE_EQ(d.width, 128);  // heading left: not mirrored
  bool exhaust = false;
  for (const EffectCall& e : effects_added)
    exhaust |= e.look == 17 && e.pos.y == 292 && e.vel.y == -2 && e.vel.z == -s.vel.z;
  EXPECT_TRUE(exhaust);
}

struct FloaterCase {
  const char* name;
  Vec3 vel;
  int slot;      // drawn
  double width;  // negative is mirrored
};

// clang-format off
const FloaterCase floater_cases[] = {
  {"sideways, no depth speed", {6, 0, 0},    104, -256},
  {"straight at the camera",   {0, 0, -10},  105, 256},
  {"as much sideways as deep", {-10, 0, -10}, 104, 256},
  {"standing",                 {0, 0, 0},    104, 256},
  {"away, drifting left",      {-3, 0, 10},  105, 256},
};
// clang-format on

TEST_F(Gunships, FloaterShowsItsNoseWhileTravellingInDepth) {
  for (const FloaterCase& c : floater_cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int slot = place(Floater, 104, 10, {0, 200, 3000}, c.vel);
    run(1);
    const Drawn d = drawn_of(slot);
    EXPECT_EQ(d.slot, c.slot);
    EXPECT_DOUBLE_EQ(d.width, c.width);
  }
}

TEST_F(Gunships, FloaterTurnsOnThePlayerAtAge128) {
  const int slot = place(Floater, 104, 127, {400, 200, 5000}, {0, 0, -5});
  run(1);
  const Vec3 at = actors[slot].pos;
  run(1);
  expect_aimed_at_player(at, actors[slot].vel, 30);
}

// Ages and looks from a timetable may hold any int; no type may overflow
// working with them over a few hundred ticks (the sanitizer build checks),
// and the families with a lifetime of their own end at once from an age at
// the limit. A spawner's param1 (the look of what it spawns) too.
TEST_F(Gunships, AgesAndLooksAtTheIntLimits) {
  const int families[] = {Obstacle, Bullet, SpinBullet, TrailBullet, BurstBomb, ItemCarrier,
                          Swooper, FlappingSwooper, WaveFlyer, Gunship, Diver, Drifter, Hoverer,
                          ArmouredCarrier, Bobber, Sweeper, Weaver, Hopper, Lunger, GhostDrifter,
                          LooseSegment, Floater, Mover, SmallMover, ExtraLife, Coin};
  for (int type = 1; type <= LastObjectType; type++) {
    const bool family = std::find(std::begin(families), std::end(families), type) != std::end(families);
    for (int age : {INT_MAX, INT_MIN, INT_MAX - 150, 1 << 30}) {
      for (int look : {72, INT_MAX, INT_MIN}) {
        SCOPED_TRACE("type " + std::to_string(type) + ", age " + std::to_string(age) + ", look " +
                     std::to_string(look));
        SetUp();
        const Vec3 at = {0, 200, 3000};
        const Vec3 vel = {1, 1, -1};
        const int slot = spawn_actor_ex(type, look, age, look, 1, 300, &at, &vel, &at);
        ASSERT_NE(slot, -1);
        run(2);
        const bool keeps_going = type == Bobber || type == Hopper || type == Lunger ||
                                 type == BurstBomb || age != INT_MAX;
        if (family && look == 72 && !keeps_going) {
          EXPECT_EQ(actors[slot].type, NoObject);
        }
        run(300);
      }
    }
  }
}

// Positions, velocities and aux vectors from a timetable may hold any double:
// none becomes an int out of its range (the sanitizer build checks).
TEST_F(Gunships, VectorsFarOutOfRange) {
  const double far_values[] = {1e300, -1e300, 3e9, -3e9, std::nan(""), INFINITY, -INFINITY};
  for (int type = 1; type <= LastObjectType; type++) {
    for (double far : far_values) {
      for (int which = 0; which < 4; which++) {
        SCOPED_TRACE("type " + std::to_string(type) + ", value " + std::to_string(far) + ", vector " +
                     std::to_string(which));
        SetUp();
        Vec3 pos = {0, 200, 3000};
        Vec3 vel = {1, 1, -1};
        Vec3 aux = pos;
        Vec3* v = which == 0 ? &pos : which == 1 ? &vel : &aux;
        if (which == 3) {
          pos = vel = aux = Vec3{far, far, far};
        } else {
          *v = Vec3{far, far, far};
        }
        const int slot = spawn_actor_ex(type, 72, 1, 72, 1, 300, &pos, &vel, &aux);
        ASSERT_NE(slot, -1);
        run(100);
      }
    }
  }
}

TEST_F(Gunships, ShotsBounceOffTheClosedShellAndDestroyTheOpenOne) {
  const int slot = place(Gunship, 81, 0, {0, 200, 3500}, {0, 0, 0});
  const Actor& g = actors[slot];
  run(200);  // hovering, closed
  player_shots[0].kind = 1;
  player_shots[0].pos = g.pos;
  run(1);
  EXPECT_EQ(score, 300);
  EXPECT_EQ(g.hp, 1);
  EXPECT_EQ(player_shots[0].kind, 4);  // bounced
  EXPECT_EQ(g.type, Gunship);
  run(44);  // to age 244: open since 240
  ASSERT_EQ(reaction_of(&g), ReactTarget);
  player_shots[1].kind = 1;
  player_shots[1].pos = g.pos;
  run(1);
  EXPECT_EQ(player_shots[1].kind, 0);  // spent
  EXPECT_EQ(g.type, NoObject);
  EXPECT_EQ(score, 300 + 3000);
  EXPECT_EQ(played(SndFlyerDown), 1);
  ASSERT_EQ(effects_added.size(), 1u);
  EXPECT_EQ(effects_added[0].look, 83);  // the open shell falls
}

}  // namespace
