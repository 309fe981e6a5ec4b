#include "frontend/attract.h"

#include "driver/game_mode.h"

int run_attract(int) { return Attract; }
