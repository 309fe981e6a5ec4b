// The figures drawn as lit models: riding the road, seen or not, shrinking far
// away, leaving and paying, the tall figure's burst, and the tethered figure
// around its parent.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/actors.h"
#include "objects/figures.h"
#include "platform/clock.h"
#include "platform/sound_ids.h"
#include "objects_fixture.h"
#include "render/numeric.h"
#include "stage/effects.h"
#include "stage/game_state.h"

namespace {

using FiguresTest = ObjectsTest;

// Used to place the view cone cases at exact angles on a circle of radius 2000 around x 0, z 0.
const double Pi = 3.1415926535;

// Like place, but with a chosen velocity, look 0x10001 and no check that a slot was found.
int place_moving(int type, Vec3 pos, Vec3 vel) {
  const Vec3 zero = {0, 0, 0};
  return spawn_actor(type, 0x10001, 0, &pos, &vel, &zero);
}

TEST_F(FiguresTest, FiguresRideTheRoadWithTheirOwnVelocityOnlyWhileItMoves) {
  // With the road at its default speed 32 and a drift of 3, one tick moves x by vel.x minus the
  // drift (100 + 1 - 3 = 98) and z by vel.z minus the road speed (2000 + 2 - 32 = 1970). Once
  // world_speed is 0 the figure keeps its place, own velocity included, yet it is still queued as
  // kind 1 at 128 by 400.
  world_drift = 3;
  const int s = place_moving(TallFigure, v3(100, 80, 2000), v3(1, 0, 2));
  run_model_object(s);
  EXPECT_DOUBLE_EQ(actors[s].pos.x, 98);
  EXPECT_DOUBLE_EQ(actors[s].pos.z, 1970);
  EXPECT_EQ(actors[s].age, 1);
  world_speed = 0;
  run_model_object(s);
  EXPECT_DOUBLE_EQ(actors[s].pos.x, 98);
  EXPECT_DOUBLE_EQ(actors[s].pos.z, 1970);
  ASSERT_EQ(draws_queued.size(), 2u);
  EXPECT_EQ(draws_queued[1].picture, 0x10001);
  EXPECT_EQ(draws_queued[1].kind, 1);
  EXPECT_DOUBLE_EQ(draws_queued[1].scale_x, 128);
  EXPECT_DOUBLE_EQ(draws_queued[1].scale_y, 400);
}

TEST_F(FiguresTest, VisibleWithinTheViewConeAndNearEnough) {
  struct Case {
    const char* what;
    double speed;
    Vec3 pos;
    bool drawn;
  };
  const double r = 2000;
  // The cone runs from 35 to 145 degrees in the x-z plane. With the road standing, a figure nearer
  // than depth 400 is hidden. With the player at z 240, depth 5240 is exactly 5000 away and is
  // hidden.
  const Case cases[] = {
      {"ahead", 32, {0, 400, 2000}, true},
      {"at 36 degrees", 0, {r * cos(36 * Pi / 180), 400, r * sin(36 * Pi / 180)}, true},
      {"at 34 degrees", 0, {r * cos(34 * Pi / 180), 400, r * sin(34 * Pi / 180)}, false},
      {"at 144 degrees", 0, {r * cos(144 * Pi / 180), 400, r * sin(144 * Pi / 180)}, true},
      {"at 146 degrees", 0, {r * cos(146 * Pi / 180), 400, r * sin(146 * Pi / 180)}, false},
      {"road standing, near", 0, {0, 400, 399}, false},
      {"road standing, at 400", 0, {0, 400, 400}, true},
      {"road moving, near", 32, {0, 400, 399}, true},
      {"5000 from the player", 0, {0, 400, 5240}, false},
      {"just within 5000", 0, {0, 400, 5239}, true},
  };
  for (const Case& c : cases) {
    // SetUp is called by hand so every case starts from an empty table and empty records.
    SetUp();
    world_speed = c.speed;
    const int s = place_moving(Figure, c.pos, v3(0, 0, 0));
    run_model_object(s);
    EXPECT_EQ(draws_queued.size(), c.drawn ? 1u : 0u) << c.what;
  }
}

TEST_F(FiguresTest, FarFiguresShrinkAndRiseButNeverTurnOver) {
  struct Case {
    Vec3 player;
    double z;
    double speed;  // of the road
    double width;  // factor
    double height;
    double lift;
  };
  // The cases fit a width factor of 1 - (d - 4000) / 1000 and a lift of 0.2 * (d - 4000) for a
  // distance d from the player past 4000, and the same height factor taken by depth. At d 4100, as
  // in the third case, this gives width 0.9 and lift 20; depth 5100 would give -0.1 and is held at
  // 0.
  const Case cases[] = {
      {{0, 400, 1000}, 4500, 0, 1, 0.5, 0},     // height halves at depth 4500
      {{0, 400, -1500}, 3000, 0, 0.5, 1, 100},  // width halves 4500 from the player
      {{0, 400, 1000}, 5100, 0, 0.9, 0, 20},    // past depth 5000 the height stays 0
      {{0, 400, 1000}, 4000, 0, 1, 1, 0},
      // The height follows the depth after this tick's ride (4500), the width
      // and the lift the distance before it (4532).
      {{0, 400, 0}, 4532, 32, 0.468, 0.5, 106.4},
  };
  for (const Case& c : cases) {
    clear_records();
    world_speed = c.speed;
    player_pos = c.player;
    const int s = place_moving(TallFigure, v3(0, 400, c.z), v3(0, 0, 0));
    run_model_object(s);
    ASSERT_EQ(draws_queued.size(), 1u) << c.z;
    EXPECT_NEAR(draws_queued[0].scale_x, c.width * 128, 1e-9) << c.z;
    EXPECT_NEAR(draws_queued[0].scale_y, c.height * 400, 1e-9) << c.z;
    EXPECT_NEAR(draws_queued[0].y, 400 + c.lift, 1e-9) << c.z;
    // Frees the slot so the next case's figure is spawned into an otherwise empty table.
    actors[s].type = 0;
  }
}

TEST_F(FiguresTest, SpinningFiguresTurnFiveDegreesATick) {
  const int s = place_moving(SpinningFigure, v3(0, 400, 2000), v3(0, 0, 0));
  actors[s].age = 10;
  run_model_object(s);
  ASSERT_EQ(draws_queued.size(), 1u);
  EXPECT_DOUBLE_EQ(draws_queued[0].angle, 80);
}

TEST_F(FiguresTest, FiguresLeaveWhenOldOrNearWithoutReward) {
  struct Case {
    int age;
    double z;  // before this tick's 32
    bool leaves;
  };
  // A figure leaves past age 1000, or when its depth after the ride of 32 falls below 100: 132 -
  // 32 = 100 stays and 131 - 32 = 99 goes. Either way nothing is paid.
  const Case cases[] = {{1000, 2000, false}, {1001, 2000, true}, {0, 132, false}, {0, 131, true}};
  for (const Case& c : cases) {
    SetUp();
    const int s = place_moving(Figure, v3(0, 400, c.z), v3(0, 0, 0));
    actors[s].age = c.age;
    run_model_object(s);
    EXPECT_EQ(actors[s].type == 0, c.leaves) << c.age << " " << c.z;
    EXPECT_EQ(score, 0);
    EXPECT_TRUE(effects_added.empty());
  }
}

struct RewardCase {
  int type;
  double z;  // 131 leaves the road in the same tick
  int score;
  double difficulty;
  SoundCall sound;
  int effect;
  bool falls;
};

TEST_F(FiguresTest, DestroyedFiguresPayByTheirTypeAtTheEndOfTheTick) {
  // Payment follows the type at the end of the tick. At depth 131 the armoured tall figure leaves
  // the road in that tick and is paid like a plain figure, 2000 per level with no difficulty rise.
  // At 2000 it pays 10000 per level, raises difficulty by 0.05 and falls.
  const RewardCase cases[] = {
      {ArmouredTallFigure, 2000, 30000, 0.05, {SndBigExplosion, 1}, 64, true},
      {Figure, 2000, 6000, 0, {SndExplosion, -1}, 60, false},
      {ArmouredFigure, 2000, 30000, 0, {SndExplosion, -1}, 60, false},
      {SpinningFigure, 2000, 30000, 0, {SndExplosion, -1}, 60, false},
      {ArmouredTallFigure, 131, 6000, 0, {SndExplosion, -1}, 60, false},
  };
  for (const RewardCase& c : cases) {
    SetUp();
    level = 3;
    const int s = place_moving(c.type, v3(0, 80, c.z), v3(0, 0, 0));
    actors[s].hp = 0;
    run_model_object(s);
    EXPECT_EQ(actors[s].type, 0) << c.type;
    EXPECT_EQ(score, c.score) << c.type;
    EXPECT_NEAR(difficulty, c.difficulty, 1e-12) << c.type;
    EXPECT_EQ(sounds_played, std::vector<SoundCall>{c.sound}) << c.type;
    ASSERT_EQ(effects_added.size(), 1u) << c.type;
    EXPECT_EQ(effects_added[0].kind, EffectBurst);
    EXPECT_EQ(effects_added[0].look, c.effect) << c.type;
    if (c.falls) {
      EXPECT_DOUBLE_EQ(effects_added[0].size.x, 320);
      EXPECT_DOUBLE_EQ(effects_added[0].pos.y, 80);
    }
  }
}

TEST_F(FiguresTest, ATallFigureBurstsLargeWhenTheLowThreeBitsAreZero) {
  // Find how many numbers to skip so that the next one has low bits 0, and
  // one with them not 0; negative numbers included.
  for (bool zero_bits : {true, false}) {
    SetUp();
    int skip = 0;
    // Numbers are drawn from the reset state until one with the wanted low bits appears. After
    // reset_random the same count is skipped again, so the figure's own draw gets that number; the
    // & 7 test works on the bits of negative ints too.
    while (((random_signed() & 7) == 0) != zero_bits)
      skip++;
    reset_random();
    for (int i = 0; i < skip; i++)
      random_signed();
    const int s = place_moving(TallFigure, v3(0, 200, 2000), v3(0, 0, 0));
    actors[s].hp = 0;
    run_model_object(s);
    ASSERT_EQ(effects_added.size(), 1u);
    EXPECT_EQ(effects_added[0].look, zero_bits ? 64 : 60);
    // It falls flat: as wide as 0.8 of its height, lying on the ground.
    EXPECT_DOUBLE_EQ(effects_added[0].size.x, 320);
    EXPECT_DOUBLE_EQ(effects_added[0].pos.y, 80);
    // At level 1 a tall figure pays 2000 and raises difficulty by 0.01, whichever burst it gets.
    EXPECT_EQ(score, 2000);
    EXPECT_NEAR(difficulty, 0.01, 1e-12);
    EXPECT_EQ(sounds_played, (std::vector<SoundCall>{{SndBigExplosion, -1}}));
  }
}

class TetherTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    level = 2;
    // Level 2 with a fortress at (300, 100, 3000). aux.x 500 serves as the circling radius and
    // aux.y 50 as the height above the parent, as the quarter turn at age 16 shows at (300, 150,
    // 3500).
    parent_ = place(Fortress, 90, 0, v3(300, 100, 3000));
    tethered_ = place_moving(TetheredFigure, v3(0, 0, 0), v3(0, 0, 0));
    actors[tethered_].link = parent_;
    actors[tethered_].aux = v3(500, 50, 0);
  }
  void run_to(int age) {
    // Runs ticks until the age passes the given one, stopping early once the slot is freed.
    while (actors[tethered_].age <= age && actors[tethered_].type != 0)
      run_model_object(tethered_);
  }
  int parent_ = 0;
  int tethered_ = 0;
};

