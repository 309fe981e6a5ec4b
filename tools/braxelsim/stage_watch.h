// Watches the game's globals around each gameplay tick and keeps the figures
// of the report: bosses met and how they left, where stage-end cues came from,
// slots in use, lives lost, spawns refused, the stage change.
#pragma once
#include "sim_report.h"

// Where to tell each event as it happens (a life lost and what touched the
// player, bosses met and gone, refused spawns, the stage end), one line each
// starting with '#'; 0 tells nothing.
void watch_events(FILE* out);
// Starts watching a stage that start_game has just set up.
void watch_start(SimReport* r);
// Call right before a gameplay tick...
void watch_before_tick();
// ...and right after it; returns 1 once the stage has changed or the game ended.
int watch_after_tick(SimReport* r);
// Fills the refused spawns of the run.
void watch_finish(SimReport* r);
