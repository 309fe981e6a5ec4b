// The per-stage spawn timetable.
#pragma once
#include <cstdint>

#include "render/vec.h"

const int ScheduleStages = 8;
const int ScheduleEntries = 100;
const int SpawnEntryBytes = 100;
// The whole timetable file: every record of every stage, stage by stage.
const int ScheduleBytes = ScheduleStages * ScheduleEntries * SpawnEntryBytes;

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

typedef SpawnEntry ScheduleTable[ScheduleStages][ScheduleEntries];

// The timetable in force: the built-in one, replaced by the data file.
extern ScheduleTable spawn_schedule;
// The timetable the program is compiled with.
extern const SpawnEntry builtin_schedule[ScheduleStages][ScheduleEntries];
extern int spawn_cursor;
extern int next_spawn_tick;

// The one decoder of the timetable file, for the game and every tool (the
// stage compiler's library holds the one encoder, tools/stagegen/stage_data.h).
// One 100-byte big-endian record into host order.
void decode_spawn_entry(const unsigned char* record, SpawnEntry* entry);
// ScheduleBytes of a timetable file into a table.
void decode_schedule(const unsigned char* data, ScheduleTable& table);
// Puts the timetable file at path in force, read with the file layer (its
// messages on standard output): true when it held every record (80,000
// bytes or more; the rest is ignored); otherwise the timetable in force
// stays unchanged, and a line names the file and the bytes read.
bool load_schedule_file(const char* path);
// The same for "resources/stgseq.data", at start-up.
bool load_stage_schedule();
// FNV-1a (64 bits) of the table as its file holds it: the fingerprint of a
// table read from a file is the hash of the file's ScheduleBytes bytes.
uint64_t schedule_fingerprint(const ScheduleTable& table);
// Puts the built-in timetable in force again.
void use_builtin_schedule();
// Back to the first row of the current stage.
void rewind_schedule();
// The row due at this tick, the cursor moved past it; nullptr when none is
// (run_schedule, objects/actors.h, spawns it).
const SpawnEntry* take_due_row(int tick);
