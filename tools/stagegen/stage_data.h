// The compiled timetable: stgseq.data (800 records of 100 bytes, big-endian)
// and the built-in table the game is compiled with.
#pragma once
#include <string>

#include "stage/schedule.h"

const int ScheduleBytes = ScheduleStages * ScheduleEntries * SpawnEntryBytes;

typedef SpawnEntry ScheduleTable[ScheduleStages][ScheduleEntries];

// Writes every record big-endian into out (ScheduleBytes).
void encode_schedule(const ScheduleTable& table, unsigned char* out);
// Reads ScheduleBytes big-endian bytes.
void decode_schedule(const unsigned char* in, ScheduleTable& table);

// 1 when all 100 bytes of the record are zero (a -0.0 is not).
int record_is_zero(const SpawnEntry& e);

// C++ initialiser rows for builtin_schedule: one brace group per stage, each
// used record written out exactly; the zero records behind are left implicit.
std::string builtin_rows_text(const ScheduleTable& table);
