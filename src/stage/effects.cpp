#include "stage/effects.h"

Actor effects[EffectSlots];
int effect_cursor = 0;

void add_effect(int, int, const Vec3*, const Vec3*, const Vec3*) {}
int update_effects(int) { return 32; }
int step_effect(int, int) { return 0; }
