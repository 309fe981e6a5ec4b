// The stage captions: the texts drawn over the play, square to the view.
#pragma once

// The texts that go with the player's phase: the stage title, the continue
// prompt, "Game over!", the messages after the last stage. Returns 0.
int draw_stage_captions();
