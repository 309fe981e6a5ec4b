// The player's character and the camera follow point.
#pragma once

// Returns the new stage tick; demo 1 lets the character move by itself.
int update_player(int tick, int demo);
int follow_camera(int tick);
