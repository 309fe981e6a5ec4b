// The fortress cycles through its phases every 1024 ticks: approach, weave,
// strafe toward the camera while throwing burst bombs, then hover with its
// gate open and release a tethered figure.
#include "objects/formations.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"

// The phases run Approach, Close, Weave, Bomb, Release, then back to Close; each step writes the
// next one into phase_v.
enum FortressPhase {
  FortressApproach = 0,
  FortressClose = 1,
  FortressWeave = 2,
  FortressBomb = 3,
  FortressRelease = 4
};

static const int BombLook = 9;
static const int TetheredFigureModel = 1;

static void fortress_bomb(Actor* a, int a0) {
  const long long before = static_cast<long long>(a0) - 1;
  // The x angle uses the age before this tick, so at a0 = 32 x takes cos256(15) while y takes
  // sin256(16).
  const Vec3 bomb_vel = {20.0 * cos256(static_cast<unsigned int>((before / 2) & 127)), -20.0 * sin256((a0 / 2) & 127),
                         10.0};
  spawn_actor(BurstBomb, BombLook, 1, &a->pos, &bomb_vel, &a->aux);
}

void step_fortress(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  const bool on_128 = a0 % 128 == 0;
  // The unsigned product wraps instead of overflowing at large ages.
  const unsigned int twice = 2u * static_cast<unsigned int>(a0);
  switch (a->phase) {
    case FortressApproach:
      a->pos.z -= 15.625;
      // A fortress spawned with a negative age keeps approaching until age 0.
      f->phase_v = on_128 && a0 >= 0 ? FortressClose : FortressApproach;
      break;
    case FortressClose:
      a->pos.z -= 13.671875;
      a->pos.y -= sin256(twice) * a->vel.y;
      f->phase_v = on_128 ? FortressWeave : FortressClose;
      break;
    case FortressWeave:
      f->phase_v = on_128 ? FortressBomb : FortressWeave;
      a->pos.x += 6.0 * cos256(twice);
      a->pos.y -= 2.0 * sin256(twice);
      break;
    case FortressBomb:
      a->pos.x += cos256(twice) * a->vel.x;
      // Bombs fall every 32 ticks, and the phase ends at the next multiple of 256.
      f->phase_v = a0 % 256 == 0 ? FortressRelease : FortressBomb;
      a->pos.z += 6.8359375;
      if (a0 % 32 == 0)
        fortress_bomb(a, a0);
      break;
    case FortressRelease: {
      // One figure is launched at ages 1 past each multiple of 512; the wider type keeps a0 - 1
      // from overflowing.
      if ((static_cast<long long>(a0) - 1) % 512 == 0) {
        const int n = spawn_actor(TetheredFigure, TetheredFigureModel, 0, &a->pos, &a->vel, &a->aux);
        // The link lets the figure follow this fortress and end once it is gone.
        if (n != -1)
          actors[n].link = f->slot;
        play_sound(SndLaunch);
      }
      const int in_cycle = a0 % 512;
      // A negative in_cycle also counts as open; at 300 the gate stays shut.
      if (in_cycle <= 256 || in_cycle >= 384)
        f->frame_look = wrapping_add(f->frame_look, 1);  // gate open
      f->phase_v = in_cycle != 0 ? FortressRelease : FortressClose;
      break;
    }
    default:
      break;
  }
  // At hp0 = 10, green and blue fall to 0.5.
  redden_when_weak(f, 20, 0.05);
}
