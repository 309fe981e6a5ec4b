// The camera follow point: it trails the player and sets how far the world
// moves this tick.
#pragma once

extern int last_follow_tick;  // the tick of the previous camera follow

// Moves the follow point toward the player and sets this tick's world
// speeds: the run and the follow point's drift when tick moved on since the
// previous call, nothing when it stood still.
int follow_camera(int tick);
