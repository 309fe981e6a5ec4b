// The sprite frame every sprite object runs through: ageing and drawing,
// leaving the depth range or the view, destruction and its reward, and what
// bosses and segments leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/actors.h"
#include "objects/sprite_destruction.h"
#include "objects/sprite_object.h"
#include "platform/sound_ids.h"
#include "objects_fixture.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

using SpriteFrameTest = ObjectsTest;

// Copies the actor's age, type, look, phase, hp and size into a frame; the remaining fields start
// at 0.0, a white tint and 1. Tests then overwrite next_type or frame_look to steer
// destroy_sprite.
SpriteFrame frame_for(int slot) {
  const Actor& a = actors[slot];
  SpriteFrame f = {slot, a.age, a.type, a.look, a.phase, a.hp, 0.0, {1, 1, 1, 1}, a.size.x, a.size.y, 1};
  return f;
}

// A point straight ahead of the camera, well inside the view.
const Vec3 Ahead = {0, 300, 1000};

TEST_F(SpriteFrameTest, AgesDrawsAtTheLookAndKeepsAStillSprite) {
  // Texture index i holds 1000 + i, so the queued picture 1040 shows that look 40 was used as the
  // index.
  for (int i = 0; i < TextureSlots; i++)
    texture_table[i] = 1000 + i;
  const int s = place(StillSprite, 40, 7, Ahead);
  run_sprite_object(s);
  EXPECT_EQ(actors[s].age, 8);
  EXPECT_EQ(actors[s].type, StillSprite);
  ASSERT_EQ(draws_queued.size(), 1u);
  const QueuedDraw& d = draws_queued[0];
  EXPECT_EQ(d.picture, 1040);
  EXPECT_EQ(d.kind, 0);
  EXPECT_DOUBLE_EQ(d.x, 0);
  EXPECT_DOUBLE_EQ(d.y, 300);
  EXPECT_DOUBLE_EQ(d.z, 1000);
  EXPECT_DOUBLE_EQ(d.scale_x, 128);
  EXPECT_DOUBLE_EQ(d.scale_y, 128);
  ASSERT_EQ(shadows_drawn.size(), 1u);
  EXPECT_DOUBLE_EQ(shadows_drawn[0].y, 472);
  EXPECT_DOUBLE_EQ(shadows_drawn[0].z, 1000);
}

TEST_F(SpriteFrameTest, LeavesTheDepthRangeBeyond6000OrBehindTheCameraAndIsStillDrawn) {
  struct Case {
    double z;
    bool freed;
  };
  // Depths 6000 and 0 stay, and anything past either is freed with its lock timer cleared. The
  // sprite is drawn this tick in every case, and nothing is paid.
  const Case cases[] = {{6000, false}, {6000.5, true}, {0, false}, {-0.5, true}};
  for (const Case& c : cases) {
    clear_records();
    const int s = place(StillSprite, 40, 0, v3(0, 300, c.z));
    actors[s].lock_timer = 50;
    run_sprite_object(s);
    EXPECT_EQ(actors[s].type == 0, c.freed) << "z " << c.z;
    EXPECT_EQ(actors[s].lock_timer, c.freed ? 0 : 50) << "z " << c.z;
    EXPECT_EQ(draws_queued.size(), 1u) << "z " << c.z;
    EXPECT_EQ(score, 0);
    // Frees the slot so the next case starts alone.
    actors[s].type = 0;
  }
}

