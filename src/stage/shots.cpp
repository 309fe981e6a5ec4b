#include "stage/shots.h"

int update_player_shots(int) { return 8; }
