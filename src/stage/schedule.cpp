/*
 * Holds the spawn timetable in force, which starts as a copy of the built-in one and can be
 * replaced whole by decoding a big-endian timetable file. A stage's rows are handed out in order
 * by a cursor: rewind_schedule puts it at row 0 of the current stage, then take_due_row gives one
 * row per call once the tick reaches that row's trigger tick. schedule_fingerprint hashes the
 * table in the file's byte order, so a table read from a file and that file's bytes give the same
 * hash.
 */
#include "stage/schedule.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "prefs/file_block.h"
#include "stage/game_state.h"

ScheduleTable spawn_schedule;
int spawn_cursor = 0;
int next_spawn_tick = 0;

static const char ScheduleFile[] = "resources/stgseq.data";

void use_builtin_schedule() { memcpy(spawn_schedule, builtin_schedule, sizeof spawn_schedule); }

// The table starts out as the built-in one, before any code runs.
[[maybe_unused]] static const bool builtin_copied = (use_builtin_schedule(), true);

static int32_t read_int(const unsigned char* p) {
  // The four bytes are assembled most significant first and the bits are copied into a signed int,
  // so bytes FF FF FF FE come out as -2.
  const uint32_t u = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) |
                     uint32_t(p[3]);
  int32_t value;
  memcpy(&value, &u, sizeof value);
  return value;
}

static double read_double(const unsigned char* p) {
  // Eight bytes, most significant first, are the bit pattern of a double, copied in unchanged.
  uint64_t u = 0;
  for (int i = 0; i < 8; i++)
    u = (u << 8) | p[i];
  double value;
  memcpy(&value, &u, sizeof value);
  return value;
}

static Vec3 read_vec(const unsigned char* p) {
  return {read_double(p), read_double(p + 8), read_double(p + 16)};
}

// The record is four ints (bytes 0 to 15), three vectors of 24 bytes (up to byte 88) and three
// ints, which makes the 100 bytes of SpawnEntryBytes.
void decode_spawn_entry(const unsigned char* p, SpawnEntry* e) {
  e->trigger_tick = read_int(p);
  e->type = read_int(p + 4);
  e->look = read_int(p + 8);
  e->start_age = read_int(p + 12);
  e->pos = read_vec(p + 16);
  e->vel = read_vec(p + 40);
  e->aux = read_vec(p + 64);
  e->param1 = read_int(p + 88);
  e->interval = read_int(p + 92);
  e->lifetime = read_int(p + 96);
}

// The table is filled stage by stage, 100 rows each, so data must hold at least ScheduleBytes
// bytes.
void decode_schedule(const unsigned char* data, ScheduleTable& table) {
  const unsigned char* record = data;
  for (int s = 0; s < ScheduleStages; s++)
    for (int i = 0; i < ScheduleEntries; i++, record += SpawnEntryBytes)
      decode_spawn_entry(record, &table[s][i]);
}

// The bytes of a value, most significant first, into an FNV-1a hash.
static void fold_big_endian(uint64_t* hash, uint64_t value, int bytes) {
  // Counting down from bytes-1 folds the most significant byte first, the way the file stores it.
  for (int i = bytes - 1; i >= 0; i--) {
    *hash ^= (value >> (8 * i)) & 0xFF;
    *hash *= 1099511628211ULL;
  }
}

static void fold_vec(uint64_t* hash, const Vec3& v) {
  for (double d : {v.x, v.y, v.z}) {
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    fold_big_endian(hash, bits, 8);
  }
}

uint64_t schedule_fingerprint(const ScheduleTable& table) {
  // This is the FNV-1a 64-bit offset basis.
  uint64_t hash = 14695981039346656037ULL;
  for (int s = 0; s < ScheduleStages; s++) {
    for (const SpawnEntry& e : table[s]) {
      for (int v : {e.trigger_tick, e.type, e.look, e.start_age})
        fold_big_endian(&hash, static_cast<uint32_t>(v), 4);
      fold_vec(&hash, e.pos);
      fold_vec(&hash, e.vel);
      fold_vec(&hash, e.aux);
      for (int v : {e.param1, e.interval, e.lifetime})
        fold_big_endian(&hash, static_cast<uint32_t>(v), 4);
    }
  }
  return hash;
}

bool load_schedule_file(const char* path) {
  unsigned char* data = load_file(path);
  if (data == nullptr)
    return false;
  // A short file, or a read that failed part-way (the block then has no
  // path), cannot be trusted for every stage: keep the timetable in force
  // whole rather than mix the two.
  const bool read_whole = file_path(data)[0] != '\0';
  // A longer file still counts as complete; only its first ScheduleBytes bytes are decoded.
  const bool complete = read_whole && file_length(data) >= ScheduleBytes;
  if (complete)
    decode_schedule(data, spawn_schedule);
  else if (!read_whole && file_length(data) > 0)
    printf("%s: the read broke off after %d bytes; the built-in timetable is used.\n", path,
           static_cast<int>(file_length(data)));
  else
    printf("%s: %d bytes read, a timetable takes %d; the built-in timetable is used.\n", path,
           static_cast<int>(file_length(data)), ScheduleBytes);
  // Every path that got a block frees it here, the decoded copy having been made first.
  free_file(data);
  return complete;
}

bool load_stage_schedule() { return load_schedule_file(ScheduleFile); }

// The schedule is addressed by the stage modulo 8.
static int stage_index() { return stage & (ScheduleStages - 1); }

// The row is looked up by stage, so this must run after the stage changes.
void rewind_schedule() {
  spawn_cursor = 0;
  next_spawn_tick = spawn_schedule[stage_index()][0].trigger_tick;
}

// Each call gives at most one row, so rows sharing a trigger tick need repeated calls. For
// example, after row 99 is taken the cursor is 100 and next_spawn_tick is left as it was; the
// cursor test then returns nullptr.
const SpawnEntry* take_due_row(int tick) {
  // Past the last row nothing is due until the next stage start.
  if (tick < next_spawn_tick || spawn_cursor >= ScheduleEntries)
    return nullptr;
  const SpawnEntry* e = &spawn_schedule[stage_index()][spawn_cursor];
  spawn_cursor++;
  if (spawn_cursor < ScheduleEntries)
    next_spawn_tick = spawn_schedule[stage_index()][spawn_cursor].trigger_tick;
  return e;
}
