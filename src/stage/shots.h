// The player's shots.
#pragma once

int update_player_shots(int tick);
