#include "stage/shots.h"

Actor player_shots[ShotSlots];
int lock_list[LockListSize];
int lock_count = 0;
int lock_cursor = 0;

int fire_player_shot(double, double, double) { return ShotSlots; }
int update_player_shots(int) { return 8; }
