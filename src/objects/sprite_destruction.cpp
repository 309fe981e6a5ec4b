/*
 * Interprets each DestructionRow as a short program. run_destruction executes its steps in order:
 * paying score, playing sounds, adding effects, raising difficulty, or calling a helper that
 * spawns, moves or reshapes the actor. destroy_sprite and destroy_figure pick the row through the
 * type table by the actor's final type. They fall back to PlainDown or FigureDown when that type
 * is of another kind. Steps read the actor as earlier steps left it, so their order within a row
 * matters.
 */
#include "objects/sprite_destruction.h"

#include "objects/object_types.h"
#include "platform/clock.h"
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
const int SmallBurstLook = 60;
const int LargeBurstLook = 64;
const double FallenWidth = 0.8;
const double GroundLevel = 480.0;

// A step that only a few rows take: what the actor drops, leaves or turns into.
typedef void (*DestructionCall)(Actor* a, int frame_look);

enum DestructionOp {
  // Zero, so the slots a row leaves out, being zero-initialized, end it.
  StepEnd = 0,
  StepPay,          // score += value x level
  StepSound,        // play_sound(value)
  StepSoundOrCut,   // play_sound_or_cut(value, look)
  StepEffect,       // add_effect(value, look)
  StepFrameEffect,  // add_effect(value, the slot the actor shows this tick + look)
  StepHarden,       // difficulty += amount
  StepCall          // call()
};

// Each op reads only its own fields: value for the score, sound id or effect kind; look for the
// channel, look or offset; amount for difficulty; call for StepCall.
struct DestructionStep {
  int op;
  int value;
  int look;
  double amount;
  DestructionCall call;
};

constexpr DestructionStep pay(int per_level) { return {StepPay, per_level, 0, 0.0, nullptr}; }
constexpr DestructionStep sound(int id) { return {StepSound, id, 0, 0.0, nullptr}; }
constexpr DestructionStep sound_or_cut(int id, int channel) {
  return {StepSoundOrCut, id, channel, 0.0, nullptr};
}
constexpr DestructionStep effect(int kind, int look) { return {StepEffect, kind, look, 0.0, nullptr}; }
constexpr DestructionStep frame_effect(int kind, int offset) {
  return {StepFrameEffect, kind, offset, 0.0, nullptr};
}
constexpr DestructionStep harden(double amount) { return {StepHarden, 0, 0, amount, nullptr}; }
constexpr DestructionStep call(DestructionCall c) { return {StepCall, 0, 0, 0.0, c}; }

// The most steps a row takes.
const int DestructionSteps = 7;

}  // namespace

struct DestructionRow {
  DestructionStep steps[DestructionSteps];  // run left to right until StepEnd
};

namespace {

void drop_coin(Actor* a, int) { toss_item(Coin, 8.0, &a->pos); }

// The boss leaves its picture behind, at its own size.
void leave_wreck(Actor* a, int frame_look) {
  const int n = spawn_actor(Wreck, frame_look, 1, &a->pos, &Zero, &a->aux);
  // Only a result of 0 or more is an actor index, so the size is copied just then.
  if (n >= 0)
    actors[n].size = a->size;
}

void scatter_segment(Actor* a, int) {
  // Example: velocity (4, 2, -2) becomes (-12, -6, 6), then x is quartered to -3.
  vec_scale(&a->vel, -3.0);
  a->vel.x *= 0.25;
}

void end_stage_after_arm_boss(Actor* a, int) {
  spawn_actor_ex(StageEndCue, 0, -300, 0, 0, StageEndDelay, &a->pos, &Zero, &a->aux);
  // Moving the boss to its remains height first places the GhostDrifter there.
  a->pos.y = ArmBossRemainsLevel;
  const Vec3 drift = {20.0, 0.0, 0.0};
  spawn_actor(GhostDrifter, ArmBossRemainsLook, 0, &a->pos, &drift, &a->aux);
}

void end_stage_after_chain(Actor* a, int) {
  spawn_actor_ex(StageEndCue, 0, -120, 0, 0, StageEndDelay, &a->pos, &Zero, &a->aux);
}

// A fallen tall figure lies this wide for its height, on the ground.
void fall_flat(Actor* a, int) {
  // Example: a Tall figure, 400 high, becomes 320 wide with pos.y at 80.
  a->size.x = FallenWidth * a->size.y;
  a->pos.y = GroundLevel - a->size.y;
}

// One tall figure in eight bursts large.
void burst_small_or_large(Actor* a, int) {
  const int look = (random_signed() & 7) != 0 ? SmallBurstLook : LargeBurstLook;
  add_effect(EffectBurst, look, &a->pos, &a->vel, &a->size);
}

void run_destruction(const DestructionRow* row, Actor* a, int frame_look) {
  for (const DestructionStep& step : row->steps) {
    switch (step.op) {
      // Scaled by level: pay(1000) at level 3 adds 3000.
      case StepPay: score += step.value * level; break;
      case StepSound: play_sound(step.value); break;
      case StepSoundOrCut: play_sound_or_cut(step.value, step.look); break;
      // Position, velocity and size are read when the step runs: in SegmentDown the fragments take
      // the scattered velocity, while in FloaterDown the burst takes the velocity from before it.
      case StepEffect: add_effect(step.value, step.look, &a->pos, &a->vel, &a->size); break;
      case StepFrameEffect:
        add_effect(step.value, frame_look + step.look, &a->pos, &a->vel, &a->size);
        break;
      case StepHarden: difficulty += step.amount; break;
      case StepCall: step.call(a, frame_look); break;
      // StepEnd lands here; a row of seven steps ends with the loop.
      default: return;
    }
  }
}

}  // namespace

