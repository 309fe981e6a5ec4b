// The arm boss sways in place and grows two arms of six segments in its
// first 48 ticks; arm 0 is a straight spoke along its turning direction, arm
// 1 bends with a slowly counter-turning offset. Once the boss is gone every
// segment breaks loose and flies at the player.
#include <cmath>

#include "objects/formations.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "render/trig.h"
#include "stage/game_state.h"

static const int SegmentLook = 34;
static const int LooseSegmentLook = 32;
static const int BulletLook = 6;
static const int SegmentsPerArm = 6;
static const int GrowPeriod = 8;
// It fires only while farther away than this.
static const double FiringDepth = 1600.0;
// Radians of its turning direction per tick: a full turn in 512 ticks.
static const double TurnPerTick = 0.01227184375;
static const double SegmentSpacing = 160.0;

static void grow_arms(Actor* a, const SpriteFrame* f) {
  for (int arm = 0; arm < 2; arm++) {
    const Vec3 place = {static_cast<double>(arm), 0.0, f->a0 * 0.125};
    const int n = spawn_actor(ArmSegment, SegmentLook, f->a0, &a->pos, &place, &a->pos);
    if (n != -1)
      actors[n].link = f->slot;
  }
}

void step_arm_boss(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  // Only ages 0..40: a boss that waits with a negative age grows no extra arms.
  if (a0 >= 0 && a0 < GrowPeriod * SegmentsPerArm && a0 % GrowPeriod == 0)
    grow_arms(a, f);
  if ((a0 & 1023) == 512)  // ages 512 + 1024 k
    play_sound(SndArmBossRoar);
  if (a->pos.z > FiringDepth) {
    // Its bullets are faster the farther away it is.
    const double speed = 0.0025 * a->pos.z + (random_signed() & 7);
    const int period = 128 / (1 + (level > 6 ? 1 : 0));
    fire_at_player(Bullet, BulletLook, a0, period, speed, &a->pos, 0);
  }
  const double turn = a0 * TurnPerTick;
  a->aux.x = trig_sin(turn);
  a->aux.z = trig_cos(turn);
  a->pos.x -= cos256(static_cast<unsigned int>(a0) - 42u) * a->vel.x;
  a->pos.z -= sin256(a0 / 4) * a->vel.z;
  redden_when_weak(f, 20, 0.1);
  flap(f);
}

void step_arm_segment(Actor* a, SpriteFrame* f) {
  const Actor* boss = linked_actor(a);
  if (boss->type == ArmBoss) {
    const int k = 64 - f->a0 / 4;
    const double reach = SegmentSpacing * a->vel.z;
    a->pos.x = boss->pos.x + reach * (cos256(k) * a->vel.x + boss->aux.x);
    a->pos.z = boss->pos.z + reach * (sin256(k) * a->vel.x + boss->aux.z);
  } else {
    a->age = 0;
    a->look = LooseSegmentLook;
    f->next_type = LooseSegment;
    a->hp = 1;
    aim_at_player(&a->pos, &a->vel, (random_signed() & 31) + 10);
    a->vel.x += random_signed() % 5;
    a->vel.y = 0;
  }
  flap(f);
}
