// The 64 actor slots: where a spawn goes and when it is refused, the starting
// values of the type table, links and periods kept within range, and the
// dispatcher's frozen passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "objects/actors.h"
#include "objects_fixture.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

using ActorsTest = ObjectsTest;

const Vec3 Zero = {0, 0, 0};

// Fills all 64 slots in order, then shows that both spawn functions return -1 on a full table,
// leave the hint where it was and count each refused spawn under its own type.
TEST_F(ActorsTest, TakesTheSlotAfterTheLastOneAndRefusesWhenFull) {
  const Vec3 p = {1, 2, 3};
  for (int i = 0; i < ActorSlots; i++)
    EXPECT_EQ(spawn_actor(StillSprite, 0, 0, &p, &Zero, &Zero), i);
  // After slot 63 is taken, the hint points one past the end at 64 rather than back at 0; the wrap
  // to slot 0 happens only at the next search.
  EXPECT_EQ(next_slot_hint, 64);
  EXPECT_EQ(spawn_actor(Coin, 0, 0, &p, &Zero, &Zero), -1);
  EXPECT_EQ(spawn_actor_ex(Spawner, 0, 0, 0, 0, 0, &p, &Zero, &Zero), -1);
  EXPECT_EQ(next_slot_hint, 64);
  // Each refused spawn adds one to the counter of its own type, so Coin and Spawner each read 1
  // after one refusal apiece.
  EXPECT_EQ(lost_spawns[Coin], 1);
  EXPECT_EQ(lost_spawns[Spawner], 1);
  // A hint of 64 wraps: slot 5 freed is found from slot 0 on.
  actors[5].type = 0;
  EXPECT_EQ(spawn_actor(Coin, 0, 0, &p, &Zero, &Zero), 5);
  // The hint moves to the slot after the one just taken: 5 + 1 = 6.
  EXPECT_EQ(next_slot_hint, 6);
}

// Freeing a slot only sets its type to 0. A later spawn_actor rewrites type, look, age, phase,
// place, size, traits and lock_timer. Link, param1, interval and lifetime keep what the earlier
// spawn_actor_ex wrote, as the checks below show.
TEST_F(ActorsTest, AReusedSlotKeepsWhatTheSpawnDoesNotSet) {
  const int s = spawn_actor_ex(Spawner, 1, 0, 77, 30, 400, &Zero, &Zero, &Zero);
  actors[s].link = 12;
  actors[s].lock_timer = -9;
  actors[s].type = 0;
  // Pointing the hint at the freed slot makes the next spawn land in that same storage, so the
  // leftover fields can be seen.
  next_slot_hint = s;
  const Vec3 p = {1, 2, 3};
  const Vec3 v = {4, 5, 6};
  const Vec3 x = {7, 8, 9};
  // Bullet is not a controller, so the age argument 11 goes to age and phase is set to 0.
  ASSERT_EQ(spawn_actor(Bullet, 5, 11, &p, &v, &x), s);
  const Actor& a = actors[s];
  EXPECT_EQ(a.link, 12);
  EXPECT_EQ(a.param1, 77);
  EXPECT_EQ(a.interval, 30);
  EXPECT_EQ(a.lifetime, 400);
  EXPECT_EQ(a.lock_timer, 0);
  EXPECT_EQ(a.type, Bullet);
  EXPECT_EQ(a.look, 5);
  EXPECT_EQ(a.age, 11);
  EXPECT_EQ(a.phase, 0);
  EXPECT_DOUBLE_EQ(a.pos.z, 3);
  EXPECT_DOUBLE_EQ(a.vel.y, 5);
  EXPECT_DOUBLE_EQ(a.aux.x, 7);
  // Size, hit shape and reaction come from the type table for Bullet, not from the spawn
  // arguments.
  EXPECT_DOUBLE_EQ(a.size.x, 64);
  EXPECT_EQ(hit_shape_of(&a), 2);
  EXPECT_EQ(reaction_of(&a), ReactProjectile);
  EXPECT_EQ(kind_of(&a), KindSprite);
}

