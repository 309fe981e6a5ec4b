#include <gtest/gtest.h>

#include "objects/actors.h"
#include "objects/sprite_destruction.h"
#include "objects/sprite_object.h"
#include "platform/sound_ids.h"
#include "recorder.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

using SpriteFrameTest = ObjectsTest;

SpriteFrame frame_for(int slot) {
  const Actor& a = actors[slot];
  SpriteFrame f = {slot, a.age, a.type, a.look, a.phase, a.hp, 0.0, {1, 1, 1, 1}, a.size.x, a.size.y, 1};
  return f;
}

// A point straight ahead of the camera, well inside the view.
const Vec3 Ahead = {0, 300, 1000};

TEST_F(SpriteFrameTest, AgesDrawsAtTheLookAndKeepsAStillSprite) {
  for (int i = 0; i < TextureSlots; i++)
    texture_table[i] = 1000 + i;
  const int s = place(StillSprite, 40, 7, Ahead);
  run_sprite_object(0, s, 0);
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
  const Case cases[] = {{6000, false}, {6000.5, true}, {0, false}, {-0.5, true}};
  for (const Case& c : cases) {
    clear_records();
    const int s = place(StillSprite, 40, 0, v3(0, 300, c.z));
    actors[s].lock_timer = 50;
    run_sprite_object(0, s, 0);
    EXPECT_EQ(actors[s].type == 0, c.freed) << "z " << c.z;
    EXPECT_EQ(actors[s].lock_timer, c.freed ? 0 : 50) << "z " << c.z;
    EXPECT_EQ(draws_queued.size(), 1u) << "z " << c.z;
    EXPECT_EQ(score, 0);
    actors[s].type = 0;
  }
}

TEST_F(SpriteFrameTest, ALookOutsideTheTextureTableDrawsNothing) {
  for (int look : {-1, 256, 100000}) {
    clear_records();
    const int s = place(StillSprite, look, 0, Ahead);
    run_sprite_object(0, s, 0);
    EXPECT_TRUE(draws_queued.empty()) << look;
    EXPECT_TRUE(shadows_drawn.empty()) << look;
    EXPECT_EQ(actors[s].type, StillSprite);
    actors[s].type = 0;
  }
}

TEST_F(SpriteFrameTest, AgeNearTheIntLimitWraps) {
  const int s = place(StillSprite, 40, 2147483647, Ahead);
  run_sprite_object(0, s, 0);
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
    level = L;
    // The table alone, apart from the per-type steps of the frame.
    const int s = place(StillSprite, look, 0, Ahead);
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