TEST_F(TetherTest, CirclesItsParentOnceEvery64TicksAndSwingsWithASound) {
  run_to(16);  // a quarter turn: cos 0, sin 1
  const Actor& a = actors[tethered_];
  EXPECT_NEAR(a.pos.x, 300, 1e-6);
  EXPECT_DOUBLE_EQ(a.pos.y, 150);
  EXPECT_NEAR(a.pos.z, 3500, 1e-6);
  EXPECT_TRUE(sounds_played.empty());
  run_to(39);
  EXPECT_TRUE(sounds_played.empty()) << "the swing sounds at age 40, not before";
  run_to(40);
  EXPECT_EQ(sounds_played, (std::vector<SoundCall>{{SndEnemyFire, -1}}));
  // Always drawn, as its own model, with a line to its parent.
  EXPECT_EQ(draws_queued.back().picture, 0x10009);
  ASSERT_FALSE(lines_drawn.empty());
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.x, 100);
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.y, -100);
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.z, 3000);
}

TEST_F(TetherTest, FarFromThePlayerItIsDrawnFlatNotInsideOut) {
  actors[parent_].pos = v3(0, 400, 6240);
  // With aux zeroed the figure sits on its parent, 6000 from the player at z 240. Both scale
  // factors are held at 0 and the lift is 0.2 * 2000 = 400 in the second draw.
  actors[tethered_].aux = v3(0, 0, 0);
  run_to(1);  // the distance is taken before the tick's move: 6000 in the second
  ASSERT_EQ(draws_queued.size(), 2u);
  EXPECT_DOUBLE_EQ(draws_queued[1].scale_x, 0);
  EXPECT_DOUBLE_EQ(draws_queued[1].scale_y, 0);
  EXPECT_DOUBLE_EQ(draws_queued[1].y, 400 + 2000 * 0.2);
}

