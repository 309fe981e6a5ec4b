// Kind Controller: spawners and the timetable's cues (types 40, 49 to 58).
#pragma once
#include "objects/actors.h"

// One controller's action for the age it had at the start of its tick;
// returns the type it goes on as (0 ends it).
typedef int (*ControllerStep)(Actor* a, int a0);

// Runs the controller in slot; a frozen pass leaves it as it was.
void run_controller(int slot, int frozen);

int step_chain_spawner(Actor* a, int a0);      // 40
int step_spawner(Actor* a, int a0);            // 49
int step_scatter_spawner(Actor* a, int a0);    // 50, 51
int step_aimed_spawner(Actor* a, int a0);      // 52
int step_ceiling_cue(Actor* a, int a0);        // 53
int step_sound_cue(Actor* a, int a0);          // 54
int step_stage_end_cue(Actor* a, int a0);      // 55
int step_contact_cue(Actor* a, int a0);        // 56
int step_music_cue(Actor* a, int a0);          // 57
int step_music_command_cue(Actor* a, int a0);  // 58
