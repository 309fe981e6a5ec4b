// The checks a timetable passes before it is compiled: the fixed form of the
// eight stages, ascending ticks, and every field within what its type reads.
#pragma once
#include <vector>

#include "stage_source.h"

// Used records per stage, the terminating entry included.
extern const int stage_record_counts[ScheduleStages];
// The terminating entry every stage ends with.
extern const SpawnEntry terminating_entry;

// 1 when entry index of stage 0 is one of its fixed rows, which keep their
// place and value; the row is put in entry.
int stage0_fixed_row(int index, SpawnEntry* entry);

// Checks one entry's fields against what its type does with them.
void check_entry_fields(const SourceStage& stage, const SourceEntry& entry, Diagnostics* diag);
// Checks the form and every entry of one stage.
void check_stage(const SourceStage& stage, Diagnostics* diag);
