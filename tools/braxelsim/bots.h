// The simulator's players. Each is a control source for the player (the
// record update_player reads every tick); the demonstration bot sends
// nothing, for the demonstration tick moves the player by itself.
#pragma once
#include "stage/controls.h"

// Never moves, never shoots, never dashes: the timetable's fallback ending.
void never_controls(PlayerControls* out);

// Aims at the nearest target (a boss first), locks on and fires homing shots
// or leads straight ones, and steers clear of whatever is about to touch the
// player, dashing under projectiles when it cannot get out of their way.
void hunter_controls(PlayerControls* out);
// Forgets what the hunter saw; call before each run.
void hunter_reset();
