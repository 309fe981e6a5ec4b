// The trail boss: its body drawn along the recorded path, its timetable of
// ages, the player's free shots filled during its attack, its pictures.
#include <map>
#include <vector>

#include "boss_world.h"
#include "objects/trail_boss.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

const double Near = 1e-9;

class TrailBossTest : public BossWorld {
 protected:
  int boss = -1;
  // Head position after each age, as the test saw it.
  std::map<int, Vec3> path;

  void start(int age, Vec3 pos, Vec3 vel, Vec3 aux = {0, 0, 0}, int phase = 0) {
    boss = place(TrailBoss, 108, age, pos, vel, aux);
    actors[boss].phase = phase;
  }
  // Runs the boss alone; afterwards `draws_queued` holds the last tick's quads.
  void fly(int ticks) {
    for (int i = 0; i < ticks; i++) {
      const int a0 = actors[boss].age;
      draws_queued.clear();
      run_slot(boss, 1);
      ASSERT_EQ(actors[boss].type, TrailBoss) << "left the world at age " << a0;
      path[a0] = actors[boss].pos;
    }
  }
  Vec3 head_at(int age) {
    auto it = path.find(age);
    return it == path.end() ? Vec3{0, 0, 0} : it->second;
  }
};

// Each body part i stands where the head was 16 x i ticks earlier, pushed
// back i x B in depth; entries not yet written hold the origin.
TEST_F(TrailBossTest, BodyPartsFollowTheRecordedPath) {
  struct Check {
    int age;
    double spacing;
  };
  const Check checks[] = {{0, 0}, {5, 0}, {40, 0}, {200, 0}, {550, 25}, {700, 32}, {2950, 25}};
  start(0, {0, 240, 3000}, {0, 0, -10}, {0, 0, 1500});
  int next = 0;
  for (const Check& c : checks) {
    fly(c.age + 1 - next);
    next = c.age + 1;
    ASSERT_EQ(draws_queued.size(), 6u) << "five parts and the head";
    for (int i = 1; i <= 5; i++) {
      const Vec3 h = head_at(c.age - 16 * i);
      const QueuedDraw& q = draws_queued[i - 1];
      const bool joint = i % 2 == 1;
      EXPECT_DOUBLE_EQ(q.x, h.x) << "age " << c.age << " part " << i;
      EXPECT_DOUBLE_EQ(q.y, h.y + (joint ? 32 : 0)) << "age " << c.age << " part " << i;
      EXPECT_DOUBLE_EQ(q.z, h.z - i * c.spacing) << "age " << c.age << " part " << i;
      EXPECT_DOUBLE_EQ(q.scale_y, joint ? 64 : 128);
      if (!joint) {
        EXPECT_EQ(q.picture, picture_of_slot(109));
      }
    }
    EXPECT_DOUBLE_EQ(draws_queued[5].x, actors[boss].pos.x);
    EXPECT_DOUBLE_EQ(draws_queued[5].z, actors[boss].pos.z);
  }
}

// A boss spawned with a negative age records its path within the ring too:
// each age goes to the entry of its low seven bits.
TEST_F(TrailBossTest, DelayedBossRecordsItsPathInTheRing) {
  start(-40, {0, 240, 3000}, {3, 0, -4}, {0, 0, 2000});
  fly(50);
  for (int age = -40; age < 10; age++) {
    const Vec3& entry = position_history[age & 127];
    EXPECT_EQ(entry.x, head_at(age).x) << "age " << age;
    EXPECT_EQ(entry.z, head_at(age).z) << "age " << age;
  }
  // At age 9 the first part stands where the head was at age -7.
  EXPECT_DOUBLE_EQ(draws_queued[0].x, head_at(-7).x);
  EXPECT_DOUBLE_EQ(draws_queued[0].z, head_at(-7).z);
}

