// The steps the sprite behaviours share: aiming and firing at the player by
// level and period, tossed items, the blast that fills free shot entries, and
// trails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "objects/actors.h"
#include "objects/sprite_object.h"
#include "platform/sound_ids.h"
#include "objects_fixture.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

using SpriteOpsTest = ObjectsTest;

// Euclidean length, so speeds can be checked without caring about direction.
double length(const Vec3& v) { return sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Collects every actor entry whose type is nonzero, in table order, so a test can count what a
// call spawned and match each one against an expected speed by position.
std::vector<const Actor*> live_actors() {
  std::vector<const Actor*> live;
  for (const Actor& a : actors)
    if (a.type != 0)
      live.push_back(&a);
  return live;
}

TEST_F(SpriteOpsTest, AimAtThePlayerGivesTheDistanceAndAVelocityOfTheSpeed) {
  const Vec3 from = {0, 400, 1240};
  Vec3 v;
  // A result of 1000 with the whole speed of 12 on -z puts the player straight ahead of the start
  // point, 1000 nearer in z.
  EXPECT_DOUBLE_EQ(aim_at_player(&from, &v, 12), 1000);
  EXPECT_DOUBLE_EQ(v.z, -12);
  EXPECT_DOUBLE_EQ(v.x, 0);
  // Aiming from the player's own position gives a distance of 0 and a zero velocity.
  EXPECT_DOUBLE_EQ(aim_at_player(&player_pos, &v, 12), 0);
  EXPECT_DOUBLE_EQ(length(v), 0);
}

TEST_F(SpriteOpsTest, FiringAtThePlayerByLevelAndDifficulty) {
  struct Case {
    int level;
    double difficulty;
    std::vector<double> speeds;
  };
  // Per the table, difficulty 5 lifts a single level-7 bullet from 10 to 20; from level 8 two
  // bullets leave, and difficulty raises only the second.
  const Case cases[] = {{1, 0, {10}}, {7, 5, {20}}, {8, 0, {10, 10}}, {8, 5, {10, 20}}};
  // Gives the flash a recognisable picture, although with the last argument 0 no flash should be
  // queued.
  texture_table[18] = 777;
  for (const Case& c : cases) {
    // Resets actors and records so each case counts only its own bullets.
    SetUp();
    level = c.level;
    difficulty = c.difficulty;
    const Vec3 from = {300, 200, 2000};
    fire_at_player(Bullet, 4, 0, 30, 10, &from, 0);
    const auto live = live_actors();
    ASSERT_EQ(live.size(), c.speeds.size()) << "level " << c.level;
    for (size_t i = 0; i < live.size(); i++) {
      EXPECT_EQ(live[i]->type, Bullet);
      EXPECT_EQ(live[i]->look, 4);
      EXPECT_EQ(live[i]->age, 0);
      EXPECT_NEAR(length(live[i]->vel), c.speeds[i], 1e-9) << "level " << c.level;
      EXPECT_LT(live[i]->vel.z, 0);
    }
    // One fire sound per call, however many bullets leave.
    EXPECT_EQ(sound_ids(), std::vector<int>{SndEnemyFire});
    EXPECT_TRUE(draws_queued.empty());
  }
}

TEST_F(SpriteOpsTest, FiresOnMultiplesOfThePeriodAndFlashesFrom12TicksBefore) {
  texture_table[18] = 777;
  const Vec3 from = {300, 200, 2000};
  std::vector<int> fired;
  std::vector<int> flashed;
  for (int age = -40; age <= 40; age++) {
    // Comparing the live count before and after a call detects a firing without knowing which
    // entry it took.
    const size_t before = live_actors().size();
    clear_records();
    fire_at_player(Bullet, 4, age, 30, 10, &from, 1);
    if (live_actors().size() > before)
      fired.push_back(age);
    if (!draws_queued.empty()) {
      EXPECT_EQ(draws_queued[0].picture, 777);
      // The flash sits 16 in front of the firing point at z 2000, drawn at scale 64.
      EXPECT_DOUBLE_EQ(draws_queued[0].z, 1984);
      EXPECT_DOUBLE_EQ(draws_queued[0].scale_x, 64);
      flashed.push_back(age);
    }
  }
  // Only the multiples of the period 30 inside -40..40 fire; -40 does not.
  EXPECT_EQ(fired, (std::vector<int>{-30, 0, 30}));
  // (age + 12) remainder 30 below 16, negative remainders included.
  std::vector<int> expected;
  for (int age = -40; age <= 40; age++)
    if ((age + 12) % 30 < 16)
      expected.push_back(age);
  EXPECT_EQ(flashed, expected);
  // At age -40, (-28) % 30 is -28, below 16, so it flashes.
  EXPECT_EQ(flashed.front(), -40);
  // Age 3 gives 15 % 30 = 15, just inside; age 4 gives 16, just outside; age 18 gives 30 % 30 = 0.
  EXPECT_TRUE(std::find(flashed.begin(), flashed.end(), 3) != flashed.end());
  EXPECT_TRUE(std::find(flashed.begin(), flashed.end(), 4) == flashed.end());
  EXPECT_TRUE(std::find(flashed.begin(), flashed.end(), 18) != flashed.end());
}

TEST_F(SpriteOpsTest, PeriodOneFiresAndFlashesEveryCallAndPeriodZeroDoesNotDivide) {
  const Vec3 from = {300, 200, 2000};
  for (int age = 5; age < 8; age++)
    fire_at_player(Bullet, 4, age, 1, 10, &from, 1);
  // Period 1 makes every age a multiple, so ages 5, 6 and 7 each fire and flash.
  EXPECT_EQ(live_actors().size(), 3u);
  EXPECT_EQ(draws_queued.size(), 3u);
  // With period 0 no bullet comes at age 7, while age 65536 below does fire a fourth.
  fire_at_player(Bullet, 4, 7, 0, 10, &from, 1);
  EXPECT_EQ(live_actors().size(), 3u);
  fire_at_player(Bullet, 4, 65536, 0, 10, &from, 0);
  EXPECT_EQ(live_actors().size(), 4u);
}

TEST_F(SpriteOpsTest, TossedItemsFlyTowardTheFrontOfTheRoad) {
  struct Case {
    int type;
    bool special;
    double speed;
    int look;
  };
  // Extra life and coin fly at the given speed with looks 12 and 13; the special toss gives the
  // coin look 49.
  const Case cases[] = {{ExtraLife, false, 10, 12}, {Coin, false, 8, 13}, {Coin, true, 12, 49}};
  for (const Case& c : cases) {
    SetUp();
    const Vec3 from = {0, 240, 1000};
    if (c.special)
      toss_item_special(c.type, c.speed, &from);
    else
      toss_item(c.type, c.speed, &from);
    const auto live = live_actors();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->type, c.type);
    EXPECT_EQ(live[0]->look, c.look);
    EXPECT_DOUBLE_EQ(live[0]->vel.z, -c.speed);
    // The starting height 240 is kept in aux.y.
    EXPECT_DOUBLE_EQ(live[0]->aux.y, 240);
    EXPECT_EQ(sound_ids(), std::vector<int>{SndToss});
  }
}

