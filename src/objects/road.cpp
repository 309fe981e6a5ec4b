#include "objects/road.h"

void step_road_obstacle(Actor*, SpriteFrame*) {}
void step_projectile(Actor*, SpriteFrame*) {}
void step_spin_bullet(Actor*, SpriteFrame*) {}
void step_trail_bullet(Actor*, SpriteFrame*) {}
void step_burst_bomb(Actor*, SpriteFrame*) {}
void step_item_carrier(Actor*, SpriteFrame*) {}
void step_drifter(Actor*, SpriteFrame*) {}
void step_mover(Actor*, SpriteFrame*) {}
