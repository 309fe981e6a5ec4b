#include "stage/effects.h"

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/sprites.h"
#include "render/texture.h"
#include "stage/game_state.h"

Effect effects[EffectSlots];
int effect_cursor = 0;

static const double FallPerTick = 50.0;
static const double LandingLine = 400.0;  // a falling effect lands once below it
static const double GroundLevel = 480.0;
static const double ShadowLevel = 472.0;
static const double BombBurstLevel = 240.0;
static const double BombBurstSize = 240.0;
static const int ShellBurstSlot = 68;
static const int BombBurstSlot = 64;
static const int BurstEnd = 31;
static const int AfterImageEnd = 20;
static const int FragmentEnd = 60;

// The texture of a slot; slots outside the table show nothing.
static unsigned int texture_of(int slot) {
  return slot >= 0 && slot < TextureSlots ? texture_table[slot] : 0;
}

// Over the oldest entry. The ring writes its own landing bursts here
// directly: add_effect is what the other rooms call, and what tests catch
// at the link.
static void write_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size) {
  Effect& e = effects[effect_cursor];
  e.kind = kind;
  e.look = look;
  e.age = 0;
  e.pos = *pos;
  e.vel = *vel;
  e.size = *size;
  effect_cursor = (effect_cursor + 1) % EffectSlots;
}

void add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size) {
  write_effect(kind, look, pos, vel, size);
}

int update_effects() {
  for (int i = 0; i < EffectSlots; i++)
    if (effects[i].kind != EffectNone)
      step_effect(i);
  return EffectSlots;
}

// A falling effect has landed: the burst it leaves moves with the world.
// Returns 1 when the burst took the landing effect's own entry.
static int leave_burst(Effect& e, int slot) {
  e.vel.x = -world_drift;
  e.vel.z = -2.0 * world_speed;
  const int entry = effect_cursor;
  write_effect(EffectBurst, slot, &e.pos, &e.vel, &e.size);
  return &effects[entry] == &e;
}

int step_effect(int entry) {
  Effect& e = effects[entry];
  const int a = e.age;
  e.age = wrapping_increment(a);
  int slot = e.look;
  double w = e.size.x;
  double h = e.size.y;
  double angle = 0.0;
  double alpha = 1.0;
  int kind = e.kind;
  // When the burst an effect leaves behind is written into its own entry,
  // the entry now holds the burst and must keep it.
  int replaced = 0;

  switch (kind) {
    case EffectShell:
      e.pos.y += FallPerTick;
      angle = 180.0;
      if (e.pos.y > LandingLine) {
        e.pos.y = GroundLevel - h;
        replaced = leave_burst(e, ShellBurstSlot);
        kind = EffectNone;
        play_sound(SndExplosion);
      }
      break;
    case EffectBomb:
      e.pos.y += FallPerTick;
      angle = 180.0;
      if (e.pos.y > LandingLine) {
        e.pos.y = BombBurstLevel;
        e.size.x = BombBurstSize;
        e.size.y = BombBurstSize;
        replaced = leave_burst(e, BombBurstSlot);
        kind = EffectNone;
        play_sound(SndBigExplosion);
      }
      break;
    case EffectFragment:
      vec_add(&e.pos, &e.vel);
      w = h;
      angle = 10.0 * a;
      if (a >= FragmentEnd)
        kind = EffectNone;
      break;
    case EffectAfterImage:
      vec_add(&e.pos, &e.vel);
      alpha = (AfterImageEnd - a) * 0.1;
      if (a >= AfterImageEnd)
        kind = EffectNone;
      break;
    case EffectBurst:
    case EffectBurstAlt:
      e.pos.x -= world_drift;
      e.pos.z -= world_speed;
      slot += a < 20 ? a / 10 : 2;
      alpha = a < 24 ? 1.0 : (34 - a) * 0.1;
      w = h;
      if (a >= BurstEnd)
        kind = EffectNone;
      draw_shadow(e.pos.x, ShadowLevel, e.pos.z, e.size.x, e.size.x);
      break;
    default:
      break;
  }

  const Rgba tint = {1.0, 1.0, 1.0, alpha};
  queue_draw(e.pos.x, e.pos.y, e.pos.z, w, h, angle, &tint, static_cast<int>(texture_of(slot)), 0);
  if (!replaced)
    e.kind = kind;
  return 0;
}