// The first body part compares itself with the head: a line flying sideways shows the
// joints side on, facing its travel; a line flying in depth shows them end on.
TEST_F(TrailBossTest, JointPicturesFollowTheLinesDirection) {
  struct Line {
    Vec3 pos;
    Vec3 vel;
    int joint;
    int tail;
    double facing;
  };
  const Line lines[] = {
      {{-600, 240, 3000}, {10, 0, 0}, 26, 24, 1.0},
      {{600, 240, 3000}, {-10, 0, 0}, 26, 24, -1.0},
      {{0, 240, 2000}, {0, 0, 10}, 27, 25, -1.0},
  };
  for (const Line& l : lines) {
    SetUp();
    start(500, l.pos, l.vel);  // flies straight from 500 to 600
    fly(90);
    ASSERT_EQ(draws_queued.size(), 6u);
    EXPECT_EQ(draws_queued[0].picture, picture_of_slot(l.joint));
    EXPECT_EQ(draws_queued[2].picture, picture_of_slot(l.joint));
    EXPECT_EQ(draws_queued[4].picture, picture_of_slot(l.tail));
    EXPECT_EQ(draws_queued[0].scale_x, 64 * l.facing);
    EXPECT_EQ(draws_queued[1].scale_x, 128 * l.facing);
  }
}

TEST_F(TrailBossTest, TimetableAtItsAges) {
  struct Row {
    int age;
    int phase_before;
    Vec3 vel_before;
    int phase_after;
    Vec3 vel_after;
    Vec3 aux_after;
  };
  const Row rows[] = {
      {300, 0, {8, 6, -10}, 0, {8, 6, -10}, {-320, 0, 20}},
      {330, 0, {8, 6, -10}, 0, {4, 0, -5}, {320, 0, 20}},
      {380, 0, {8, 6, -10}, 0, {8, 6, -10}, {400, 0, 240}},
      {450, 0, {8, 6, -10}, 0, {8, 6, -10}, {600, 0, 720}},
      {500, 1, {8, 6, -10}, 2, {8, 6, -10}, {600, 0, 720}},
      {2900, 3, {2, 1, 3}, 4, {6, 0, 9}, {-1600, 0, 2400}},
      {3000, 4, {2, 1, 3}, 5, {2, 1, 3}, {600, 0, 720}},
      {3300, 5, {2, 1, 3}, 5, {2, 1, 3}, {1200, 0, 0}},
      {10800, 2, {2, 1, 3}, 2, {4, -8, 10}, {600, 0, 720}},
  };
  for (const Row& r : rows) {
    SetUp();
    start(r.age, {0, 240, 3000}, r.vel_before, {600, 0, 720}, r.phase_before);
    fly(1);
    const Actor& a = actors[boss];
    EXPECT_EQ(a.phase, r.phase_after) << "age " << r.age;
    EXPECT_DOUBLE_EQ(a.vel.x, r.vel_after.x) << "age " << r.age;
    EXPECT_DOUBLE_EQ(a.vel.y, r.vel_after.y) << "age " << r.age;
    EXPECT_DOUBLE_EQ(a.vel.z, r.vel_after.z) << "age " << r.age;
    EXPECT_EQ(a.aux.x, r.aux_after.x) << "age " << r.age;
    EXPECT_EQ(a.aux.z, r.aux_after.z) << "age " << r.age;
    int coins = 0;
    for (const Actor& c : actors) {
      if (c.type == Coin) {
        coins++;
        EXPECT_EQ(c.look, 49);
      }
    }
    EXPECT_EQ(coins, r.age == 3000 ? 1 : 0) << "age " << r.age;
  }
}

