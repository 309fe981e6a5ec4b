// Per-type steps of the boss formations and the wreck they leave. The
// members of a formation find their leader through link and notice that it
// is gone by its type.
#pragma once
#include "objects/sprite_object.h"

void step_mothership(Actor* a, SpriteFrame* f);    // 24  mothership.cpp
void step_satellite(Actor* a, SpriteFrame* f);     // 25  mothership.cpp
void step_fortress(Actor* a, SpriteFrame* f);      // 30  fortress.cpp
void step_arm_segment(Actor* a, SpriteFrame* f);   // 37  arm_boss.cpp
void step_arm_boss(Actor* a, SpriteFrame* f);      // 38  arm_boss.cpp
void step_chain_member(Actor* a, SpriteFrame* f);  // 41, 42  chain.cpp
void step_wreck(Actor* a, SpriteFrame* f);         // 46  formations.cpp

// A boss reddens as it weakens: green and blue fall to hp0 x factor while
// hp0 is below limit.
void redden_when_weak(SpriteFrame* f, int limit, double factor);
