// The trail boss: a head flying its timetable of ages, five body parts drawn
// along its recorded path.
#pragma once
#include "objects/sprite_object.h"

void step_trail_boss(Actor* a, SpriteFrame* f);  // 43
