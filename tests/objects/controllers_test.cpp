// The controllers, each run alone: spawners of every kind with their intervals,
// the chain and its links, the ceiling, the one-shot cues and the stage-end
// cue.
#include <gtest/gtest.h>

#include <string>

#include "objects/actors.h"
#include "objects/controllers.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "objects_fixture.h"
#include "stage/game_state.h"

namespace {

using ControllersTest = ObjectsTest;

const Vec3 Zero = {0, 0, 0};
const Vec3 Post = {100, 200, 3000};

int place_controller(int type, int look, int age, int param1, int interval, int lifetime,
                     Vec3 pos = Post, Vec3 vel = Zero, Vec3 aux = Zero) {
  const int s = spawn_actor_ex(type, look, age, param1, interval, lifetime, &pos, &vel, &aux);
  EXPECT_GE(s, 0);
  return s;
}

// Runs one controller alone for a number of advancing ticks.
void run_ticks(int slot, int ticks) {
  for (int i = 0; i < ticks; i++)
    run_controller(slot, 0);
}

// Slots other than the given one that hold a live actor.
std::vector<int> others_alive(int slot) {
  std::vector<int> alive;
  for (int i = 0; i < ActorSlots; i++)
    if (i != slot && actors[i].type != 0)
      alive.push_back(i);
  return alive;
}

TEST_F(ControllersTest, AFrozenPassLeavesTheControllerAsItWas) {
  const int s = place_controller(Spawner, StillSprite, 0, 40, 1, 100);
  run_controller(s, 1);
  EXPECT_EQ(actors[s].age, 0);
  EXPECT_TRUE(others_alive(s).empty());
  EXPECT_TRUE(shadows_drawn.empty());
  run_controller(s, 0);
  EXPECT_EQ(actors[s].age, 1);
  ASSERT_EQ(shadows_drawn.size(), 1u);
  // A dark disc at the controller's own height.
  EXPECT_DOUBLE_EQ(shadows_drawn[0].y, 200);
  EXPECT_DOUBLE_EQ(shadows_drawn[0].scale_x, 100);
}

TEST_F(ControllersTest, ASpawnerSpawnsAtMultiplesOfItsIntervalNegativeAgesIncluded) {
  // Spawned with age -60: the age goes to phase, the spawner's own age runs from 0.
  const int s = place_controller(Spawner, StillSprite, -60, 40, 30, 1000, Post, v3(1, 2, 3), v3(4, 5, 6));
  actors[s].age = -60;
  std::vector<int> spawn_ages;
  for (int age = -60; age <= 31; age++) {
    const size_t before = others_alive(s).size();
    run_controller(s, 0);
    if (others_alive(s).size() > before)
      spawn_ages.push_back(age);
  }
  EXPECT_EQ(spawn_ages, (std::vector<int>{-60, -30, 0, 30}));
  const Actor& child = actors[others_alive(s)[0]];
  EXPECT_EQ(child.type, StillSprite);
  EXPECT_EQ(child.look, 40);
  EXPECT_EQ(child.age, -60);
  EXPECT_DOUBLE_EQ(child.pos.x, 100);
  EXPECT_DOUBLE_EQ(child.pos.z, 3000);
  EXPECT_DOUBLE_EQ(child.vel.z, 3);
  EXPECT_DOUBLE_EQ(child.aux.y, 5);
}

TEST_F(ControllersTest, ASpawnerMadeByASpawnerInAFreshSlotSpawnsOnceAndEnds) {
  // The outer spawner makes spawners (type 49) that make still sprites; the
  // inner one gets interval 0 and lifetime 0 from its never-used slot.
  const int outer = place_controller(Spawner, Spawner, 0, StillSprite, 0, 0);
  run_controller(outer, 0);
  EXPECT_EQ(actors[outer].type, 0);
  const std::vector<int> made = others_alive(outer);
  ASSERT_EQ(made.size(), 1u);
  const int inner = made[0];
  EXPECT_EQ(actors[inner].type, Spawner);
  EXPECT_EQ(actors[inner].interval, 0);
  run_controller(inner, 0);
  EXPECT_EQ(actors[inner].type, 0);
  ASSERT_EQ(others_alive(inner).size(), 1u);
  EXPECT_EQ(actors[others_alive(inner)[0]].type, StillSprite);
}

TEST_F(ControllersTest, AnIntervalOfZeroCountsAs65536) {
  const int s = place_controller(Spawner, StillSprite, 0, 40, 0, 70000);
  actors[s].interval = 0;
  actors[s].age = 1;
  run_ticks(s, 65534);
  EXPECT_TRUE(others_alive(s).empty());
  run_controller(s, 0);  // age 65535
  EXPECT_TRUE(others_alive(s).empty());
  run_controller(s, 0);  // age 65536
  EXPECT_EQ(others_alive(s).size(), 1u);
}

struct ScatterCase {
  Vec3 aux;
  int y_divisor;  // 0: no offset
  int z_divisor;
};

// x times (t + t cubed) / 2, t the random number's remainder by 1000 in thousandths.
double spread(int random, double x) {
  const double t = (random % 1000) * 0.001;
  return x * (t + t * t * t) / 2;
}

// The scatter spawner and the aimed spawner draw the same way: the sideways
// spread first, then the height, then the depth. The aimed one places its
// actor ahead of the player (straight ahead here) instead of at its own x.
TEST_F(ControllersTest, ScatterAndAimedSpawnersDrawSpreadThenHeightThenDepth) {
  const ScatterCase cases[] = {
      {{0, 0, 0}, 1, 1},
      {{0, 10, 20}, 11, 21},
      {{400, 10, 20}, 11, 21},
      {{0, 10.9, 0.5}, 11, 1},
      {{0, -0.5, -1.99}, 0, 0},  // whole part of aux + 1 is 0: no offset
      {{0, -3, 1e300}, -2, 2147483647},
  };
  for (int type : {ScatterSpawner, AimedSpawner}) {
    for (const ScatterCase& c : cases) {
      SetUp();
      const int rx = random_signed();
      const int ry = random_signed();
      const int rz = random_signed();
      const int next = random_signed();
      reset_random();
      const int s = place_controller(type, StillSprite, 0, 40, 10, 100, Post, Zero, c.aux);
      run_controller(s, 0);
      ASSERT_EQ(others_alive(s).size(), 1u);
      const Actor& child = actors[others_alive(s)[0]];
      const double x = (type == AimedSpawner ? 0 : 100) + spread(rx, c.aux.x);
      EXPECT_DOUBLE_EQ(child.pos.x, x) << type << " aux " << c.aux.x;
      const double y = 200 + (c.y_divisor == 0 ? 0 : ry % c.y_divisor);
      const double z = 3000 + (c.z_divisor == 0 ? 0 : rz % c.z_divisor);
      EXPECT_DOUBLE_EQ(child.pos.y, y) << type << " aux " << c.aux.y;
      EXPECT_DOUBLE_EQ(child.pos.z, z) << type << " aux " << c.aux.z;
      EXPECT_EQ(random_signed(), next) << "three numbers drawn for aux " << c.aux.y;
    }
  }
}

TEST_F(ControllersTest, TheSecondScatterTypeScattersToo) {
  const int s = place_controller(ScatterSpawnerAlt, StillSprite, 0, 40, 10, 100, Post, Zero, v3(400, 50, 50));
  run_controller(s, 0);
  ASSERT_EQ(others_alive(s).size(), 1u);
  const Actor& child = actors[others_alive(s)[0]];
  EXPECT_NE(child.pos.x, 100);
  EXPECT_LT(std::abs(child.pos.x - 100), 400);
}

TEST_F(ControllersTest, AnAimedSpawnerLeadsThePlayerUnlessTheRoadMovesAsFastAsTheActor) {
  struct Case {
    double world_speed;
    double vel_z;
    double x;
  };
  // Lead = z / (road speed - actor speed) x player x / 16; plus twice the
  // player's offset from the camera. The controller's own x plays no part.
  const Case cases[] = {{32, -8, 4000.0 / 40 * 100 / 16 + 120}, {32, 32, 120}, {0, 0, 120}};
  for (const Case& c : cases) {
    SetUp();
    world_speed = c.world_speed;
    player_pos.x = 100;
    camera_x = 40;
    const int s = place_controller(AimedSpawner, StillSprite, 0, 40, 10, 100, v3(-999, 200, 4000),
                                   v3(0, 0, c.vel_z), Zero);
    run_controller(s, 0);
    ASSERT_EQ(others_alive(s).size(), 1u);
    const Actor& child = actors[others_alive(s)[0]];
    EXPECT_DOUBLE_EQ(child.pos.x, c.x) << "road " << c.world_speed << " actor " << c.vel_z;
    EXPECT_DOUBLE_EQ(child.pos.z, 4000);
  }
}

TEST_F(ControllersTest, AChainSpawnerMakesAHeadThenSegmentsEachLinkedToThePrevious) {
  const int s = place_controller(ChainSpawner, 0, 0, 0, 10, 25);
  actors[s].link = 63;  // whatever it held before: the head inherits it
  std::vector<int> made;
  for (int age = 0; age <= 25; age++) {
    const int before = actors[s].link;
    run_controller(s, 0);
    if (actors[s].link != before)
      made.push_back(actors[s].link);
  }
  EXPECT_EQ(actors[s].type, 0);
  ASSERT_EQ(made.size(), 3u);  // ages 0, 10, 20
  EXPECT_EQ(actors[made[0]].type, ChainHead);
  EXPECT_EQ(actors[made[0]].link, 63);
  EXPECT_EQ(actors[made[1]].type, ChainSegment);
  EXPECT_EQ(actors[made[1]].link, made[0]);
  EXPECT_EQ(actors[made[2]].type, ChainSegment);
  EXPECT_EQ(actors[made[2]].link, made[1]);
  EXPECT_EQ(actors[made[2]].look, 1);
}

TEST_F(ControllersTest, AFullTableLeavesTheChainLinkAlone) {
  const int s = place_controller(ChainSpawner, 0, 0, 0, 10, 25);
  actors[s].link = 7;
  for (int i = 0; i < ActorSlots; i++)
    if (actors[i].type == 0)
      place(StillSprite, 40, 0, Post);
  run_controller(s, 0);
  EXPECT_EQ(actors[s].link, 7);
}

TEST_F(ControllersTest, TheCeilingComesDownHoldsAndGoesUp) {
  const int s = place_controller(CeilingCue, 0, 0, 0, 0, 600);
  const struct {
    int age;
    double level;
  } expected[] = {{0, 0}, {1, 1}, {120, 120}, {479, 120}, {480, 120}, {481, 119}, {599, 1}, {600, 0}};
  int age = 0;
  for (const auto& e : expected) {
    run_ticks(s, e.age - age);
    age = e.age;
    run_controller(s, 0);
    age++;
    EXPECT_DOUBLE_EQ(ceiling_level, e.level) << "age " << e.age;
  }
  EXPECT_EQ(actors[s].type, 0);
}

TEST_F(ControllersTest, OneShotCuesActOnceAndEnd) {
  struct Case {
    int type;
    int look;
    std::vector<SoundCall> sounds;
    int contact;
    std::vector<int> commands;
    std::vector<std::string> music;
  };
  const Case cases[] = {
      {SoundCue, SndSiren, {{SndSiren, 3}}, 0, {}, {}},
      {SoundCue, SoundIdCount, {}, 0, {}, {}},
      {SoundCue, -1, {}, 0, {}, {}},
      {ContactCue, 3, {}, 3, {}, {}},
      {MusicCommandCue, MusicStop, {}, 0, {MusicStop}, {}},
      {MusicCue, TrackSurfAvenue, {}, 0, {}, {std::string("resources/") + music_names[TrackSurfAvenue]}},
      {MusicCue, MusicTracks, {}, 0, {}, {}},
      {MusicCue, -5, {}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    const int s = place_controller(c.type, c.look, 0, 0, 0, 500);
    run_controller(s, 0);
    EXPECT_EQ(actors[s].type, 0) << c.type << "/" << c.look;
    EXPECT_EQ(sounds_played, c.sounds) << c.type << "/" << c.look;
    EXPECT_EQ(player_contact, c.contact) << c.type << "/" << c.look;
    EXPECT_EQ(music_commands, c.commands) << c.type << "/" << c.look;
    EXPECT_EQ(music_loaded_paths, c.music) << c.type << "/" << c.look;
  }
}

TEST_F(ControllersTest, AControllerEndsInTheTickItsAgeReachesItsLifetime) {
  const int s = place_controller(Spawner, StillSprite, 0, 40, 1000, 3);
  run_ticks(s, 3);
  EXPECT_EQ(actors[s].type, Spawner);
  run_controller(s, 0);
  EXPECT_EQ(actors[s].type, 0);
}

TEST_F(ControllersTest, TheStageEndCueSignalsFadesAndMovesOnFromTheLastStageToTheFirst) {
  stage = 7;
  const int s = place_controller(StageEndCue, 0, -120, 0, 0, 200);
  run_ticks(s, 120);
  EXPECT_EQ(player_contact, 0);
  EXPECT_TRUE(sounds_played.empty());
  run_controller(s, 0);  // age 0
  EXPECT_EQ(player_contact, 7);
  EXPECT_EQ(sounds_played, (std::vector<SoundCall>{{SndStageClear, -1}}));
  run_controller(s, 0);  // age 1
  EXPECT_DOUBLE_EQ(fade_level, 0.01);
  run_ticks(s, 98);  // through age 99
  EXPECT_DOUBLE_EQ(fade_level, 0.99);
  run_ticks(s, 100);  // through age 199
  EXPECT_EQ(stage, 7);
  EXPECT_EQ(actors[s].type, StageEndCue);
  run_controller(s, 0);  // age 200
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(actors[s].type, 0);
}

}  // namespace
