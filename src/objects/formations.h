// Per-type steps of the boss formations and the wreck they leave.
#pragma once
#include "objects/sprite_object.h"

void step_mothership(Actor* a, SpriteFrame* f);    // 24
void step_satellite(Actor* a, SpriteFrame* f);     // 25
void step_fortress(Actor* a, SpriteFrame* f);      // 30
void step_arm_segment(Actor* a, SpriteFrame* f);   // 37
void step_arm_boss(Actor* a, SpriteFrame* f);      // 38
void step_chain_member(Actor* a, SpriteFrame* f);  // 41, 42
void step_wreck(Actor* a, SpriteFrame* f);         // 46