// Cruising, closing up and leaving it turns a twelfth of a turn toward its
// aim point every 16 ticks; attacking, every 8 ticks, toward (2 x camera_x,
// 480), while it bobs with a height speed of 3 sin(age - 216) in 256ths of a
// turn. Heading straight at the camera from x 150, an aim point at x 200
// lies on its right.
TEST_F(TrailBossTest, SteersEvery16TicksCruisingAndEvery8Attacking) {
  struct Case {
    int age;
    int phase;
    bool turns;
    double vel_y;
  };
  const Case cases[] = {
      {8, 0, false, 0},
      {16, 0, true, 0},
      {612, 3, false, -0.8708540305394512},
      {616, 3, true, -1.1480502958798577},
      {2904, 4, false, 0},
      {2912, 4, true, 0},
      {3004, 5, false, 0},
      {3008, 5, true, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    camera_x = 100;
    start(c.age, {150, 240, 3000}, {0, 0, -10}, {1000, 0, 3000}, c.phase);
    fly(1);
    const Actor& a = actors[boss];
    EXPECT_NEAR(a.vel.x, c.turns ? 5 : 0, Near) << "age " << c.age;
    EXPECT_NEAR(a.vel.z, c.turns ? -8.660254037919215 : -10, Near) << "age " << c.age;
    EXPECT_NEAR(a.vel.y, c.vel_y, Near) << "age " << c.age;
    EXPECT_NEAR(a.pos.x, 150 + a.vel.x, Near) << "age " << c.age;
    if (c.phase == 3) {
      EXPECT_DOUBLE_EQ(a.aux.x, 200);
      EXPECT_DOUBLE_EQ(a.aux.z, 480);
    }
  }
}

TEST_F(TrailBossTest, SignalsThePlayerAt380And10380) {
  const int starts[] = {370, 10370};
  for (int s : starts) {
    SetUp();
    start(s, {0, 240, 3000}, {0, 0, 0}, {0, 0, 3000}, s > 3000 ? 5 : 0);
    for (int age = s; age < s + 20; age++) {
      player_contact = 0;
      fly(1);
      EXPECT_EQ(player_contact, age == s + 10 ? 7 : 0) << "age " << age;
    }
  }
}

TEST_F(TrailBossTest, FillsThePlayersFreeShotsDuringItsAttack) {
  struct Case {
    int age;
    int phase;
    bool fills;
  };
  const Case cases[] = {{550, 2, false}, {600, 2, true}, {1800, 3, true}, {2900, 3, false}};
  for (const Case& c : cases) {
    SetUp();
    start(c.age, {100, 240, 1000}, {0, 0, 2}, {0, 0, 0}, c.phase);
    player_shots[2].kind = ShotStraight;
    player_shots[2].pos = {-50, 300, 700};
    const Vec3 head = actors[boss].pos;
    fly(1);
    for (int i = 0; i < ShotSlots; i++) {
      const Shot& shot = player_shots[i];
      if (i == 2) {
        EXPECT_EQ(shot.kind, ShotStraight);
        EXPECT_EQ(shot.pos.x, -50);
      } else if (c.fills) {
        EXPECT_EQ(shot.kind, ShotBlast) << "age " << c.age << " entry " << i;
        EXPECT_DOUBLE_EQ(shot.pos.x, head.x + (i - 4) * 32 + 16);
        EXPECT_DOUBLE_EQ(shot.pos.z, head.z);
      } else {
        EXPECT_EQ(shot.kind, ShotFree) << "age " << c.age << " entry " << i;
      }
    }
    if (c.fills) {
      // An entry that comes free is filled again on the next tick.
      player_shots[5].kind = ShotFree;
      fly(1);
      EXPECT_EQ(player_shots[5].kind, ShotBlast);
    }
  }
}

// At 10800 it takes its fixed velocity up and away and is freed beyond the
// far edge, paying nothing and leaving nothing.
TEST_F(TrailBossTest, LeavesBeyondTheFarEdgeAfter10800) {
  start(10790, {0, 240, 5850}, {0, 0, 0}, {0, 0, 5850}, 5);
  fly(11);
  for (int i = 0; i < 20 && actors[boss].type == TrailBoss; i++)
    run_slot(boss, 1);
  EXPECT_EQ(actors[boss].type, 0);
  EXPECT_GT(actors[boss].pos.z, 6000);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(count(Wreck), 0);
  EXPECT_EQ(count(StageEndCue), 0);
}

TEST_F(TrailBossTest, HeadRoarsFrom451To2999AndAfter10430) {
  struct Picture {
    int age;
    int slot;
  };
  const Picture pictures[] = {{450, 108}, {451, 110}, {2999, 110}, {3000, 108},
                              {10430, 108}, {10431, 110}};
  for (const Picture& p : pictures) {
    SetUp();
    start(p.age, {0, 240, 3000}, {0, 0, 0}, {0, 0, 3000}, 1);
    fly(1);
    EXPECT_EQ(draws_queued.back().picture, picture_of_slot(p.slot)) << "age " << p.age;
  }
}

}  // namespace