// clang-format off
const DestructionRow PlainDown =               {{pay(1000), sound(SndSmallBurst), effect(EffectBurst, 68)}};
const DestructionRow Smashed =                 {{pay(1000), effect(EffectBurst, 60), sound(SndSmallBurst)}};
const DestructionRow Blown =                   {{pay(5000), sound(SndBigExplosion), effect(EffectBurst, 64)}};
const DestructionRow CarrierDown =             {{sound_or_cut(SndCarrierDown, BossSoundChannel), frame_effect(EffectShell, 1)}};
const DestructionRow FlyerDown =               {{pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}};
// Two pays add up: 3000 per level.
const DestructionRow BigFlyerDown =            {{pay(2000), pay(1000), sound(SndFlyerDown), frame_effect(EffectShell, 0)}};
const DestructionRow HeavyFlyerDown =          {{pay(3000), pay(2000), sound(SndFlyerDown), frame_effect(EffectBomb, 0)}};
const DestructionRow StillSpriteDown =         {{pay(2000), sound(SndFlyerDown), frame_effect(EffectBomb, 0)}};
const DestructionRow ArmouredCarrierDown =     {{pay(20000), call(drop_coin), effect(EffectBurst, 68)}};
const DestructionRow MothershipDown =          {{pay(20000), call(leave_wreck)}};
const DestructionRow FortressDown =            {{pay(20000), pay(20000), call(leave_wreck)}};
const DestructionRow SegmentDown =             {{pay(3000), sound(SndSegmentDown), call(scatter_segment), effect(EffectFragment, 71)}};
const DestructionRow FloaterDown =             {{effect(EffectBurst, 68), pay(3000), sound(SndSegmentDown), call(scatter_segment), effect(EffectFragment, 71)}};
const DestructionRow ArmBossDown =             {{sound_or_cut(SndArmBossDown, BossSoundChannel), pay(30000), call(end_stage_after_arm_boss)}};
const DestructionRow ChainHeadDown =           {{pay(20000), call(end_stage_after_chain), pay(1000), sound(SndSmallBurst), effect(EffectBurst, 68)}};
const DestructionRow FigureDown =              {{pay(2000), sound(SndExplosion), effect(EffectBurst, SmallBurstLook)}};
const DestructionRow ArmouredFigureDown =      {{pay(8000), pay(2000), sound(SndExplosion), effect(EffectBurst, SmallBurstLook)}};
// The raised difficulty feeds starting_hit_points and fire_at_player for actors spawned and shots
// fired afterwards.
const DestructionRow TallFigureFalls =         {{harden(0.01), pay(2000), call(fall_flat), call(burst_small_or_large), sound(SndBigExplosion)}};
const DestructionRow ArmouredTallFigureFalls = {{harden(0.04), harden(0.01), pay(8000), pay(2000), call(fall_flat), effect(EffectBurst, LargeBurstLook), sound_or_cut(SndBigExplosion, BossSoundChannel)}};
// clang-format on

void destroy_sprite(Actor* a, const SpriteFrame* f) {
  // The step's next_type, read before run_sprite_object clears it, so a carrier that became a
  // Mover is destroyed by the Mover row.
  const ObjectTypeRow* row = object_type_row(f->next_type);
  // Sprite rows must name destruction steps and row 0 names PlainDown, so a null row never reaches
  // run_destruction.
  run_destruction(row->kind == KindSprite ? row->destruction : &PlainDown, a, f->frame_look);
}

void destroy_figure(Actor* a, int type) {
  const ObjectTypeRow* row = object_type_row(type);
  // Figures pass their look where sprites pass the tick's frame look.
  run_destruction(row->kind == KindModel ? row->destruction : &FigureDown, a, a->look);
}
