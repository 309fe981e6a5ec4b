// Explosions, after-images and fragments in a ring of 32.
#pragma once
#include "render/vec.h"

const int EffectSlots = 32;

enum EffectKind {
  EffectNone = 0,
  EffectBurst = 1,       // fixed to the world, 3 frames, fades, has a shadow
  EffectAfterImage = 2,  // moves by vel, fades
  EffectBurstAlt = 3,    // as 1
  EffectShell = 4,       // falls, lands as a burst of slot 68
  EffectBomb = 5,        // falls, lands as a 240 x 240 burst of slot 64
  EffectFragment = 6     // moves by vel, spins
};

// One entry of the ring; kind EffectNone marks a free one.
struct Effect {
  int kind;  // EffectKind
  int look;  // texture slot of its first frame
  int age;   // ticks lived
  Vec3 pos;
  Vec3 vel;
  Vec3 size;
};

extern Effect effects[EffectSlots];
extern int effect_cursor;

// Writes a new effect over the oldest entry.
void add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size);
// Steps every live effect once; returns 32.
int update_effects();
int step_effect(int entry);
