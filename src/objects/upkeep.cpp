#include "objects/upkeep.h"

int actor_upkeep(int) { return 0; }
