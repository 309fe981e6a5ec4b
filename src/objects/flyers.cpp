#include "objects/flyers.h"

void step_swooper(Actor*, SpriteFrame*) {}
void step_wave_flyer(Actor*, SpriteFrame*) {}
void step_gunship(Actor*, SpriteFrame*) {}
void step_diver(Actor*, SpriteFrame*) {}
void step_hoverer(Actor*, SpriteFrame*) {}
void step_armoured_carrier(Actor*, SpriteFrame*) {}
void step_bobber(Actor*, SpriteFrame*) {}
void step_sweeper(Actor*, SpriteFrame*) {}
void step_weaver(Actor*, SpriteFrame*) {}
void step_hopper(Actor*, SpriteFrame*) {}
void step_lunger(Actor*, SpriteFrame*) {}
void step_loose_segment(Actor*, SpriteFrame*) {}
void step_floater(Actor*, SpriteFrame*) {}
