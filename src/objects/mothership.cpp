// The mothership rocks in place, fires spinning bullets and launches
// satellites that circle it; a satellite outliving its first 512 ticks
// breaks away and drifts with the world.
#include <cmath>

#include "objects/formations.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "render/trig.h"
#include "stage/game_state.h"

static const int MothershipShotLook = 8;
static const double MothershipShotSpeed = 15.0;
// A satellite flies with its mothership this long, then on its own.
static const int SatelliteBondTicks = 512;

void step_mothership(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  const int q = a0 / 4;
  a->pos.z -= sin256(q) * a->vel.z;
  a->pos.y -= sin256(2u * static_cast<unsigned int>(a0)) * a->vel.y;

  // Volleys at multiples of 32 whose bit 7 is clear, in alternate 512-tick halves.
  if ((a0 & 0x200) == 0 && (a0 & 0x9f) == 0)
    fire_at_player(SpinBullet, MothershipShotLook, 1, 1, MothershipShotSpeed, &a->pos, 1);

  const int launch_period = level > 10 ? 30 : 40;
  if ((a0 & 0x100) == 0 && a0 % launch_period == 0) {
    const int look = wrapping_add(f->frame_look, (random_signed() & 1) ? 1 : 2);
    const int n = spawn_actor(Satellite, look, 0, &a->pos, &a->vel, &a->aux);
    if (n != -1)
      actors[n].link = f->slot;
    play_sound(SndLaunch);
  }

  redden_when_weak(f, 20, 0.05);
  f->angle = 30.0 * sin256(a0);
}

void step_satellite(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  const int q = a0 / 4;
  const double heading = polar_between(0, 0, a->pos.x, a->pos.z).angle;

  double centre_x;
  double centre_z;
  if (a0 < SatelliteBondTicks) {
    const Actor* mothership = linked_actor(a);
    if (mothership->type == 0)
      a->hp = 0;
    centre_x = mothership->pos.x;
    centre_z = mothership->pos.z;
  } else {
    if (a0 == SatelliteBondTicks) {
      a->aux.x = a->pos.x;
      a->aux.z = a->pos.z;
      a->vel.y = -0.01 * a->pos.y;
      a->hp = 1;
    }
    a->aux.x -= trig_cos(heading) * world_speed;
    a->aux.z -= trig_sin(heading) * world_speed;
    centre_x = a->aux.x;
    centre_z = a->aux.z;
    a->pos.y += a->vel.y;
  }

  // One turn every 64 ticks on a radius that pulses with the age.
  const double radius = (sin256(q) + 1.0) * a->vel.x;
  const unsigned int turn = 4u * static_cast<unsigned int>(a0);
  a->pos.x = centre_x + cos256(turn) * radius;
  a->pos.z = centre_z + sin256(turn) * radius;
  lock_tilt(a, f, 10);
}
