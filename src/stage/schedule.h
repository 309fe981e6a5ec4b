// The per-stage spawn timetable.
#pragma once

// True when "resources/stgseq.data" was read.
bool load_stage_schedule();
int run_schedule(int tick);
