// Per-type steps of the flying enemies.
#pragma once
#include "objects/sprite_object.h"

void step_swooper(Actor* a, SpriteFrame* f);           // 15, 16
void step_wave_flyer(Actor* a, SpriteFrame* f);        // 17
void step_gunship(Actor* a, SpriteFrame* f);           // 18
void step_diver(Actor* a, SpriteFrame* f);             // 19
void step_hoverer(Actor* a, SpriteFrame* f);           // 22
void step_armoured_carrier(Actor* a, SpriteFrame* f);  // 23
void step_bobber(Actor* a, SpriteFrame* f);            // 26
void step_sweeper(Actor* a, SpriteFrame* f);           // 27
void step_weaver(Actor* a, SpriteFrame* f);            // 28
void step_hopper(Actor* a, SpriteFrame* f);            // 31
void step_lunger(Actor* a, SpriteFrame* f);            // 32
void step_loose_segment(Actor* a, SpriteFrame* f);     // 34
void step_floater(Actor* a, SpriteFrame* f);           // 35
