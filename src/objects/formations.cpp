#include "objects/formations.h"

#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "stage/effects.h"
#include "stage/game_state.h"

// How long a wreck burns before it schedules the end of the stage.
static const int WreckBurnTicks = 256;
// The stage-end cue a wreck leaves: its delay and its fade-out.
static const int StageEndDelay = -120;
static const int StageEndLifetime = 200;
// From this stage index on, a picture drifts past after the boss.
static const int FlagFirstStage = 3;
static const int FlagLook = 78;
static const int SmokeLook = 17;

void redden_when_weak(SpriteFrame* f, int limit, double factor) {
  const double level_left = f->hp0 < limit ? f->hp0 * factor : 1.0;
  f->tint.g = level_left;
  f->tint.b = level_left;
}

void step_wreck(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  if (a0 % 8 == 0) {
    const int r1 = random_signed();
    const int r2 = random_signed();
    const int r3 = random_signed();
    const Vec3 smoke_vel = {static_cast<double>(r3 % 20), static_cast<double>(r2 % 20),
                            static_cast<double>(-(r1 & 15))};
    emit_effect(SmokeLook, a0, 1, 96, a->pos, smoke_vel);
  }
  if (a0 % 16 == 0)
    play_sound(SndLaunch);
  if (a0 >= WreckBurnTicks) {
    const Vec3 zero = {0, 0, 0};
    add_effect(EffectBomb, f->frame_look, &a->pos, &a->vel, &a->size);
    spawn_actor_ex(StageEndCue, 0, StageEndDelay, 0, 0, StageEndLifetime, &a->pos, &zero, &a->aux);
    a->pos = Vec3{0, 352, 2000};
    a->vel = Vec3{0, 0, -0.5 * world_speed};
    if (stage >= FlagFirstStage)
      spawn_actor(Mover, FlagLook, 0, &a->pos, &a->vel, &a->aux);
    f->next_type = 0;
  }
}
