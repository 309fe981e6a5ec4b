// The soak: random well-formed timetables (soak_timetable.h) put in force
// through the game's own decoder, each played on every stage with every bot,
// in the sanitizer build (docs/robustness.md). A finding is a sanitizer's
// report, a hang, or a timetable the stage compiler would refuse.
#pragma once
#include <cstdio>

#include "sim_run.h"

struct SoakOptions {
  long long seed;         // timetable k is made from seed + k
  int count;              // how many timetables
  int stage;              // 0..7, or -1 for every stage
  int bot;                // a BotKind, or -1 for every bot
  const SimOptions* base; // difficulty, lives and tick limit of each run
  const char* data_file;  // when set, each timetable is also written there (stgseq.data)
};

// Prints, for each timetable, a line naming its seed and the report of its
// runs, then a last line with the timetables and ticks played. Returns 0,
// or 1 after a message on standard error when a timetable came out
// malformed or the data file could not be written.
int run_soak(const SoakOptions* options, FILE* out);
