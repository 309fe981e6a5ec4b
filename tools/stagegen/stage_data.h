// The compiled timetable: stgseq.data (800 records of 100 bytes, big-endian)
// and the built-in table the game is compiled with. This is the one encoder
// of the file, for every tool and test; the one decoder is the game's
// (decode_spawn_entry and decode_schedule in stage/schedule.h).
#pragma once
#include <string>

#include "stage/schedule.h"

// One record, big-endian, into out (SpawnEntryBytes).
void encode_spawn_entry(const SpawnEntry& e, unsigned char* out);
// Writes every record big-endian into out (ScheduleBytes).
void encode_schedule(const ScheduleTable& table, unsigned char* out);

// 1 when all 100 bytes of the record are zero (a -0.0 is not).
int record_is_zero(const SpawnEntry& e);

// C++ initialiser rows for builtin_schedule: one brace group per stage, each
// used record written out exactly; the zero records behind are left implicit.
std::string builtin_rows_text(const ScheduleTable& table);
