#include "stage/effects.h"

int update_effects(int) { return 32; }