// A look from the timetable, or a look plus the frame's animation offset,
// outside the texture table: no picture, yet the shadow as for any sprite.
TEST_F(SpriteFrameTest, ALookOutsideTheTextureTableDrawsOnlyTheShadow) {
  struct Case {
    int type;
    int look;
  };
  // A drifter flaps one slot past its look at age 0.
  const Case cases[] = {{StillSprite, -1}, {StillSprite, 256}, {StillSprite, 100000}, {Drifter, 255}};
  for (const Case& c : cases) {
    clear_records();
    const int s = place(c.type, c.look, 0, Ahead);
    run_sprite_object(s);
    // No draw is queued, yet the shadow comes at the sprite's place with its own size, and the
    // sprite keeps its type.
    EXPECT_TRUE(draws_queued.empty()) << c.look;
    ASSERT_EQ(shadows_drawn.size(), 1u) << c.look;
    EXPECT_DOUBLE_EQ(shadows_drawn[0].x, Ahead.x);
    EXPECT_DOUBLE_EQ(shadows_drawn[0].y, 472);
    EXPECT_DOUBLE_EQ(shadows_drawn[0].z, Ahead.z);
    EXPECT_DOUBLE_EQ(shadows_drawn[0].scale_x, actors[s].size.x);
    EXPECT_EQ(actors[s].type, c.type);
    actors[s].type = 0;
  }
}

TEST_F(SpriteFrameTest, AgeNearTheIntLimitWraps) {
  const int s = place(StillSprite, 40, 2147483647, Ahead);
  run_sprite_object(s);
  // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  EXPECT_EQ(actors[s].age, -2147483647 - 1);
}

// Destruction by the type the actor has at the end of its tick, at level 3.
struct DestructionCase {
  int type;
  int score;  // per level
  std::vector<SoundCall> sounds;
  int effect_kind;  // 0: none
  int effect_look;
};

TEST_F(SpriteFrameTest, DestructionPaysTheRewardOfItsTypeAndFreesTheSlot) {
  const int L = 3;
  const int look = 40;  // frame looks below are relative to it where the table says so
  // Types 0 and 59 get the same row as Bullet: 1000 per level, the small burst and burst look 68.
  // ItemCarrier pays nothing and plays on channel 1.
  const DestructionCase cases[] = {
      {Obstacle, 1000, {{SndSmallBurst, -1}}, EffectBurst, 60},
      {BigObstacle, 1000, {{SndSmallBurst, -1}}, EffectBurst, 60},
      {ShieldObstacle, 5000, {{SndBigExplosion, -1}}, EffectBurst, 64},
      {Weaver, 5000, {{SndBigExplosion, -1}}, EffectBurst, 64},
      {ItemCarrier, 0, {{SndCarrierDown, 1}}, EffectShell, look + 1},
      {Swooper, 1000, {{SndFlyerDown, -1}}, EffectShell, look},
      {Gunship, 3000, {{SndFlyerDown, -1}}, EffectShell, look},
      {Satellite, 3000, {{SndFlyerDown, -1}}, EffectShell, look},
      {StillSprite, 2000, {{SndFlyerDown, -1}}, EffectBomb, look},
      {Hoverer, 5000, {{SndFlyerDown, -1}}, EffectBomb, look},
      {Bullet, 1000, {{SndSmallBurst, -1}}, EffectBurst, 68},
      {Coin, 1000, {{SndSmallBurst, -1}}, EffectBurst, 68},
      {ChainSegment, 1000, {{SndSmallBurst, -1}}, EffectBurst, 68},
      {0, 1000, {{SndSmallBurst, -1}}, EffectBurst, 68},
      {59, 1000, {{SndSmallBurst, -1}}, EffectBurst, 68},
  };
  level = L;
  for (const DestructionCase& c : cases) {
    SetUp();
    // SetUp puts level back to 1, so it is set again in each case.
    level = L;
    // The table alone, apart from the per-type steps of the frame.
    const int s = place(StillSprite, look, 0, Ahead);
    // A distinct velocity shows that the effect takes the actor's vel.y 2; pos and size are
    // compared with the copy taken before destruction.
    actors[s].vel = v3(1, 2, 3);
    const Actor before = actors[s];
    SpriteFrame f = frame_for(s);
    f.next_type = c.type;
    destroy_sprite(&actors[s], &f);
    EXPECT_EQ(score, c.score * L) << "type " << c.type;
    EXPECT_EQ(sounds_played, c.sounds) << "type " << c.type;
    if (c.effect_kind == 0) {
      EXPECT_TRUE(effects_added.empty()) << "type " << c.type;
    } else {
      ASSERT_EQ(effects_added.size(), 1u) << "type " << c.type;
      EXPECT_EQ(effects_added[0].kind, c.effect_kind) << "type " << c.type;
      EXPECT_EQ(effects_added[0].look, c.effect_look) << "type " << c.type;
      EXPECT_DOUBLE_EQ(effects_added[0].pos.z, before.pos.z);
      EXPECT_DOUBLE_EQ(effects_added[0].vel.y, 2);
      EXPECT_DOUBLE_EQ(effects_added[0].size.x, before.size.x);
    }
  }
}

}  // namespace

