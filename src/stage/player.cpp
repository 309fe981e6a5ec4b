#include "stage/player.h"

int update_player(int tick, int) { return tick + 1; }

int follow_camera(int) { return 0; }
