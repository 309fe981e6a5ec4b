#include "stage/schedule.h"

// The rows come from the stage sources in stages/, compiled by braxel_stagec
// (tools/stagegen) from the same text as resources/stgseq.data.
const SpawnEntry builtin_schedule[ScheduleStages][ScheduleEntries] = {
#include "stage/builtin_schedule.inc"
};
