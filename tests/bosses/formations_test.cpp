// The formations: who is launched when, where the members stand relative to
// their leader, the phases by age, how the formations fall apart, and the wreck.
#include <cmath>
#include <vector>

#include "boss_world.h"
#include "platform/clock.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/effects.h"
#include "stage/game_state.h"

namespace {

const double Near = 1e-6;

class FormationTest : public BossWorld {
 protected:
  // Ages (a0) at which running the slot alone made the count of type grow.
  std::vector<int> ages_of_new(int slot, int type, int ticks) {
    std::vector<int> ages;
    for (int i = 0; i < ticks; i++) {
      const int a0 = actors[slot].age;
      const int before = count(type);
      run_slot(slot, 1);
      if (count(type) > before)
        ages.push_back(a0);
    }
    return ages;
  }
  // A free slot keeps the link its last occupant had: every free slot gets
  // one that is not the leader's, which a member launched by it must lose.
  void stale_links(int leader) {
    for (Actor& a : actors)
      if (a.type == 0)
        a.link = leader + 1;
  }
};

struct LaunchCase {
  int level;
  std::vector<int> satellites;
};

TEST_F(FormationTest, MothershipLaunchesSatellitesInItsFirstHalfOfEach512Ticks) {
  const LaunchCase cases[] = {
      {11, {0, 30, 60, 90, 120, 150, 180, 210, 240, 540, 570}},
      {1, {0, 40, 80, 120, 160, 200, 240, 520, 560}},
  };
  for (const LaunchCase& c : cases) {
    SetUp();
    level = c.level;
    const int ship = place(Mothership, 93, 0, {0, 200, 3000});
    stale_links(ship);
    EXPECT_EQ(ages_of_new(ship, Satellite, 600), c.satellites)
        << "level " << c.level;
    for (const Actor& a : actors) {
      if (a.type == Satellite) {
        EXPECT_TRUE(a.look == 94 || a.look == 95) << a.look;
        EXPECT_EQ(a.link, ship);
      }
    }
  }
}

// The satellite's look is one past the mother's when the random number is
// odd (negative odd numbers included), else two past it.
TEST_F(FormationTest, SatelliteLookFollowsTheLowBitOfTheRandomNumber) {
  std::vector<int> expected;
  int negative_odd = 0;
  for (int i = 0; i < 7; i++) {
    const int r = random_signed();
    negative_odd += r < 0 && (r & 1);
    expected.push_back(93 + ((r & 1) ? 1 : 2));
  }
  ASSERT_GT(negative_odd, 0) << "the sequence should hold a negative odd number";
  reset_random();
  const int ship = place(Mothership, 93, 0, {0, 200, 3000});
  std::vector<int> looks;
  for (int i = 0; i < 241; i++) {
    const int before = next_slot_hint;
    run_slot(ship, 1);
    for (int s = before; s < next_slot_hint; s++) {
      if (actors[s & 63].type == Satellite)
        looks.push_back(actors[s & 63].look);
    }
  }
  EXPECT_EQ(looks, expected);
}

TEST_F(FormationTest, MothershipFiresVolleysAtMultiplesOf32WithBit7Clear) {
  const int ship = place(Mothership, 93, 0, {0, 200, 3000});
  EXPECT_EQ(volleys_with_flash(ship, 1100),
            (std::vector<int>{0, 32, 64, 96, 256, 288, 320, 352, 1024, 1056, 1088}));
  for (const Actor& a : actors) {
    if (a.type == SpinBullet) {
      EXPECT_EQ(a.look, 8);
    }
  }
}

// A satellite launched from a still mothership with orbit factor 100, relative
// to the mothership: one turn in 64 ticks on a radius of 100 x (1 + sin(age / 4)).
TEST_F(FormationTest, SatelliteCirclesItsMothership) {
  struct Place {
    int age;
    double dx;
    double dz;
  };
  const Place places[] = {
      {0, 100.0, 0.0},
      {16, 0.0, 109.8017140},
      {32, -119.5090322, 0.0},
      {48, 0.0, -129.0284677},
  };
  const int ship = place(Mothership, 93, 0, {50, 200, 3000}, {100, 0, 0});
  run_all(1);
  int sat = -1;
  for (int s = 0; s < ActorSlots; s++)
    if (actors[s].type == Satellite)
      sat = s;
  ASSERT_NE(sat, -1);
  int ran = 1;
  for (const Place& p : places) {
    run_all(p.age + 1 - ran);
    ran = p.age + 1;
    EXPECT_NEAR(actors[sat].pos.x - actors[ship].pos.x, p.dx, Near) << "age " << p.age;
    EXPECT_NEAR(actors[sat].pos.z - actors[ship].pos.z, p.dz, Near) << "age " << p.age;
  }
}

TEST_F(FormationTest, SatelliteDiesWithItsMothershipButNotAfter512Ticks) {
  const int ship = place(Mothership, 93, 0, {0, 200, 3000});
  const int young = place(Satellite, 94, 100, {0, 200, 3000}, {100, 0, 0});
  const int old = place(Satellite, 95, 510, {0, 200, 3000}, {100, 0, 0});
  actors[young].link = ship;
  actors[old].link = ship;
  // A link beyond the table is read within it: 64 x 5 past the ship is the ship.
  const int stray = place(Satellite, 94, 100, {0, 200, 3000}, {100, 0, 0});
  actors[stray].link = ship + 64 * 5;
  run_slot(stray, 1);
  EXPECT_EQ(actors[stray].hp, 2);
  EXPECT_NEAR(actors[stray].pos.z, actors[ship].pos.z + 100 * sin256(400) * (sin256(25) + 1), 1e-9);
  run_slot(young, 1);
  run_slot(old, 3);
  actors[ship].type = 0;
  run_slot(young, 1);
  EXPECT_EQ(actors[young].type, Satellite);
  EXPECT_EQ(actors[young].hp, 0);
  run_slot(young, 1);
  EXPECT_EQ(actors[young].type, 0);
  EXPECT_EQ(score, 3000);
  EXPECT_EQ(sounds_played.back(), (SoundCall{SndFlyerDown, -1}));

  // On its own it drifts toward the camera with the world.
  world_speed = 10.0;
  const double before = std::hypot(actors[old].aux.x, actors[old].aux.z);
  run_slot(old, 10);
  EXPECT_EQ(actors[old].type, Satellite);
  EXPECT_EQ(actors[old].hp, 1);
  EXPECT_NEAR(before - std::hypot(actors[old].aux.x, actors[old].aux.z), 100.0, 1.0);
}

TEST_F(FormationTest, FortressPhasesBombsAndTetheredFigures) {
  struct PhaseAt {
    int age;
    int phase;
  };
  const PhaseAt phases[] = {{0, 1},   {127, 1},  {128, 2},  {255, 2},  {256, 3},
                            {511, 3}, {512, 4},  {1023, 4}, {1024, 1}, {1152, 2}};
  const int fort = place(Fortress, 98, 0, {0, 200, 5000}, {3, 1, 0});
  stale_links(fort);
  std::vector<int> phase_after(1200);
  std::vector<int> bombs;
  std::vector<int> figures;
  std::vector<int> pictures(1200);
  for (int a0 = 0; a0 < 1200; a0++) {
    const int b = count(BurstBomb);
    const int t = count(TetheredFigure);
    draws_queued.clear();
    run_slot(fort, 1);
    phase_after[a0] = actors[fort].phase;
    pictures[a0] = draws_queued.back().picture;
    if (count(BurstBomb) > b)
      bombs.push_back(a0);
    if (count(TetheredFigure) > t) {
      figures.push_back(a0);
      // Tied to the fortress as it comes out (it is gone by the end).
      for (const Actor& a : actors) {
        if (a.type == TetheredFigure) {
          EXPECT_EQ(a.link, fort);
        }
      }
    }
  }
  for (const PhaseAt& p : phases)
    EXPECT_EQ(phase_after[p.age], p.phase) << "age " << p.age;
  EXPECT_EQ(bombs, (std::vector<int>{288, 320, 352, 384, 416, 448, 480, 512}));
  EXPECT_EQ(figures, (std::vector<int>{513}));
  // The gate is open while it releases, shut in the middle of the hover.
  EXPECT_EQ(pictures[600], picture_of_slot(99));
  EXPECT_EQ(pictures[800], picture_of_slot(98));
  EXPECT_EQ(pictures[300], picture_of_slot(98));
}

// In phase 2 (ages 129 to 256 of the cycle) the fortress weaves: 6 cos(2 x
// age) sideways and 2 sin(2 x age) down, in 256ths of a turn. Just past 128
// it drifts right and dips: over its first 16 ticks by some 86 and 13.
TEST_F(FormationTest, FortressWeavesRightAndDipsFirst) {
  const int fort = place(Fortress, 98, 129, {0, 200, 3000}, {4, 1, 0});
  actors[fort].phase = 2;
  run_slot(fort, 16);  // ages 129..144
  EXPECT_GT(actors[fort].pos.x, 80.0);
  EXPECT_LT(actors[fort].pos.y, 195.0);
  EXPECT_GT(actors[fort].pos.y, 185.0);
}

// In phase 3 (ages 257 to 512 of the cycle) the fortress sways sideways by
// cos(2 x age) times its x velocity and backs off 6.8359375 a tick; at age
// 288 it throws its first bomb, at (20 cos 15, -20 sin 16, 10) in 256ths of
// a turn: the sideways angle from (age - 1) / 2, the upward one from age / 2.
TEST_F(FormationTest, FortressStrafesAndThrowsBombsAcross) {
  const int fort = place(Fortress, 98, 257, {0, 200, 3000}, {4, 0, 0});
  actors[fort].phase = 3;
  run_slot(fort, 16);  // ages 257..272
  EXPECT_NEAR(actors[fort].pos.x, 57.022887325778406, Near);
  EXPECT_DOUBLE_EQ(actors[fort].pos.z, 3109.375);
  EXPECT_EQ(count(BurstBomb), 0);
  run_slot(fort, 16);  // ages 273..288
  EXPECT_NEAR(actors[fort].pos.x, 79.47096775466896, Near);
  EXPECT_DOUBLE_EQ(actors[fort].pos.z, 3218.75);
  ASSERT_EQ(count(BurstBomb), 1);
  for (const Actor& b : actors) {
    if (b.type != BurstBomb)
      continue;
    EXPECT_EQ(b.look, 9);
    EXPECT_EQ(b.age, 1);
    EXPECT_DOUBLE_EQ(b.pos.x, actors[fort].pos.x);
    EXPECT_DOUBLE_EQ(b.pos.z, 3218.75);
    EXPECT_NEAR(b.vel.x, 18.659855977023568, Near);
    EXPECT_NEAR(b.vel.y, -7.65366864640149, Near);
    EXPECT_DOUBLE_EQ(b.vel.z, 10);
  }
}

// The mothership swings in depth by sin(age / 4) times its z velocity, bobs by
// sin(2 x age) times its y velocity and rocks 30 sin(age) degrees.
TEST_F(FormationTest, MothershipSwaysBobsAndRocks) {
  struct Case {
    int age;
    double z;
    double y;
    double angle;
  };
  const Case cases[] = {
      {40, 2998.785099100631, 198.15224093479097, 24.94408836704613},
      {200, 2995.2922796743414, 200.7653668639199, -29.423558415661514},
  };
  for (const Case& c : cases) {
    SetUp();
    const int ship = place(Mothership, 93, c.age, {0, 200, 3000}, {0, 2, 5});
    draws_queued.clear();
    run_slot(ship, 1);
    EXPECT_DOUBLE_EQ(actors[ship].pos.x, 0) << "age " << c.age;
    EXPECT_NEAR(actors[ship].pos.z, c.z, Near) << "age " << c.age;
    EXPECT_NEAR(actors[ship].pos.y, c.y, Near) << "age " << c.age;
    ASSERT_FALSE(draws_queued.empty());
    EXPECT_EQ(draws_queued.back().picture, picture_of_slot(93));
    EXPECT_NEAR(draws_queued.back().angle, c.angle, Near) << "age " << c.age;
  }
}

TEST_F(FormationTest, FortressWithANegativeAgeApproachesUntilAge0) {
  const int fort = place(Fortress, 98, -300, {0, 200, 5900});
  run_slot(fort, 300);
  EXPECT_EQ(actors[fort].phase, 0);
  EXPECT_DOUBLE_EQ(actors[fort].pos.z, 5900 - 300 * 15.625);
  run_slot(fort, 1);
  EXPECT_EQ(actors[fort].phase, 1);
}

TEST_F(FormationTest, ArmBossGrowsTwelveSegmentsOnlyFromAge0) {
  const int starts[] = {0, -100};
  for (int start : starts) {
    SetUp();
    place(ArmBoss, 40, start, {0, 200, 1000});
    run_all(-start);
    EXPECT_EQ(count(ArmSegment), 0) << "start " << start;
    run_all(48);
    EXPECT_EQ(count(ArmSegment), 12) << "start " << start;
    // The golden arm pod, its lamp dark or lit (slots 34 and 35).
    for (const Actor& a : actors) {
      if (a.type == ArmSegment) {
        EXPECT_TRUE(a.look == 34 || a.look == 35) << a.look;
      }
    }
  }
}

TEST_F(FormationTest, ArmSegmentsThatFindNoSlotAreMissing) {
  for (int i = 0; i < 60; i++)
    place(StillSprite, 20, 0, {0, 200, 3000});
  place(ArmBoss, 40, 0, {0, 200, 1000});
  run_all(48);
  EXPECT_EQ(count(ArmSegment), 3);
  EXPECT_EQ(lost_spawns[ArmSegment], 9);
}

// The boss turns its arms' direction (sin, cos) of age x 0.01227184375 and
// arm 1 bends by (cos, sin) of 64 - age / 4 in 256ths of a turn; segments
// stand 160 apart. At age 128 the direction is (1, 0) and the bend (0.7071,
// 0.7071); at age 160 the direction is (0.9239, -0.3827) and the bend
// (0.8315, 0.5556).
TEST_F(FormationTest, ArmSegmentsStandOnTheArmsOfTheBoss) {
  struct Place {
    int age;
    int arm;
    int place;
    double dx;
    double dz;
  };
  const Place places[] = {
      {128, 0, 0, 0.0, 0.0},
      {128, 0, 3, 480.0, 0.0},
      {128, 0, 5, 800.0, 0.0},
      {128, 1, 1, 273.1370850, 113.1370850},
      {128, 1, 5, 1365.6854249, 565.6854249},
      {160, 0, 3, 443.46225064077623, -183.68786638375798},
      {160, 1, 1, 280.85588818849607, 27.661948478827327},
      {160, 1, 5, 1404.2794409424803, 138.30974239413663},
  };
  // (The turn rate makes age 128 fall 3.3e-7 radians short of a quarter turn.)
  const double near = 1e-3;
  int ran = 0;
  const int boss = place(ArmBoss, 40, 0, {-100, 200, 1000});
  for (const Place& p : places) {
    run_all(p.age + 1 - ran);
    ran = p.age + 1;
    int found = 0;
    for (const Actor& a : actors) {
      if (a.type == ArmSegment && a.vel.x == p.arm && a.vel.z == p.place) {
        EXPECT_NEAR(a.pos.x - actors[boss].pos.x, p.dx, near) << p.age << ": " << p.arm << "/" << p.place;
        EXPECT_NEAR(a.pos.z - actors[boss].pos.z, p.dz, near) << p.age << ": " << p.arm << "/" << p.place;
        EXPECT_EQ(a.link, boss);
        found++;
      }
    }
    EXPECT_EQ(found, 1);
  }
}

// It sways by cos(age - 42) times its x velocity and sin(age / 4) times its
// z velocity, in 256ths of a turn.
TEST_F(FormationTest, ArmBossSwaysInPlace) {
  const int boss = place(ArmBoss, 40, 100, {0, 200, 1000}, {4, 0, 6});
  run_slot(boss, 1);
  EXPECT_NEAR(actors[boss].pos.x, -0.5869218985203, Near);
  EXPECT_NEAR(actors[boss].pos.z, 996.5451508518664, Near);
  EXPECT_DOUBLE_EQ(actors[boss].pos.y, 200);
}

TEST_F(FormationTest, ArmBossRoarsAt512AndEvery1024After) {
  const int boss = place(ArmBoss, 40, -600, {0, 200, 1000});
  std::vector<int> roars;
  for (int i = 0; i < 2200; i++) {
    const int a0 = actors[boss].age;
    sounds_played.clear();
    run_slot(boss, 1);
    for (const SoundCall& s : sounds_played)
      if (s == SoundCall{SndArmBossRoar, -1})
        roars.push_back(a0);
  }
  EXPECT_EQ(roars, (std::vector<int>{-512, 512, 1536}));
}

// Far away it fires a bullet every 128 ticks, every 64 above level 6, with
// no muzzle flash.
TEST_F(FormationTest, ArmBossFiresTwiceAsOftenAboveLevel6) {
  struct Case {
    int level;
    std::vector<int> ages;
  };
  const Case cases[] = {{6, {0, 128}}, {7, {0, 64, 128, 192}}};
  for (const Case& c : cases) {
    SetUp();
    level = c.level;
    const int boss = place(ArmBoss, 40, 0, {0, 200, 3000});
    std::vector<int> ages;
    for (int i = 0; i < 201; i++) {
      const int a0 = actors[boss].age;
      const int before = count(Bullet);
      draws_queued.clear();
      run_slot(boss, 1);
      if (count(Bullet) > before)
        ages.push_back(a0);
      for (const QueuedDraw& d : draws_queued)
        EXPECT_NE(d.picture, picture_of_slot(18)) << "age " << a0;
    }
    EXPECT_EQ(ages, c.ages) << "level " << c.level;
  }
}

// The bullet speed follows the boss's own depth: 0.0025 x z plus 0..7.
TEST_F(FormationTest, ArmBossBulletsAreFasterFromFarther) {
  struct SpeedCase {
    double z;
    double least;
    double most;
  };
  const SpeedCase cases[] = {{1600, 0, 0}, {2000, 5, 12}, {4000, 10, 17}};
  for (const SpeedCase& c : cases) {
    SetUp();
    const int boss = place(ArmBoss, 40, 0, {0, 200, c.z});
    run_slot(boss, 1);
    int bullets = 0;
    for (const Actor& a : actors) {
      if (a.type != Bullet)
        continue;
      bullets++;
      const double speed = std::sqrt(a.vel.x * a.vel.x + a.vel.y * a.vel.y + a.vel.z * a.vel.z);
      EXPECT_GE(speed, c.least - Near) << "z " << c.z;
      EXPECT_LE(speed, c.most + Near) << "z " << c.z;
      EXPECT_EQ(a.look, 6);
    }
    EXPECT_EQ(bullets, c.z > 1600 ? 1 : 0) << "z " << c.z;
  }
}

class ChainTest : public BossWorld {
 protected:
  // A spawner making a head and four segments, 10 ticks apart.
  void build_chain() {
    const Vec3 pos = {-200, 200, 3000};
    const Vec3 vel = {4, 1, 3};
    const Vec3 aux = {0, 0, 0};
    spawn_actor_ex(ChainSpawner, 0, 0, 0, 10, 40, &pos, &vel, &aux);
  }
  std::vector<int> members() const {
    std::vector<int> order;
    int head = -1;
    for (int s = 0; s < ActorSlots; s++)
      if (actors[s].type == ChainHead)
        head = s;
    if (head == -1)
      return order;
    order.push_back(head);
    for (bool more = true; more;) {
      more = false;
      for (int s = 0; s < ActorSlots; s++)
        if (actors[s].type == ChainSegment && actors[s].link == order.back()) {
          order.push_back(s);
          more = true;
          break;
        }
    }
    return order;
  }
};

// Four shots 16 ticks apart at the start of every 128 ticks from age 128, in
// the first half of every 1024; the head shows its jaws open (85) while bit 6
// of its age is clear, shut (84) while set, and its visor (86) in the second
// half of every 1024.
TEST_F(ChainTest, TheHeadFiresInBurstsAndShowsItsJawsAndVisor) {
  const int head = place(ChainHead, 1, 0, {0, 200, 3000});
  EXPECT_EQ(volleys_with_flash(head, 1100),
            (std::vector<int>{128, 144, 160, 176, 256, 272, 288, 304, 384, 400, 416, 432, 1024, 1040,
                              1056, 1072}));
  struct Picture {
    int age;
    int slot;
  };
  const Picture pictures[] = {{0, 85}, {63, 85}, {64, 84}, {127, 84}, {128, 85},
                              {511, 84}, {512, 86}, {600, 86}, {1023, 86}, {1024, 85}};
  for (const Picture& p : pictures) {
    SetUp();
    const int h = place(ChainHead, 1, p.age, {0, 200, 3000});
    draws_queued.clear();
    run_slot(h, 1);
    EXPECT_EQ(draws_queued.back().picture, picture_of_slot(p.slot)) << "age " << p.age;
  }
}

// Every member moves by the same path: at age 40 (q = 10), with velocity
// (4, 1, 3), x += 4 cos q + 30 cos 80, y += sin(q + 128) + sin 160,
// z -= 3 sin q, in 256ths of a turn.
TEST_F(ChainTest, MembersMoveAlongTheSharedPath) {
  for (int type : {ChainHead, ChainSegment}) {
    SetUp();
    const int member = place(type, 1, 40, {0, 200, 3000}, {4, 1, 3});
    run_slot(member, 1);
    EXPECT_NEAR(actors[member].pos.x, -7.600377951392632, Near) << type;
    EXPECT_NEAR(actors[member].pos.y, 200 - 0.9500869603376282, Near) << type;
    EXPECT_NEAR(actors[member].pos.z, 3000 - 0.7289405396211718, Near) << type;
  }
}

TEST_F(ChainTest, SegmentsRetraceTheHeadsPath) {
  build_chain();
  run_all(1);
  std::vector<Vec3> head_path;
  int head = -1;
  for (int i = 0; i < 120; i++) {
    if (head == -1 && !members().empty())
      head = members()[0];
    ASSERT_NE(head, -1);
    head_path.push_back(actors[head].pos);  // position after the head's age i
    run_all(1);
  }
  const std::vector<int> chain = members();
  ASSERT_EQ(chain.size(), 5u);
  for (size_t k = 1; k < chain.size(); k++) {
    const Actor& seg = actors[chain[k]];
    const Vec3& then = head_path[seg.age - 1];
    EXPECT_DOUBLE_EQ(seg.pos.x, then.x) << "segment " << k;
    EXPECT_DOUBLE_EQ(seg.pos.y, then.y) << "segment " << k;
    EXPECT_DOUBLE_EQ(seg.pos.z, then.z) << "segment " << k;
    EXPECT_EQ(seg.age, actors[head].age - 10 * static_cast<int>(k));
  }
}

TEST_F(ChainTest, DestroyingTheHeadBreaksTheChainFromTheFront) {
  build_chain();
  run_all(45);
  const std::vector<int> chain = members();
  ASSERT_EQ(chain.size(), 5u);
  // Worn down to 2000 and 2001 hit points: two ticks and three.
  actors[chain[3]].hp = 2000;
  actors[chain[4]].hp = 2001;
  actors[chain[0]].hp = 0;
  std::vector<int> gone_at(chain.size(), -1);
  for (int t = 0; t < 80; t++) {
    run_all(1);
    for (size_t k = 0; k < chain.size(); k++)
      if (gone_at[k] == -1 && actors[chain[k]].type != (k == 0 ? ChainHead : ChainSegment))
        gone_at[k] = t;
  }
  for (size_t k = 1; k < chain.size(); k++) {
    EXPECT_GT(gone_at[k], gone_at[k - 1]) << "segment " << k;
    EXPECT_LE(gone_at[k] - gone_at[k - 1], 11) << "segment " << k;
  }
  // An orphaned segment loses 1000 hit points a tick.
  EXPECT_EQ(gone_at[3] - gone_at[2], 2);
  EXPECT_EQ(gone_at[4] - gone_at[3], 3);
  // The head pays 20000 and the default, each segment the default.
  EXPECT_EQ(score, 20000 + 1000 + 4 * 1000);
  EXPECT_EQ(count(StageEndCue), 1);
}

TEST_F(FormationTest, WreckBurnsThenSchedulesTheStageEnd) {
  struct WreckCase {
    int stage;
    int flags;
  };
  const WreckCase cases[] = {{0, 0}, {2, 0}, {3, 1}, {7, 1}};
  for (const WreckCase& c : cases) {
    SetUp();
    stage = c.stage;
    const int wreck = place(Wreck, 93, 1, {100, 200, 3000});
    run_slot(wreck, 255);
    EXPECT_EQ(actors[wreck].type, Wreck);
    EXPECT_EQ(count(StageEndCue), 0);
    run_slot(wreck, 1);
    EXPECT_EQ(actors[wreck].type, 0);
    ASSERT_EQ(count(StageEndCue), 1);
    for (const Actor& a : actors) {
      if (a.type == StageEndCue) {
        EXPECT_EQ(a.age, -120);
        EXPECT_EQ(a.lifetime, 200);
      }
      if (a.type == Mover) {
        EXPECT_EQ(a.look, 78);
      }
    }
    EXPECT_EQ(count(Mover), c.flags) << "stage " << c.stage;
  }
  int smoke = 0;
  int blasts = 0;
  for (const Effect& e : effects) {
    smoke += e.kind == EffectAfterImage && e.look == 17;
    blasts += e.kind == EffectBomb && e.look == 93;
  }
  EXPECT_GT(smoke, 0);
  EXPECT_EQ(blasts, 1);
}

}  // namespace
