// Timetable files of a test's own (resources/stgseq.data, or a file for the
// simulator), encoded by the stage compiler: stage 0 holds the rows given,
// every stage then ends with the terminating entry of the shipped stages
// (tick 65000, never reached), and the rest of each stage is zero records.
#pragma once
#include <string>
#include <vector>

#include "stage/schedule.h"

// The whole file's bytes; empty when the rows do not fit in stage 0 with its
// terminating entry.
std::string timetable_bytes(const std::vector<SpawnEntry>& stage0_rows);
// Writes that file; true on success.
bool write_timetable(const std::string& path, const std::vector<SpawnEntry>& stage0_rows);
