// The chain: a head and the segments the chain spawner sends after it. Every
// member starts from the spawner's position and velocity at a later age, so
// the segments retrace the head's path. A segment whose predecessor is gone
// loses 1000 hit points a tick, so the chain falls apart from the head back.
#include "objects/formations.h"
#include "render/numeric.h"

static const int HeadShotLook = 2;
static const double HeadShotSpeed = 15.0;
static const int SegmentPicture = 87;
static const int HeadPicture = 84;  // + 1 jaws open, + 2 visor down
static const int OrphanDamage = 1000;

void step_chain_member(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  const bool head = a->type == ChainHead;
  int head_frame = 0;
  if (head) {
    // Four shots 16 ticks apart at the start of every 128 ticks, in alternate 512-tick halves.
    if ((a0 & 0x200) == 0 && (a0 & 0x4f) == 0 && a0 > 127)
      fire_at_player(SpinBullet, HeadShotLook, 1, 1, HeadShotSpeed, &a->pos, 1);
    redden_when_weak(f, 10, 0.1);
    head_frame = (a0 & 0x200) ? 2 : ((a0 & 0x40) == 0 ? 1 : 0);
  } else if (linked_actor(a)->type == 0) {
    a->hp -= OrphanDamage;
  }

  const int q = a0 / 4;
  a->pos.x += cos256(q) * a->vel.x;
  a->pos.y += sin256(q + 128);
  a->pos.z -= sin256(q) * a->vel.z;
  a->pos.x += 30.0 * cos256(2u * static_cast<unsigned int>(a0));
  a->pos.y += sin256(4u * static_cast<unsigned int>(a0)) * a->vel.y;
  f->frame_look = head ? HeadPicture + head_frame : SegmentPicture;
}
