#include "objects/sprite_destruction.h"

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/effects.h"
#include "stage/game_state.h"

namespace {

const Vec3 Zero = {0.0, 0.0, 0.0};
const int NoSound = -1;
const int NoChannel = -1;  // play on a free channel, or not at all
const int BossSoundChannel = 1;
// The stage ends this long after a boss falls (it waits, then fades).
const int StageEndDelay = 200;
const double ArmBossRemainsLevel = 352.0;
const int ArmBossRemainsLook = 106;

// Extra steps of a few types, run before the row's effect.
typedef void (*DestructionExtra)(Actor* a, const SpriteFrame* f);

struct DestructionRow {
  int score;        // times level
  int sound;        // NoSound for none
  int channel;      // a channel to cut when all are busy, or NoChannel
  int effect;       // effect kind; EffectNone for none
  int effect_look;  // texture slot of the effect, or with from_frame 1 an
  int from_frame;   // offset to the slot the actor shows this tick
  DestructionExtra extra;
};

void drop_coin(Actor* a, const SpriteFrame*) { toss_item(Coin, 8.0, &a->pos); }

// The boss leaves its picture behind, at its own size.
void leave_wreck(Actor* a, const SpriteFrame* f) {
  const int n = spawn_actor(Wreck, f->frame_look, 1, &a->pos, &Zero, &a->aux);
  if (n >= 0)
    actors[n].size = a->size;
}

void scatter_segment(Actor* a, const SpriteFrame*) {
  vec_scale(&a->vel, -3.0);
  a->vel.x *= 0.25;
}

void burst_and_scatter(Actor* a, const SpriteFrame* f) {
  add_effect(EffectBurst, 68, &a->pos, &a->vel, &a->size);
  scatter_segment(a, f);
}

void end_stage_after_arm_boss(Actor* a, const SpriteFrame*) {
  spawn_actor_ex(StageEndCue, 0, -300, 0, 0, StageEndDelay, &a->pos, &Zero, &a->aux);
  a->pos.y = ArmBossRemainsLevel;
  const Vec3 drift = {20.0, 0.0, 0.0};
  spawn_actor(GhostDrifter, ArmBossRemainsLook, 0, &a->pos, &drift, &a->aux);
}

void end_stage_after_chain(Actor* a, const SpriteFrame*) {
  spawn_actor_ex(StageEndCue, 0, -120, 0, 0, StageEndDelay, &a->pos, &Zero, &a->aux);
}

const DestructionRow Default = {1000, SndSmallBurst, NoChannel, EffectBurst, 68, 0, nullptr};

// clang-format off
const DestructionRow destruction_table[LastObjectType + 1] = {
//  score  sound             channel           effect       look from_frame  extra
  Default,                                                                           //  0
  Default, Default, Default, Default, Default,                                       //  1..5 (figures)
  {1000,  SndSmallBurst,    NoChannel,        EffectBurst, 60, 0, nullptr},          //  6 Obstacle
  {5000,  SndBigExplosion,  NoChannel,        EffectBurst, 64, 0, nullptr},          //  7 ShieldObstacle
  {1000,  SndSmallBurst,    NoChannel,        EffectBurst, 60, 0, nullptr},          //  8 BigObstacle
  {5000,  SndBigExplosion,  NoChannel,        EffectBurst, 64, 0, nullptr},          //  9 ArmouredObstacle
  Default, Default, Default, Default,                                                // 10..13 projectiles
  {0,     SndCarrierDown,   BossSoundChannel, EffectShell, 1,  1, nullptr},          // 14 ItemCarrier
  {1000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 15 Swooper
  {1000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 16 FlappingSwooper
  {1000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 17 WaveFlyer
  {3000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 18 Gunship
  {1000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 19 Diver
  {2000,  SndFlyerDown,     NoChannel,        EffectBomb,  0,  1, nullptr},          // 20 StillSprite
  {5000,  SndBigExplosion,  NoChannel,        EffectBurst, 64, 0, nullptr},          // 21 Drifter
  {5000,  SndFlyerDown,     NoChannel,        EffectBomb,  0,  1, nullptr},          // 22 Hoverer
  {20000, NoSound,          NoChannel,        EffectBurst, 68, 0, drop_coin},        // 23 ArmouredCarrier
  {20000, NoSound,          NoChannel,        EffectNone,  0,  0, leave_wreck},      // 24 Mothership
  {3000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 25 Satellite
  {1000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 26 Bobber
  {5000,  SndFlyerDown,     NoChannel,        EffectBomb,  0,  1, nullptr},          // 27 Sweeper
  {5000,  SndBigExplosion,  NoChannel,        EffectBurst, 64, 0, nullptr},          // 28 Weaver
  Default,                                                                           // 29 (figure)
  {40000, NoSound,          NoChannel,        EffectNone,  0,  0, leave_wreck},      // 30 Fortress
  {3000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 31 Hopper
  {3000,  SndFlyerDown,     NoChannel,        EffectShell, 0,  1, nullptr},          // 32 Lunger
  Default,                                                                           // 33 GhostDrifter
  {3000,  SndSegmentDown,   NoChannel,        EffectFragment, 71, 0, scatter_segment},    // 34 LooseSegment
  {3000,  SndSegmentDown,   NoChannel,        EffectFragment, 71, 0, burst_and_scatter},  // 35 Floater
  Default, Default,                                                                  // 36, 37
  {30000, SndArmBossDown,   BossSoundChannel, EffectNone,  0,  0, end_stage_after_arm_boss},  // 38 ArmBoss
  Default, Default, Default,                                                         // 39..41
  {21000, SndSmallBurst,    NoChannel,        EffectBurst, 68, 0, end_stage_after_chain},     // 42 ChainHead
  Default, Default, Default, Default, Default, Default,                              // 43..48
  Default, Default, Default, Default, Default, Default, Default, Default, Default, Default,  // 49..58
};
// clang-format on

}  // namespace

void destroy_sprite(Actor* a, const SpriteFrame* f) {
  const int t = f->next_type;
  const DestructionRow* row = t >= 1 && t <= LastObjectType ? &destruction_table[t] : &Default;
  score += row->score * level;
  if (row->sound != NoSound) {
    if (row->channel == NoChannel)
      play_sound(row->sound);
    else
      play_sound_or_cut(row->sound, row->channel);
  }
  if (row->extra != nullptr)
    row->extra(a, f);
  if (row->effect != EffectNone) {
    const int look = row->effect_look + (row->from_frame != 0 ? f->frame_look : 0);
    add_effect(row->effect, look, &a->pos, &a->vel, &a->size);
  }
}
