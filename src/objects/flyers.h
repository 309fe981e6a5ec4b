// Per-type steps of the flying enemies that keep to a pattern of their own:
// swoopers, wave flyers, divers, bobbers, sweepers, hoppers and lungers.
// gunships.h has those that stop in front of the player or trail exhaust.
#pragma once
#include "objects/sprite_object.h"

// Speed of the spinning shots the flying enemies fire.
const double EnemyShotSpeed = 10.0;

// Ticks between volleys: period, halved once level is above faster_above.
int volley_period(int period, int faster_above);

void step_swooper(Actor* a, SpriteFrame* f);     // 15, 16
void step_wave_flyer(Actor* a, SpriteFrame* f);  // 17
void step_diver(Actor* a, SpriteFrame* f);       // 19
void step_bobber(Actor* a, SpriteFrame* f);      // 26
void step_sweeper(Actor* a, SpriteFrame* f);     // 27
void step_hopper(Actor* a, SpriteFrame* f);      // 31
void step_lunger(Actor* a, SpriteFrame* f);      // 32
