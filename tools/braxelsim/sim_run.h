// One stage played from its start by one bot, with no window and no sound.
#pragma once
#include <cstdio>

#include "sim_report.h"

struct SimOptions {
  int stage;          // 0..7
  int bot;            // BotKind
  int set_difficulty; // 0 keeps the difficulty start_game gives the stage
  double difficulty;
  int lives;
  int max_ticks;
};

// Once per process: the game's tables, music off.
void prepare_simulation();
// Puts the timetable of a file in force, decoded as the game decodes its own
// "resources/stgseq.data". Returns 1 when the file held all 800 records;
// otherwise nothing changes.
int load_timetable(const char* path);
// Resets the world and starts a game at the stage, with the options' lives
// and difficulty, no coins, and the bot at the controls.
void set_up_game(const SimOptions* options);
// Resets the world, then plays the stage.
void run_stage(const SimOptions* options, SimReport* report);
// Runs each stage (stage, or every one for -1) with each bot (bot, or every
// one for -1) with the start, lives and tick limit of base, and prints the
// report line of each to out. Returns the gameplay ticks run.
long long run_sweep(int stage, int bot, const SimOptions* base, FILE* out);
// With 1, runs also end once no actor is left and no row of the timetable
// is due before the tick limit (what follows would be the same empty road);
// for the fuzz targets, which play many short runs. Off by default.
void stop_runs_when_idle(int on);
