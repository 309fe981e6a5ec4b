// The player's shots in flight (stage/shots.h holds them): each moves and is
// drawn; the homing ones steer toward the actors they are locked on.
#pragma once

// First renews the lock of every shot fired homing since the last update,
// then flies each shot once; returns 8.
int update_player_shots(int tick);
