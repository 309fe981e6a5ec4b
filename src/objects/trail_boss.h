// The trail boss: a head flying its timetable of ages, five body parts drawn
// along its recorded path.
#pragma once
#include "objects/sprite_object.h"

const int PositionHistorySize = 128;
// The path the head flies, one entry per tick, by its age modulo 128; the
// body parts are drawn from it. Cleared at each stage start.
extern Vec3 position_history[PositionHistorySize];

void step_trail_boss(Actor* a, SpriteFrame* f);  // 43
