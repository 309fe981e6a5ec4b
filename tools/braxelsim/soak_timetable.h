// Random timetables for the soak: the form of the shipped ones (entry
// counts, opening music cue, stage 0's fixed rows, stage-end cue and
// terminator, ascending ticks), every other entry of any type a timetable may
// place, with any look its type takes, and field values drawn from the whole
// range the stage compiler lets through: its bounds themselves, the int
// limits where it sets none, huge, tiny and negative-zero doubles.
#pragma once
#include <cstdio>

#include "stage/schedule.h"

// The timetable of a seed (the same seed, the same table). Each one passes
// every check of the stage compiler; 1 when it does, 0 after the compiler's
// messages on err when it does not (a fault of the generator).
int make_soak_timetable(unsigned long long seed, ScheduleTable& table, FILE* err);
