// Whole games in the simulator, across stages: a bot's game recorded into a
// replay file, and a replay file played again and held against what it
// recorded. Both print one report line per stage the game passed through.
#pragma once
#include <cstdio>

#include "sim_run.h"

// Plays on from the current stage of a game in progress with tick until the
// stage changes, the game is over, over() says so (none: 0) or *ticks (the
// ticks of the whole game, counted on) reaches max_ticks, and fills the
// stage's report. Returns 1 when the stage changed or the game ended.
int play_watched_stage(int bot, int (*tick)(), int (*over)(), int max_ticks, int* ticks,
                       SimReport* report);
// The bots whose games can be recorded: those that play the play tick.
int can_record(int bot);
// Plays one game from options->stage with the bot, from a world reset,
// until the game is over or options->max_ticks ticks have run, and writes
// its replay to path. 0, or 2 when the file cannot be written.
int record_game(const SimOptions* options, const char* path, FILE* out);
// Reads and checks the replay file at path, first of all: 1, or 0 with one
// line on standard error.
int read_replay_file(const char* path);
// Then, with the timetable in force: puts the recorded world in place,
// checked. 1, or 0 with one line on standard error (another timetable, or a
// world no game starts from).
int ready_to_replay(const char* path);
// Then plays it, and prints the line comparing the recorded and the
// replayed score, stage and ticks: 0 when they agree, 1 when not.
int replay_game(FILE* out);
