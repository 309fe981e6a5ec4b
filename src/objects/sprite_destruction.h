// What a Sprite actor leaves when it is destroyed: score, sound, effects and
// whatever it turns into, chosen by the type it has at the end of its tick.
#pragma once
#include "objects/sprite_object.h"

void destroy_sprite(Actor* a, const SpriteFrame* f);
