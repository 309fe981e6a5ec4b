#include "objects/sprite_destruction.h"

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/effects.h"
#include "stage/game_state.h"

namespace {

const Vec3 Zero = {0.0, 0.0, 0.0};
const int BossSoundChannel = 1;
// The stage ends this long after a boss falls (it waits, then fades).
const int StageEndDelay = 200;
const double ArmBossRemainsLevel = 352.0;
const int ArmBossRemainsLook = 106;

// A step that only a few rows take: what the actor drops, leaves or turns into.
typedef void (*DestructionCall)(Actor* a, const SpriteFrame* f);

enum DestructionOp {
  StepEnd = 0,
  StepPay,          // score += value x level
  StepSound,        // play_sound(value)
  StepSoundOrCut,   // play_sound_or_cut(value, look)
  StepEffect,       // add_effect(value, look)
  StepFrameEffect,  // add_effect(value, the slot the actor shows this tick + look)
  StepCall          // call()
};

struct DestructionStep {
  int op;
  int value;
  int look;
  DestructionCall call;
};

constexpr DestructionStep pay(int per_level) { return {StepPay, per_level, 0, nullptr}; }
constexpr DestructionStep sound(int id) { return {StepSound, id, 0, nullptr}; }
constexpr DestructionStep sound_or_cut(int id, int channel) {
  return {StepSoundOrCut, id, channel, nullptr};
}
constexpr DestructionStep effect(int kind, int look) { return {StepEffect, kind, look, nullptr}; }
constexpr DestructionStep frame_effect(int kind, int offset) {
  return {StepFrameEffect, kind, offset, nullptr};
}
constexpr DestructionStep call(DestructionCall c) { return {StepCall, 0, 0, c}; }

// The most steps a row takes.
const int DestructionSteps = 5;

struct DestructionRow {
  DestructionStep steps[DestructionSteps];  // run left to right until StepEnd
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

void end_stage_after_arm_boss(Actor* a, const SpriteFrame*) {
  spawn_actor_ex(StageEndCue, 0, -300, 0, 0, StageEndDelay, &a->pos, &Zero, &a->aux);
  a->pos.y = ArmBossRemainsLevel;
  const Vec3 drift = {20.0, 0.0, 0.0};
  spawn_actor(GhostDrifter, ArmBossRemainsLook, 0, &a->pos, &drift, &a->aux);
}

void end_stage_after_chain(Actor* a, const SpriteFrame*) {
  spawn_actor_ex(StageEndCue, 0, -120, 0, 0, StageEndDelay, &a->pos, &Zero, &a->aux);
}

const DestructionRow Default = {{pay(1000), sound(SndSmallBurst), effect(EffectBurst, 68)}};
const DestructionRow Smashed = {{pay(1000), effect(EffectBurst, 60), sound(SndSmallBurst)}};
const DestructionRow Blown = {{pay(5000), sound(SndBigExplosion), effect(EffectBurst, 64)}};

// clang-format off
const DestructionRow destruction_table[LastObjectType + 1] = {
  Default,                                                                              //  0
  Default, Default, Default, Default, Default,                                          //  1..5 (figures)
  Smashed,                                                                              //  6 Obstacle
  Blown,                                                                                //  7 ShieldObstacle
  Smashed,                                                                              //  8 BigObstacle
  Blown,                                                                                //  9 ArmouredObstacle
  Default, Default, Default, Default,                                                   // 10..13 projectiles
  {{sound_or_cut(SndCarrierDown, BossSoundChannel), frame_effect(EffectShell, 1)}},     // 14 ItemCarrier
  {{pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},                     // 15 Swooper
  {{pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},                     // 16 FlappingSwooper
  {{pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},                     // 17 WaveFlyer
  {{pay(2000), pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},          // 18 Gunship
  {{pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},                     // 19 Diver
  {{pay(2000), sound(SndFlyerDown), frame_effect(EffectBomb, 0)}},                      // 20 StillSprite
  Blown,                                                                                // 21 Drifter
  {{pay(3000), pay(2000), sound(SndFlyerDown), frame_effect(EffectBomb, 0)}},           // 22 Hoverer
  {{pay(20000), call(drop_coin), effect(EffectBurst, 68)}},                             // 23 ArmouredCarrier
  {{pay(20000), call(leave_wreck)}},                                                    // 24 Mothership
  {{pay(2000), pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},          // 25 Satellite
  {{pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},                     // 26 Bobber
  {{pay(3000), pay(2000), sound(SndFlyerDown), frame_effect(EffectBomb, 0)}},           // 27 Sweeper
  Blown,                                                                                // 28 Weaver
  Default,                                                                              // 29 (figure)
  {{pay(20000), pay(20000), call(leave_wreck)}},                                        // 30 Fortress
  {{pay(2000), pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},          // 31 Hopper
  {{pay(2000), pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}},          // 32 Lunger
  Default,                                                                              // 33 GhostDrifter
  {{pay(3000), sound(SndSegmentDown), call(scatter_segment), effect(EffectFragment, 71)}},  // 34 LooseSegment
  {{effect(EffectBurst, 68), pay(3000), sound(SndSegmentDown), call(scatter_segment),
    effect(EffectFragment, 71)}},                                                       // 35 Floater
  Default, Default,                                                                     // 36, 37
  {{sound_or_cut(SndArmBossDown, BossSoundChannel), pay(30000),
    call(end_stage_after_arm_boss)}},                                                   // 38 ArmBoss
  Default, Default, Default,                                                            // 39..41
  {{pay(20000), call(end_stage_after_chain), pay(1000), sound(SndSmallBurst),
    effect(EffectBurst, 68)}},                                                          // 42 ChainHead
  Default, Default, Default, Default, Default, Default,                                 // 43..48
  Default, Default, Default, Default, Default, Default, Default, Default, Default, Default,  // 49..58
};
// clang-format on

}  // namespace

void destroy_sprite(Actor* a, const SpriteFrame* f) {
  const int t = f->next_type;
  const DestructionRow* row = t >= 1 && t <= LastObjectType ? &destruction_table[t] : &Default;
  for (const DestructionStep& step : row->steps) {
    switch (step.op) {
      case StepPay: score += step.value * level; break;
      case StepSound: play_sound(step.value); break;
      case StepSoundOrCut: play_sound_or_cut(step.value, step.look); break;
      case StepEffect: add_effect(step.value, step.look, &a->pos, &a->vel, &a->size); break;
      case StepFrameEffect:
        add_effect(step.value, f->frame_look + step.look, &a->pos, &a->vel, &a->size);
        break;
      case StepCall: step.call(a, f); break;
      default: return;
    }
  }
}
