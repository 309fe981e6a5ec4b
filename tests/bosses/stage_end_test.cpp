// Each boss fought alone in a test stage: shot until destroyed, it leaves its
// wreck (or its own stage-end cue) and the next stage starts.
#include "boss_world.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

class StageEndTest : public BossWorld {
 protected:
  // A straight shot placed on the actor, which has one hit point left.
  void shoot(int slot) {
    actors[slot].hp = 1;
    player_shots[0].kind = ShotStraight;
    player_shots[0].age = 0;
    player_shots[0].pos = actors[slot].pos;
    player_shots[0].vel = {0, 0, 0};
  }
  // Whole passes until the stage index changes, or -1 within the limit.
  int passes_until_next_stage(int limit) {
    const int from = stage;
    for (int n = 1; n <= limit; n++) {
      run_all(1);
      if (stage != from)
        return n;
    }
    return -1;
  }
  const Actor* first_of(int type) const {
    for (const Actor& a : actors)
      if (a.type == type)
        return &a;
    return nullptr;
  }
};

// A wreck burns 256 ticks, then its cue waits 120 and fades out over 200.
TEST_F(StageEndTest, MothershipAndFortressLeaveAWreckAndTheNextStageStarts) {
  struct Case {
    int type;
    int look;
    int stage;
  };
  const Case cases[] = {{Mothership, 93, 0}, {Fortress, 98, 2}, {Mothership, 93, 7}};
  for (const Case& c : cases) {
    SetUp();
    stage = c.stage;
    const int boss = place(c.type, c.look, 0, {0, 200, 3000});
    shoot(boss);
    run_all(1);
    EXPECT_NE(actors[boss].type, c.type);
    const Actor* wreck = first_of(Wreck);
    ASSERT_NE(wreck, nullptr) << "type " << c.type;
    EXPECT_EQ(wreck->look, c.look);
    EXPECT_EQ(wreck->size.x, 256);
    EXPECT_EQ(score, 300 + 20000 * (c.type == Fortress ? 2 : 1));
    EXPECT_EQ(passes_until_next_stage(1000), 255 + 320) << "type " << c.type;
    EXPECT_EQ(stage, (c.stage + 1) % 8);
    EXPECT_EQ(stage_tick, 0);
    for (const Actor& a : actors)
      ASSERT_EQ(a.type, 0);
  }
}

TEST_F(StageEndTest, ArmBossLetsItsSegmentsLooseAndEndsTheStage) {
  const int boss = place(ArmBoss, 40, 0, {0, 200, 1000});
  run_all(60);
  ASSERT_EQ(count(ArmSegment), 12);
  shoot(boss);
  run_all(1);
  EXPECT_EQ(actors[boss].type, 0);
  EXPECT_EQ(count(Wreck), 0);
  EXPECT_EQ(score, 30000);
  const Actor* ghost = first_of(GhostDrifter);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->look, 106);
  run_all(1);
  EXPECT_EQ(count(ArmSegment), 0);
  EXPECT_EQ(count(LooseSegment), 12);
  for (const Actor& a : actors) {
    if (a.type == LooseSegment) {
      EXPECT_EQ(a.look, 32);
      EXPECT_EQ(a.vel.y, 0);
    }
  }
  EXPECT_EQ(passes_until_next_stage(1000), 500 - 1);
  EXPECT_EQ(stage, 1);
}

TEST_F(StageEndTest, ChainHeadEndsTheStage) {
  const Vec3 pos = {-200, 200, 3000};
  const Vec3 vel = {4, 1, 3};
  const Vec3 aux = {0, 0, 0};
  spawn_actor_ex(ChainSpawner, 0, 0, 0, 10, 40, &pos, &vel, &aux);
  run_all(45);
  const Actor* head = first_of(ChainHead);
  ASSERT_NE(head, nullptr);
  shoot(static_cast<int>(head - actors));
  run_all(1);
  EXPECT_EQ(count(ChainHead), 0);
  EXPECT_EQ(passes_until_next_stage(1000), 320);
  EXPECT_EQ(stage, 1);
}

// A boss that leaves the depth range is freed without a wreck: only the
// timetable's own stage-end cue can end such a stage.
TEST_F(StageEndTest, BossLeavingTheDepthRangeLeavesNoWreck) {
  place(Mothership, 93, 0, {0, 200, 6001});
  run_all(1);
  EXPECT_EQ(count(Mothership), 0);
  EXPECT_EQ(count(Wreck), 0);
  EXPECT_EQ(passes_until_next_stage(700), -1);
}

}  // namespace
