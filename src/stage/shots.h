// The player's shots and the lock-on list they consume.
#pragma once
#include "objects/actors.h"

const int ShotSlots = 8;
const int LockListSize = 4;

// A shot flies at ShotSpeed a tick; fired, it fans out sideways by ShotFanX
// of the player's x, and, with no ceiling, up or down by ShotFanY of the
// player's height above the ground line.
const double ShotSpeed = 100.0;
const double ShotFanX = 0.2;
const double ShotFanY = 0.1;

enum ShotKind { ShotFree = 0, ShotStraight = 1, ShotHoming = 2, ShotBlast = 3, ShotDeflected = 4 };

extern Actor player_shots[ShotSlots];
extern int lock_list[LockListSize];
extern int lock_count;
extern int lock_cursor;

// Index of the entry used, or 8 when the list was full.
int fire_player_shot(double x, double y, double z);
int update_player_shots(int tick);
// Whether the shots are ones a game can have in flight at its start: a
// free entry, or a shot of a kind, at most 91 ticks old, its position
// within the reach of one and flying no faster (a homing one locked on a
// slot). 1, or 0 with what is wrong with the first that is not in why.
int check_shots_in_flight(char* why, int size);
