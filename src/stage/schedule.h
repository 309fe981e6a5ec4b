// The per-stage spawn timetable.
#pragma once
#include "render/vec.h"

const int ScheduleStages = 8;
const int ScheduleEntries = 100;
const int SpawnEntryBytes = 100;

// One row of the timetable (100 bytes in the file, big-endian).
struct SpawnEntry {
  int trigger_tick;
  int type;
  int look;
  int start_age;
  Vec3 pos;
  Vec3 vel;
  Vec3 aux;
  int param1;
  int interval;
  int lifetime;
};

// The timetable in force: the built-in one, replaced by the data file.
extern SpawnEntry spawn_schedule[ScheduleStages][ScheduleEntries];
// The timetable the program is compiled with.
extern const SpawnEntry builtin_schedule[ScheduleStages][ScheduleEntries];
extern int spawn_cursor;
extern int next_spawn_tick;

// True when "resources/stgseq.data" was read whole (80,000 bytes or more);
// otherwise the built-in timetable stays in force unchanged.
bool load_stage_schedule();
// Puts the built-in timetable in force again.
void use_builtin_schedule();
// One 100-byte big-endian record into host order.
void decode_spawn_entry(const unsigned char* record, SpawnEntry* entry);
// Back to the first row of the current stage.
void rewind_schedule();
// Hands at most one due row to spawn_actor_ex; returns 0.
int run_schedule(int tick);
