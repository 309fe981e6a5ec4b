// A known game state for the stage tests, and controls the tests hold.
#pragma once
#include "stage/controls.h"

// What update_player reads while a test runs.
extern PlayerControls held_controls;

// start_game(0) with the built-in timetable, empty shots and effects, no
// contact, no coins, controls released and routed from held_controls.
void reset_stage_state();
// Runs update_player with the stage tick count times and stores the tick.
void run_player(int count, int demo = 0);
// Shot-list entries in use.
int shots_in_flight();
