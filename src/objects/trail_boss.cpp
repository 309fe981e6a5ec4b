#include "objects/trail_boss.h"

void step_trail_boss(Actor*, SpriteFrame*) {}