// spawn_actor_ex stores an interval of 0 as 65536. This matches on_period, which treats a period
// of 0 as 65536.
TEST_F(ActorsTest, IntervalZeroBecomes65536) {
  const int s = spawn_actor_ex(Spawner, 1, 0, 0, 0, 10, &Zero, &Zero, &Zero);
  EXPECT_EQ(actors[s].interval, 65536);
}

// One expected spawn: the type with the difficulty and level set before spawning, and the hp,
// kind, hit shape, reaction and size the new actor must start with.
struct StartCase {
  int type;
  double difficulty;
  int level;
  int hp;
  int kind;
  int hit_shape;
  int reaction;
  Vec3 size;
};

// hp depends on type, difficulty and level, e.g. ChainHead starts at 9 at difficulty 0 and 18 at
// difficulty 10, and BigObstacle at 1 on level 9 and 2 on level 10. Types 0, 59 and -4 get the
// default row: a sprite, shape 0, reaction 0, 1 hp and a 128 cube.
TEST_F(ActorsTest, StartingValuesFollowTheTypeTable) {
  const Vec3 Small = {64, 64, 64};
  const Vec3 Med = {128, 128, 128};
  const Vec3 Large = {256, 256, 256};
  const Vec3 Tall = {128, 400, 128};
  const Vec3 Upright = {128, 256, 128};
  const Vec3 Narrow = {64, 128, 128};
  const Vec3 Carrier = {128, 256, 256};
  const StartCase cases[] = {
      {ArmSegment, 0, 1, 1015, KindSprite, 7, 1, {128, 256, 128}},
      {ArmSegment, 5.5, 10, 1032, KindSprite, 7, 1, {128, 256, 128}},
      {ChainHead, 0, 1, 9, KindSprite, 7, 1, {256, 256, 256}},
      {ChainHead, 10, 1, 18, KindSprite, 7, 1, {256, 256, 256}},
      {ChainSegment, 0, 1, 8040, KindSprite, 7, 2, {256, 256, 256}},
      {BigObstacle, 0, 9, 1, KindSprite, 7, 3, {256, 256, 256}},
      {BigObstacle, 0, 10, 2, KindSprite, 7, 3, {256, 256, 256}},
      {Fortress, 2.5, 1, 51, KindSprite, 7, 2, {256, 256, 256}},
      {ArmouredTallFigure, 0, 1, 10, KindModel, 6, 2, {128, 400, 128}},
      {TetheredFigure, 0, 1, 8, KindModel, 1, 2, {128, 128, 128}},
      {ItemCarrier, 0, 1, 1, KindSprite, 7, 3, {128, 256, 256}},
      {Bobber, 0, 1, 1, KindSprite, 8, 1, {64, 128, 128}},
      {ExtraLife, 0, 1, 1, KindSprite, 1, 6, {64, 64, 64}},
      {MusicCue, 0, 1, 1, KindController, 0, 0, {128, 128, 128}},
      {0, 0, 1, 1, KindSprite, 0, 0, {128, 128, 128}},
      {59, 0, 1, 1, KindSprite, 0, 0, {128, 128, 128}},
      {-4, 0, 1, 1, KindSprite, 0, 0, {128, 128, 128}},
      // A runaway difficulty clamps instead of overflowing.
      {ArmouredObstacle, 1e300, 1, 2147483647, KindSprite, 7, 2, {256, 256, 256}},
      // Every type at difficulty 5.5 and level 10, where T(20) = 42, T(15) = 31,
      // U = 13 and the level bonus is 1, so that each term shows.
      {TallFigure, 5.5, 10, 1, KindModel, 6, 3, Tall},
      {ArmouredTallFigure, 5.5, 10, 10, KindModel, 6, 2, Tall},
      {Figure, 5.5, 10, 1, KindModel, 1, 3, Med},
      {ArmouredFigure, 5.5, 10, 8, KindModel, 1, 2, Med},
      {SpinningFigure, 5.5, 10, 8, KindModel, 1, 2, Med},
      {Obstacle, 5.5, 10, 1, KindSprite, 1, 3, Med},
      {ShieldObstacle, 5.5, 10, 1, KindSprite, 1, 4, Med},
      {BigObstacle, 5.5, 10, 2, KindSprite, 7, 3, Large},
      {ArmouredObstacle, 5.5, 10, 43, KindSprite, 7, 2, Large},
      {Bullet, 5.5, 10, 1, KindSprite, 2, 5, Small},
      {SpinBullet, 5.5, 10, 1, KindSprite, 2, 5, Small},
      {TrailBullet, 5.5, 10, 1, KindSprite, 2, 5, Small},
      {BurstBomb, 5.5, 10, 1, KindSprite, 2, 5, Small},
      {ItemCarrier, 5.5, 10, 1, KindSprite, 7, 3, Carrier},
      {Swooper, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {FlappingSwooper, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {WaveFlyer, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {Gunship, 5.5, 10, 1, KindSprite, 1, 4, Med},
      {Diver, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {StillSprite, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {Drifter, 5.5, 10, 2, KindSprite, 7, 3, Large},
      {Hoverer, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {ArmouredCarrier, 5.5, 10, 20, KindSprite, 1, 3, Med},
      {Mothership, 5.5, 10, 43, KindSprite, 7, 2, Large},
      {Satellite, 5.5, 10, 2, KindSprite, 1, 1, Med},
      {Bobber, 5.5, 10, 1, KindSprite, 8, 1, Narrow},
      {Sweeper, 5.5, 10, 1, KindSprite, 7, 1, Upright},
      {Weaver, 5.5, 10, 1, KindSprite, 7, 1, Large},
      {TetheredFigure, 5.5, 10, 8, KindModel, 1, 2, Med},
      {Fortress, 5.5, 10, 63, KindSprite, 7, 2, Large},
      {Hopper, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {Lunger, 5.5, 10, 1, KindSprite, 1, 1, Med},
      {GhostDrifter, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {LooseSegment, 5.5, 10, 2, KindSprite, 7, 1, Upright},
      {Floater, 5.5, 10, 1, KindSprite, 7, 1, Large},
      {PlainSprite36, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {ArmSegment, 5.5, 10, 1032, KindSprite, 7, 1, Upright},
      {ArmBoss, 5.5, 10, 33, KindSprite, 7, 1, Upright},
      {PlainSprite39, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {ChainSpawner, 5.5, 10, 1, KindController, 0, 0, Med},
      {ChainSegment, 5.5, 10, 8062, KindSprite, 7, 2, Large},
      {ChainHead, 5.5, 10, 13, KindSprite, 7, 1, Large},
      {TrailBoss, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {Mover, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {SmallMover, 5.5, 10, 1, KindSprite, 0, 0, Narrow},
      {Wreck, 5.5, 10, 1, KindSprite, 0, 0, Med},
      {ExtraLife, 5.5, 10, 1, KindSprite, 1, 6, Small},
      {Coin, 5.5, 10, 1, KindSprite, 1, 6, Small},
      {Spawner, 5.5, 10, 1, KindController, 0, 0, Med},
      {ScatterSpawner, 5.5, 10, 1, KindController, 0, 0, Med},
      {ScatterSpawnerAlt, 5.5, 10, 1, KindController, 0, 0, Med},
      {AimedSpawner, 5.5, 10, 1, KindController, 0, 0, Med},
      {CeilingCue, 5.5, 10, 1, KindController, 0, 0, Med},
      {SoundCue, 5.5, 10, 1, KindController, 0, 0, Med},
      {StageEndCue, 5.5, 10, 1, KindController, 0, 0, Med},
      {ContactCue, 5.5, 10, 1, KindController, 0, 0, Med},
      {MusicCue, 5.5, 10, 1, KindController, 0, 0, Med},
      {MusicCommandCue, 5.5, 10, 1, KindController, 0, 0, Med},
  };
  for (const StartCase& c : cases) {
    // difficulty and level are globals that the spawn reads, so they must be set before
    // spawn_actor is called.
    difficulty = c.difficulty;
    level = c.level;
    const int s = spawn_actor(c.type, 0, 0, &Zero, &Zero, &Zero);
    const Actor& a = actors[s];
    EXPECT_EQ(a.hp, c.hp) << "type " << c.type << " difficulty " << c.difficulty;
    EXPECT_EQ(kind_of(&a), c.kind) << "type " << c.type;
    EXPECT_EQ(hit_shape_of(&a), c.hit_shape) << "type " << c.type;
    EXPECT_EQ(reaction_of(&a), c.reaction) << "type " << c.type;
    EXPECT_DOUBLE_EQ(a.size.x, c.size.x) << "type " << c.type;
    EXPECT_DOUBLE_EQ(a.size.y, c.size.y) << "type " << c.type;
    EXPECT_DOUBLE_EQ(a.size.z, c.size.z) << "type " << c.type;
    // There are more cases than slots. Freeing each slot after its checks keeps the table from
    // filling; otherwise later spawns would return -1 and actors[-1] would be read.
    actors[s].type = 0;
  }
}

// The age argument goes to age for most types. For Spawner and AimedSpawner it goes to phase and
// their age starts at 0. ChainSpawner, StageEndCue and MusicCommandCue put it in both.
TEST_F(ActorsTest, TheAgeArgumentGoesToAgeOrPhaseByType) {
  struct Case {
    int type;
    int age;
    int phase;
  };
  const Case cases[] = {
      {Spawner, 0, 30}, {AimedSpawner, 0, 30}, {ChainSpawner, 30, 30},
      {StageEndCue, 30, 30}, {MusicCommandCue, 30, 30}, {Bullet, 30, 0}, {TallFigure, 30, 0},
  };
  for (const Case& c : cases) {
    const int s = spawn_actor(c.type, 0, 30, &Zero, &Zero, &Zero);
    EXPECT_EQ(actors[s].age, c.age) << "type " << c.type;
    EXPECT_EQ(actors[s].phase, c.phase) << "type " << c.type;
  }
}

// traits packs kind, hit shape and reaction as separate bytes, and set_reaction must replace the
// reaction byte while the others keep their values.
TEST_F(ActorsTest, SetReactionChangesThatByteAlone) {
  const int s = spawn_actor(Gunship, 0, 0, &Zero, &Zero, &Zero);
  actors[s].traits |= 0x7f000000;  // a byte nobody reads must survive too
  set_reaction(&actors[s], ReactTarget);
  EXPECT_EQ(reaction_of(&actors[s]), ReactTarget);
  EXPECT_EQ(hit_shape_of(&actors[s]), 1);
  EXPECT_EQ(kind_of(&actors[s]), KindSprite);
  EXPECT_EQ(actors[s].traits >> 24, 0x7f);
  // A reaction of -1 reads back as -1, so the reaction byte is read as signed, and writing it
  // leaves the kind byte untouched.
  set_reaction(&actors[s], -1);
  EXPECT_EQ(reaction_of(&actors[s]), -1);
  EXPECT_EQ(kind_of(&actors[s]), KindSprite);
}

// linked_actor masks the link with 63, so any int maps into the table: 64 gives slot 0, while -1
// and 2147483647 give slot 63.
TEST_F(ActorsTest, LinkedActorStaysInsideTheTable) {
  Actor a = {};
  for (int link : {0, 63, 64, -1, 2147483647}) {
    a.link = link;
    EXPECT_EQ(linked_actor(&a), &actors[link & 63]) << link;
  }
}

// on_period is true when age is an exact multiple of the period, negative ages included: -60 and 0
// fire for period 30, -45 does not. A period of 0 counts as 65536. INT_MIN with period -1 still
// returns true, although INT_MIN % -1 is undefined in C++.
TEST_F(ActorsTest, OnPeriodCountsNegativeAgesAndTreatsZeroAs65536) {
  EXPECT_TRUE(on_period(-60, 30));
  EXPECT_TRUE(on_period(0, 30));
  EXPECT_FALSE(on_period(-45, 30));
  EXPECT_TRUE(on_period(65536, 0));
  EXPECT_FALSE(on_period(30, 0));
  EXPECT_TRUE(on_period(-2147483647 - 1, -1));
}

// The dispatcher, watched through a controller (which freezes) and a still
// sprite (which does not).
TEST_F(ActorsTest, AFrozenPassSkipsUpkeepAndControllersYetCountsDownLocks) {
  const Vec3 ahead = {0, 300, 1000};
  const int sprite = spawn_actor(StillSprite, 40, 0, &ahead, &Zero, &Zero);
  const int cue = spawn_actor_ex(CeilingCue, 0, 0, 0, 0, 600, &ahead, &Zero, &Zero);
  const int figure = spawn_actor(Figure, 0x10003, 0, &ahead, &Zero, &Zero);
  // Tick 5 advances, so all three actors age to 1. Repeating tick 5 makes a frozen pass: the
  // sprite and figure still age but the cue does not. Lock timers count down on every pass,
  // reaching -2. Tick 6 advances the cue again.
  EXPECT_EQ(update_actors(5), 64);
  EXPECT_EQ(actors[sprite].age, 1);
  EXPECT_EQ(actors[cue].age, 1);
  EXPECT_EQ(actors[figure].age, 1);
  EXPECT_EQ(actors[sprite].lock_timer, -1);
  update_actors(5);
  EXPECT_EQ(actors[sprite].age, 2);
  EXPECT_EQ(actors[figure].age, 2);
  EXPECT_EQ(actors[cue].age, 1);
  EXPECT_EQ(actors[sprite].lock_timer, -2);
  EXPECT_EQ(actors[cue].lock_timer, -2);
  update_actors(6);
  EXPECT_EQ(actors[cue].age, 2);
}

// The upkeep runs only in passes that advance. Over a frozen pass (the first,
// at tick 0), an advancing one and a frozen one again: armour that a blast
// shot flies through loses one point and pays 300 once, it touches the player
// once, and a target in the sights is locked once.
TEST_F(ActorsTest, AFrozenPassNeitherHitsNorTouchesNorLocks) {
  world_speed = 0;  // the stage stands still while passes are frozen
  const Vec3 by_the_player = {0, 400, 300};
  const Vec3 in_sights = {0, 480, 720};
  const int armour = spawn_actor(ArmouredObstacle, 75, 0, &by_the_player, &Zero, &Zero);
  const int target = spawn_actor(StillSprite, 40, 0, &in_sights, &Zero, &Zero);
  // Makes the still sprite something the sights can lock onto.
  set_reaction(&actors[target], ReactTarget);
  actors[target].traits |= 1;  // a sphere
  player_shots[0].kind = ShotBlast;
  player_shots[0].pos = by_the_player;
  struct Pass {
    int tick;
    int hp;
    int score;
    int contact;
    int locked;
  };
  // The tick-0 pass is frozen, so the armour keeps 21 hp. Tick 1 advances: 20 hp, 300 points, one
  // contact and one lock. Repeating tick 1 is frozen, so nothing is added.
  const Pass passes[] = {{0, 21, 0, 0, 0}, {1, 20, 300, 1, 1}, {1, 20, 300, 0, 1}};
  for (const Pass& p : passes) {
    // Only contact is reset before each pass, so it counts that pass alone. Score and lock_count
    // are never reset, so they show running totals.
    player_contact = 0;
    update_actors(p.tick);
    EXPECT_EQ(actors[armour].hp, p.hp) << "tick " << p.tick;
    EXPECT_EQ(score, p.score) << "tick " << p.tick;
    EXPECT_EQ(player_contact, p.contact) << "tick " << p.tick;
    EXPECT_EQ(lock_count, p.locked) << "tick " << p.tick;
  }
  // The shot's kind is unchanged after hitting the armour, so a blast is not used up by the hit.
  EXPECT_EQ(player_shots[0].kind, ShotBlast);
}

// The five types cover the sprite, model and controller paths. In each of them an age of
// 2147483647 must step to -2147483648, and exactly five slots must show it.
TEST_F(ActorsTest, EveryKindWrapsAnAgeAtTheIntLimit) {
  const Vec3 ahead = {0, 300, 1000};
  for (int slot = 0; slot < 5; slot++) {
    const int types[] = {StillSprite, Figure, TetheredFigure, CeilingCue, Spawner};
    // The fixture leaves the table empty, so the i-th spawn lands in slot i; the age write on the
    // next line relies on this.
    spawn_actor_ex(types[slot], 0, 0, 0, 0, 600, &ahead, &Zero, &Zero);
    actors[slot].age = 2147483647;
  }
  update_actors(1);
  int wrapped = 0;
  for (const Actor& a : actors)
    wrapped += a.age == -2147483647 - 1;
  EXPECT_EQ(wrapped, 5);
}

// A tick of 0 on the very first pass is frozen even though there was no pass before it, so the
// cue's age stays 0.
TEST_F(ActorsTest, TheFirstPassWithTickZeroIsFrozen) {
  const int cue = spawn_actor_ex(CeilingCue, 0, 0, 0, 0, 600, &Zero, &Zero, &Zero);
  update_actors(0);
  EXPECT_EQ(actors[cue].age, 0);
}

// A replay's start may leave any counter of a free slot at ±2^30 and any
// place or size at ±1e9 (the check's contract): each passes alone, and one
// step beyond is refused with the slot named.
TEST_F(ActorsTest, TheFreeSlotCheckTakesValuesAtItsLimitsAndNoFurther) {
  // Int counters are held to ±2^30 and Vec3 parts to ±1e9. Pointers to members let one lambda set
  // any of these fields.
  const struct {
    const char* name;
    int Actor::*field;
  } counters[] = {{"age", &Actor::age}, {"phase", &Actor::phase}, {"hp", &Actor::hp},
                  {"lock_timer", &Actor::lock_timer}, {"traits", &Actor::traits}};
  const struct {
    const char* name;
    Vec3 Actor::*field;
    double Vec3::*part;
  } places[] = {{"pos.x", &Actor::pos, &Vec3::x}, {"pos.y", &Actor::pos, &Vec3::y},
                {"pos.z", &Actor::pos, &Vec3::z}, {"vel.x", &Actor::vel, &Vec3::x},
                {"aux.y", &Actor::aux, &Vec3::y}, {"size.z", &Actor::size, &Vec3::z}};
  // check_free_slots writes its reason here; the size is passed with it, which bounds the message.
  char why[160];
  // Sets slot 7's value at the limit, checks, one step beyond, checks again.
  const auto limit_then_beyond = [&](const std::string& name, const std::function<void(bool)>& set,
                                     const char* refusal) {
    SCOPED_TRACE(name);
    // Clearing the whole table leaves slot 7 as the only nonzero slot, so a refusal can name only
    // slot 7.
    memset(actors, 0, sizeof actors);
    set(false);
    // A result of 1 means the table passed; the reason is printed only if that fails.
    EXPECT_EQ(check_free_slots(why, sizeof why), 1) << why;
    set(true);
    EXPECT_EQ(check_free_slots(why, sizeof why), 0);
    // rfind at position 0 is a prefix test: the message must begin with "actor slot 7 " followed
    // by the refusal phrase.
    EXPECT_EQ(std::string(why).rfind(std::string("actor slot 7 ") + refusal, 0), 0u) << why;
  };
  // Each field is tried on both sides of zero: counters at 2^30, then 2^30 + 1; places at 1e9,
  // then 1.000001e9.
  for (int sign : {1, -1}) {
    const std::string side = sign > 0 ? " +" : " -";
    for (const auto& c : counters)
      limit_then_beyond(c.name + side, [&](bool beyond) { actors[7].*c.field = sign * ((1 << 30) + beyond); },
                        "keeps the count");
    for (const auto& p : places)
      limit_then_beyond(p.name + side,
                        [&](bool beyond) { actors[7].*p.field.*p.part = sign * (beyond ? 1.000001e9 : 1e9); },
                        "keeps a place");
  }
}

}  // namespace
