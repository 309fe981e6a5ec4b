#include "stage/schedule.h"

#include "objects/actors.h"

// The timetable the program carries for when "resources/stgseq.data" cannot
// be read. Each stage's rows are in ascending trigger order and end with the
// terminating row at tick 65000; the rows behind it are zero.
#define TERMINATOR {65000, TallFigure, 0, 1, {320, 100, 4800}, {0, 0, 0}, {320, 240, 240}, 0, 0, 0}

// clang-format off
const SpawnEntry builtin_schedule[ScheduleStages][ScheduleEntries] = {
    {
        {10, MusicCue, 1, 0, {0, 0, 1000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
        {100, SoundCue, 15, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
        {220, MusicCommandCue, 2, 0, {0, 0, 1000}, {0, 0, 0}, {0, 0, 0}, 100, 0, 0},
        {290, Spawner, 15, 1, {2500, 400, 2400}, {-10, -1.5, 20}, {-1000, 240, 2400}, 80, 16, 48},
        {800, Gunship, 81, 1, {0, -100, 4400}, {20, 18, 0}, {320, 240, 240}, 0, 0, 0},
        {20000, StageEndCue, 1, 0, {0, -100, 3800}, {10, 4, 10}, {320, 240, 240}, 0, 0, 200},
        TERMINATOR,
    },
    {TERMINATOR},
    {TERMINATOR},
    {TERMINATOR},
    {TERMINATOR},
    {TERMINATOR},
    {TERMINATOR},
    {TERMINATOR},
};
// clang-format on
