// A picture of one stage's timetable: which types arrive at which tick, where
// across the road, the spawners' spans, the cues, the boss and the end.
#pragma once
#include "stage/schedule.h"

// Writes a PNG of stage's used records (count of them). 1 on success.
int draw_timeline(int stage, const SpawnEntry* records, int count, const char* png_path);
// Releases the fonts the pictures loaded (fontconfig's caches); call once
// when no more pictures follow.
void release_timeline_fonts();
