// Putting the game into a known state: a new game, a new stage.
#pragma once

int start_game(int first_stage);
int start_stage(int s);
int clear_stage_actors();