TEST_F(SpriteOpsTest, TheBlastFillsOnlyFreeShotEntries) {
  // Entry 2 is busy, so the blast must skip it.
  player_shots[2].kind = ShotStraight;
  player_shots[2].pos = {1, 2, 3};
  spread_blast(100, 300, 500);
  for (int i = 0; i < ShotSlots; i++) {
    if (i == 2) {
      EXPECT_EQ(player_shots[i].kind, ShotStraight);
      EXPECT_DOUBLE_EQ(player_shots[i].pos.x, 1);
      continue;
    }
    EXPECT_EQ(player_shots[i].kind, ShotBlast);
    EXPECT_EQ(player_shots[i].age, 89);
    // The entries are spaced 32 apart and centred on x 100: entry 0 gets 100 - 128 + 16 = -12,
    // entry 7 gets 100 + 96 + 16 = 212.
    EXPECT_DOUBLE_EQ(player_shots[i].pos.x, 100 + (i - 4) * 32 + 16) << i;
    EXPECT_DOUBLE_EQ(player_shots[i].pos.y, 300);
    EXPECT_DOUBLE_EQ(player_shots[i].vel.z, -10);
  }
  EXPECT_DOUBLE_EQ(player_shots[0].pos.x, 100 - 112);
  EXPECT_DOUBLE_EQ(player_shots[7].pos.x, 100 + 112);
}

TEST_F(SpriteOpsTest, WithEveryShotInFlightTheBlastChangesNothing) {
  // With every entry busy the blast has nowhere to go, and ages stay at 0.
  for (int i = 0; i < ShotSlots; i++)
    player_shots[i].kind = ShotHoming;
  spread_blast(100, 300, 500);
  for (int i = 0; i < ShotSlots; i++) {
    EXPECT_EQ(player_shots[i].kind, ShotHoming);
    EXPECT_EQ(player_shots[i].age, 0);
  }
}

TEST_F(SpriteOpsTest, TrailsAddAnAfterImageEveryPeriod) {
  for (int age = -8; age <= 16; age++)
    emit_effect(17, age, 8, 64, v3(age, 2, 3), v3(0, 0, -5));
  ASSERT_EQ(effects_added.size(), 4u);
  EXPECT_DOUBLE_EQ(effects_added[0].pos.x, -8);
  EXPECT_DOUBLE_EQ(effects_added[3].pos.x, 16);
  EXPECT_EQ(effects_added[0].kind, EffectAfterImage);
  EXPECT_EQ(effects_added[0].look, 17);
  EXPECT_DOUBLE_EQ(effects_added[0].size.z, 64);
  EXPECT_DOUBLE_EQ(effects_added[0].vel.z, -5);
}

}  // namespace
