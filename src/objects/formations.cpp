#include "objects/formations.h"

void step_mothership(Actor*, SpriteFrame*) {}
void step_satellite(Actor*, SpriteFrame*) {}
void step_fortress(Actor*, SpriteFrame*) {}
void step_arm_segment(Actor*, SpriteFrame*) {}
void step_arm_boss(Actor*, SpriteFrame*) {}
void step_chain_member(Actor*, SpriteFrame*) {}
void step_wreck(Actor*, SpriteFrame*) {}
