// Per-type steps of the flying enemies that stop in front of the player or
// trail exhaust: gunships, hoverers, armoured carriers, weavers, loose
// segments and floaters.
#pragma once
#include "objects/sprite_object.h"

// Sub-states of a gunship, kept in phase.
enum GunshipPhase {
  GunshipApproach = 0,
  GunshipGlide = 1,
  GunshipHover = 2,
  GunshipBackOff = 3,
  GunshipLeave = 4
};

void step_gunship(Actor* a, SpriteFrame* f);           // 18
void step_hoverer(Actor* a, SpriteFrame* f);           // 22
void step_armoured_carrier(Actor* a, SpriteFrame* f);  // 23
void step_weaver(Actor* a, SpriteFrame* f);            // 28
void step_loose_segment(Actor* a, SpriteFrame* f);     // 34
void step_floater(Actor* a, SpriteFrame* f);           // 35