TEST_F(TetherTest, DiesWithItsParentWhileCirclingAndPays) {
  run_to(10);
  // Freeing the parent mid-circle frees the figure in its next tick, paying 2000 per level with a
  // plain explosion.
  actors[parent_].type = 0;
  run_to(11);
  EXPECT_EQ(actors[tethered_].type, 0);
  EXPECT_EQ(score, 4000);
  EXPECT_EQ(sound_ids(), std::vector<int>{SndExplosion});
}

TEST_F(TetherTest, LungesAtThePlayerThenRetracesItsPathAndEndsAtAge511) {
  run_to(239);
  const Vec3 launch = actors[tethered_].pos;
  run_to(240);
  // a is a reference into the table, so each later check reads the state after the latest run_to.
  // The lunge lasts from age 240 to 383, 144 ticks at speed 40. The way back from 384 undoes 127
  // of them by age 510, leaving 144 - 127 = 17, and at 511 the figure is freed and has paid 4000.
  const Actor& a = actors[tethered_];
  EXPECT_NEAR(sqrt(a.vel.x * a.vel.x + a.vel.y * a.vel.y + a.vel.z * a.vel.z), 40, 1e-9);
  EXPECT_LT(a.vel.z, 0);  // toward the player
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.x, 300 - 128);
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.y, 100);
  run_to(383);
  EXPECT_NEAR(a.pos.z, launch.z + 144 * a.vel.z, 1e-6);
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.x, 300 - 128);
  run_to(384);  // on the way back the line runs to its resting point again
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.x, 100);
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.y, -100);
  EXPECT_DOUBLE_EQ(lines_drawn.back().to.z, 3000);
  run_to(510);
  EXPECT_NEAR(a.pos.z, launch.z + 17 * a.vel.z, 1e-6);
  EXPECT_EQ(a.type, TetheredFigure);
  run_to(511);
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(score, 4000);
}

}  // namespace
