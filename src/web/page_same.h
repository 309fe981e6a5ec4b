// Replays opened in the page: watched with the desktop viewer's keys (Esc
// ends, space pauses, F held runs four ticks a frame) through the page's
// frame loop, then back to the game's attract sequence.
#pragma once
#include <SDL.h>

// A frame of the replay being watched: 1 when it ran one (wait: the
// milliseconds left of it), 0 when none is watched and the game's own pass
// is due.
int page_view_pass(Uint32* wait);

// The main thread's time for one pass of the game or the viewer, in ms,
// kept for the frame-cost measurement (web/bench/frame_cost.mjs).
void note_pass_cost(double ms);
