// Per-type steps of the road objects, enemy projectiles, pickups, the item
// carrier and the plain moving sprites.
#pragma once
#include "objects/sprite_object.h"

void step_road_obstacle(Actor* a, SpriteFrame* f);  // 6, 7, 8, 9
void step_projectile(Actor* a, SpriteFrame* f);     // 10, 47, 48
void step_spin_bullet(Actor* a, SpriteFrame* f);    // 11
void step_trail_bullet(Actor* a, SpriteFrame* f);   // 12
void step_burst_bomb(Actor* a, SpriteFrame* f);     // 13
void step_item_carrier(Actor* a, SpriteFrame* f);   // 14
void step_drifter(Actor* a, SpriteFrame* f);        // 21, 33
void step_mover(Actor* a, SpriteFrame* f);          // 44, 45