namespace {

TEST_F(SpriteFrameTest, ShotDownInTheTickItLeavesTheRangeItPaysTheDefault) {
  level = 2;
  // Leaving the range sets the end-of-tick type to 0. That type pays Bullet's row rather than the
  // still sprite's own 2000 per level: 1000 at level 2 is 2000.
  const int s = place(StillSprite, 40, 0, v3(0, 300, 6500));
  actors[s].hp = 0;
  run_sprite_object(s);
  EXPECT_EQ(actors[s].type, 0);
  EXPECT_EQ(score, 2000);
  EXPECT_EQ(sound_ids(), std::vector<int>{SndSmallBurst});
  ASSERT_EQ(effects_added.size(), 1u);
  EXPECT_EQ(effects_added[0].look, 68);
  EXPECT_EQ(draws_queued.size(), 1u);
}

TEST_F(SpriteFrameTest, ShotDownAsAStillSpriteItPaysAndIsDrawnOnceMore) {
  level = 2;
  // Still in range, the sprite pays its own row, 2000 per level, with a bomb effect of its look;
  // the phase stays 6 and the draw still happens.
  const int s = place(StillSprite, 40, 0, v3(0, 300, 1000));
  actors[s].hp = 0;
  actors[s].phase = 6;
  run_sprite_object(s);
  EXPECT_EQ(actors[s].type, 0);
  EXPECT_EQ(actors[s].phase, 6);
  EXPECT_EQ(score, 4000);
  EXPECT_EQ(draws_queued.size(), 1u);
  ASSERT_EQ(effects_added.size(), 1u);
  EXPECT_EQ(effects_added[0].kind, EffectBomb);
  EXPECT_EQ(effects_added[0].look, 40);
}

struct SpecialCase {
  const char* what;
  int type;
  int score;  // per level
  std::vector<SoundCall> sounds;
  std::vector<int> effects;  // kinds, in order
  std::vector<int> spawned;  // types, in order
};

TEST_F(SpriteFrameTest, BossesAndSegmentsLeaveWhatTheirRowsSay) {
  const SpecialCase cases[] = {
      {"carrier drops a coin", ArmouredCarrier, 20000, {{SndToss, -1}}, {EffectBurst}, {Coin}},
      {"mothership wreck", Mothership, 20000, {}, {}, {Wreck}},
      {"fortress wreck", Fortress, 40000, {}, {}, {Wreck}},
      {"segment", LooseSegment, 3000, {{SndSegmentDown, -1}}, {EffectFragment}, {}},
      {"floater", Floater, 3000, {{SndSegmentDown, -1}}, {EffectBurst, EffectFragment}, {}},
      {"arm boss", ArmBoss, 30000, {{SndArmBossDown, 1}}, {}, {StageEndCue, GhostDrifter}},
      {"chain head", ChainHead, 21000, {{SndSmallBurst, -1}}, {EffectBurst}, {StageEndCue}},
  };
  for (const SpecialCase& c : cases) {
    SetUp();
    level = 2;
    // Actor look 90 and frame look 91 differ, so a check can tell which one a spawn takes.
    const int s = place(StillSprite, 90, 0, v3(10, 300, 1000));
    actors[s].vel = v3(4, 8, 12);
    actors[s].size = v3(256, 200, 256);
    SpriteFrame f = frame_for(s);
    f.next_type = c.type;
    f.frame_look = 91;
    destroy_sprite(&actors[s], &f);
    EXPECT_EQ(score, c.score * 2) << c.what;
    EXPECT_EQ(sounds_played, c.sounds) << c.what;
    std::vector<int> kinds;
    for (const EffectCall& e : effects_added)
      kinds.push_back(e.kind);
    EXPECT_EQ(kinds, c.effects) << c.what;
    std::vector<int> spawned;
    // Spawns are gathered by slot index. In this otherwise empty table they take the slots just
    // after s in spawn order, as the wreck and arm boss tests show.
    for (int i = 0; i < ActorSlots; i++)
      if (i != s && actors[i].type != 0)
        spawned.push_back(actors[i].type);
    EXPECT_EQ(spawned, c.spawned) << c.what;
  }
}

// What a destruction had done by the time of each sound and effect.
std::string score_and_actors_in_play() {
  int in_play = 0;
  for (const Actor& a : actors)
    in_play += a.type != 0 ? 1 : 0;
  return " (score " + std::to_string(score) + ", " + std::to_string(in_play) + " in play)";
}

// The steps of a row run left to right: the score, the sound, the effects
// and what the row spawns, each in its place (level 1, the actor alone).
TEST_F(SpriteFrameTest, DestructionStepsRunInTheOrderOfTheirRow) {
  struct Case {
    int type;
    std::vector<std::string> calls;
    int score;
  };
  // In the Floater row the burst shows score 0 and the fragment 3000, so the score is added
  // between them. For ArmouredCarrier and ChainHead, 2 in play means the coin or the cue was
  // already spawned at the first call.
  const Case cases[] = {
      {Obstacle, {"effect 1 60 (score 1000, 1 in play)", "sound 3 (score 1000, 1 in play)"}, 1000},
      {BigObstacle, {"effect 1 60 (score 1000, 1 in play)", "sound 3 (score 1000, 1 in play)"}, 1000},
      {ArmouredObstacle, {"sound 5 (score 5000, 1 in play)", "effect 1 64 (score 5000, 1 in play)"}, 5000},
      {ItemCarrier, {"sound 27 cut 1 (score 0, 1 in play)", "effect 4 92 (score 0, 1 in play)"}, 0},
      // The coin is tossed (its sound, its slot) before the burst.
      {ArmouredCarrier,
       {"sound 14 (score 20000, 2 in play)", "effect 1 68 (score 20000, 2 in play)"},
       20000},
      {LooseSegment, {"sound 29 (score 3000, 1 in play)", "effect 6 71 (score 3000, 1 in play)"}, 3000},
      {Floater,
       {"effect 1 68 (score 0, 1 in play)", "sound 29 (score 3000, 1 in play)",
        "effect 6 71 (score 3000, 1 in play)"},
       3000},
      // The sound first; the score and the stage end after it.
      {ArmBoss, {"sound 25 cut 1 (score 0, 1 in play)"}, 30000},
      // The stage-end cue is spawned before the default's sound and burst.
      {ChainHead, {"sound 3 (score 21000, 2 in play)", "effect 1 68 (score 21000, 2 in play)"}, 21000},
      {Bullet, {"sound 3 (score 1000, 1 in play)", "effect 1 68 (score 1000, 1 in play)"}, 1000},
  };
  for (const Case& c : cases) {
    SetUp();
    call_note = score_and_actors_in_play;
    const int s = place(StillSprite, 90, 0, v3(10, 300, 1000));
    SpriteFrame f = frame_for(s);
    f.next_type = c.type;
    f.frame_look = 91;
    destroy_sprite(&actors[s], &f);
    EXPECT_EQ(calls_in_order, c.calls) << "type " << c.type;
    EXPECT_EQ(score, c.score) << "type " << c.type;
  }
}

TEST_F(SpriteFrameTest, TheWreckKeepsTheBossPictureAndSize) {
  const int s = place(StillSprite, 90, 0, v3(10, 300, 1000));
  actors[s].size = v3(300, 200, 100);
  SpriteFrame f = frame_for(s);
  f.next_type = Mothership;
  f.frame_look = 91;
  destroy_sprite(&actors[s], &f);
  // The wreck takes the next slot, the frame's look 91 rather than the actor's 90, the boss's size
  // and depth, and starts at age 1.
  const Actor& w = actors[s + 1];
  EXPECT_EQ(w.type, Wreck);
  EXPECT_EQ(w.look, 91);
  EXPECT_EQ(w.age, 1);
  EXPECT_DOUBLE_EQ(w.size.x, 300);
  EXPECT_DOUBLE_EQ(w.size.y, 200);
  EXPECT_DOUBLE_EQ(w.pos.z, 1000);
}

TEST_F(SpriteFrameTest, WithNoSlotFreeTheBossLeavesNoWreck) {
  // Every slot holds a still sprite of size 128, so a lost wreck shows only as a count in
  // lost_spawns, and no slot's size changes.
  for (int i = 0; i < ActorSlots; i++)
    place(StillSprite, 90, 0, v3(10, 300, 1000));
  SpriteFrame f = frame_for(0);
  f.next_type = Fortress;
  destroy_sprite(&actors[0], &f);
  EXPECT_EQ(lost_spawns[Wreck], 1);
  for (int i = 0; i < ActorSlots; i++)
    EXPECT_DOUBLE_EQ(actors[i].size.x, 128);
}

TEST_F(SpriteFrameTest, SegmentsFlyBackFasterAndFloatersBurstBeforeTheyTurn) {
  for (int type : {LooseSegment, Floater}) {
    SetUp();
    const int s = place(StillSprite, 90, 0, v3(10, 300, 1000));
    actors[s].vel = v3(4, 8, 12);
    SpriteFrame f = frame_for(s);
    f.next_type = type;
    destroy_sprite(&actors[s], &f);
    // The y and z velocities are turned back and tripled, 8 to -24 and 12 to -36, and x becomes
    // -3. The fragment carries the new z velocity, while a floater's earlier burst still carries
    // the old 12.
    EXPECT_DOUBLE_EQ(actors[s].vel.x, -3);
    EXPECT_DOUBLE_EQ(actors[s].vel.y, -24);
    EXPECT_DOUBLE_EQ(actors[s].vel.z, -36);
    const EffectCall& fragment = effects_added.back();
    EXPECT_EQ(fragment.look, 71);
    EXPECT_DOUBLE_EQ(fragment.vel.z, -36);
    if (type == Floater) {
      EXPECT_EQ(effects_added[0].look, 68);
      EXPECT_DOUBLE_EQ(effects_added[0].vel.z, 12);
    }
  }
}

TEST_F(SpriteFrameTest, TheArmBossEndsTheStageAndLeavesItsRemainsDrifting) {
  const int s = place(StillSprite, 90, 0, v3(10, 300, 1000));
  SpriteFrame f = frame_for(s);
  f.next_type = ArmBoss;
  destroy_sprite(&actors[s], &f);
  // The cue comes in the next slot at the boss's height 300; the remains follow 52 higher, moving
  // at 20 along x.
  const Actor& cue = actors[s + 1];
  EXPECT_EQ(cue.type, StageEndCue);
  EXPECT_EQ(cue.age, -300);
  EXPECT_EQ(cue.lifetime, 200);
  EXPECT_EQ(cue.interval, 65536);
  EXPECT_DOUBLE_EQ(cue.pos.y, 300);
  const Actor& remains = actors[s + 2];
  EXPECT_EQ(remains.type, GhostDrifter);
  EXPECT_EQ(remains.look, 106);
  EXPECT_DOUBLE_EQ(remains.pos.y, 352);
  EXPECT_DOUBLE_EQ(remains.vel.x, 20);
}

TEST_F(SpriteFrameTest, SharedStepsSetTheWorkingValues) {
  const int s = place(StillSprite, 40, 0, v3(10, 300, 1000));
  Actor& a = actors[s];
  a.vel = v3(2, 3, 4);
  world_drift = 5;
  // The same ride as a figure's: 10 + 2 - 5 = 7, 300 + 3 = 303 and 1000 + 4 - 32 = 972. With the
  // road stopped nothing moves.
  road_ride(&a);
  EXPECT_DOUBLE_EQ(a.pos.x, 7);
  EXPECT_DOUBLE_EQ(a.pos.y, 303);
  EXPECT_DOUBLE_EQ(a.pos.z, 972);
  world_speed = 0;
  road_ride(&a);
  EXPECT_DOUBLE_EQ(a.pos.z, 972);

  SpriteFrame f = frame_for(s);
  // The cases fit flap adding 1 to the look while bit 3 of the age is clear: ages 0 to 7 and 16 to
  // 23 flap, while 8 to 15 and 24 do not.
  for (int age : {0, 7, 16, 23}) {
    f.a0 = age;
    f.frame_look = 40;
    flap(&f);
    EXPECT_EQ(f.frame_look, 41) << age;
  }
  for (int age : {8, 15, 24}) {
    f.a0 = age;
    f.frame_look = 40;
    flap(&f);
    EXPECT_EQ(f.frame_look, 40) << age;
  }

  // vel.x 2 mirrors the width to -128; with vel.x 0 it stays 128.
  face_travel(&a, &f);
  EXPECT_DOUBLE_EQ(f.width, -128);
  a.vel.x = 0;
  face_travel(&a, &f);
  EXPECT_DOUBLE_EQ(f.width, 128);

  // The tilt is applied only while the lock timer is nonzero.
  a.lock_timer = 1;
  lock_tilt(&a, &f, 10);
  EXPECT_DOUBLE_EQ(f.angle, 10);
  a.lock_timer = 0;
  lock_tilt(&a, &f, 10);
  EXPECT_DOUBLE_EQ(f.angle, 0);
}

TEST_F(SpriteFrameTest, ExpiryByAgeAndByView) {
  struct Case {
    int a0;
    double z;
    int visible;
    bool by_age;
    bool off_view;
  };
  // By age, a sprite expires past a0 1000 or at depth -1 behind the camera. Off view, it expires
  // when not visible, or past a0 500 even when visible. next_type is reset between the calls so
  // each result stands alone.
  const Case cases[] = {
      {1000, 500, 1, false, true},  {1001, 500, 1, true, true},  {500, 500, 1, false, false},
      {501, 500, 1, false, true},   {0, -1, 1, true, false},     {0, 500, 0, false, true},
  };
  for (const Case& c : cases) {
    const int s = place(StillSprite, 40, 0, v3(0, 300, c.z));
    SpriteFrame f = frame_for(s);
    f.a0 = c.a0;
    f.visible = c.visible;
    expire_by_age(&actors[s], &f);
    EXPECT_EQ(f.next_type == 0, c.by_age) << c.a0 << " " << c.z;
    f.next_type = StillSprite;
    expire_off_view(&f);
    EXPECT_EQ(f.next_type == 0, c.off_view) << c.a0 << " " << c.visible;
    actors[s].type = 0;
  }
}

// A mover leaves by view: standing at depth 160 it is gone after its tick,
// half a unit farther it stays.
TEST_F(SpriteFrameTest, ASpriteThatLeavesByViewGoesWhenItIsNoFartherThan160) {
  struct Case {
    double z;
    bool freed;
  };
  const Case cases[] = {{160, true}, {160.5, false}};
  for (const Case& c : cases) {
    const int s = place(Mover, 40, 0, v3(0, 300, c.z));
    run_sprite_object(s);
    EXPECT_EQ(actors[s].type == 0, c.freed) << c.z;
    actors[s].type = 0;
  }
}

TEST_F(SpriteFrameTest, TheViewConeSpans35To145Degrees) {
  struct Case {
    Vec3 pos;
    int visible;
  };
  // (1500, 1000) lies at about 33.7 degrees and (-1500, 1000) at about 146.3, both outside. (1000,
  // 1000) at 45 and (-1400, 1000) at about 144.5 are inside, and z -10 lies behind.
  const Case cases[] = {{{0, 300, 161}, 1}, {{0, 300, -10}, 0}, {{1000, 300, 1000}, 1},
                        {{1500, 300, 1000}, 0}, {{-1400, 300, 1000}, 1}, {{-1500, 300, 1000}, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(in_view_cone(c.pos.x, c.pos.z), c.visible) << c.pos.x << " " << c.pos.z;
}

}  // namespace
