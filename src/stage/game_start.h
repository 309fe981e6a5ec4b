// Putting the game into a known state: a new game, a new stage, the fade.
#pragma once

int start_game(int first_stage);
int start_stage(int s);
int clear_stage_actors();
// Fade level from a percentage: 100 or more is fully black.
void set_fade(int percent);
