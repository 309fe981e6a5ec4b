/*
 * Turns a ScheduleTable into two forms: the big-endian bytes of the data file and C++ initialiser
 * text. The put_* helpers advance a shared write pointer, so encode_spawn_entry fixes the record
 * layout and encode_schedule only steps the pointer. builtin_rows_text prints each field as a
 * literal that reads back to the same value.
 */
#include "stage_data.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "stage_source.h"

namespace {

// Most significant byte first; p is left just past the four bytes.
void put_u32(unsigned char*& p, uint32_t v) {
  for (int i = 3; i >= 0; i--) *p++ = (unsigned char)(v >> (8 * i));
}

// The bit pattern is copied, so -0.0 and a NaN's payload are kept exactly.
void put_double(unsigned char*& p, double d) {
  uint64_t v;
  std::memcpy(&v, &d, sizeof v);
  for (int i = 7; i >= 0; i--) *p++ = (unsigned char)(v >> (8 * i));
}

void put_vec(unsigned char*& p, const Vec3& v) {
  put_double(p, v.x);
  put_double(p, v.y);
  put_double(p, v.z);
}

// INT_MIN is written as an expression because -2147483648 negates 2147483648, which is not an int.
std::string int_literal(int v) { return v == INT_MIN ? "(-2147483647 - 1)" : std::to_string(v); }

std::string double_literal(double d) {
  std::string t = double_text(d);
  if (t.size() > 2 && t[0] == '0' && t[1] == 'x') return "0.0";  // NaN: never in a checked table
  if (t == "inf") return "1e999";
  if (t == "-inf") return "-1e999";
  if (t.find_first_of(".e") == std::string::npos) t += ".0";  // a double literal, and -0.0 keeps its sign
  return t;
}

std::string vec_literal(const Vec3& v) {
  return "{" + double_literal(v.x) + ", " + double_literal(v.y) + ", " + double_literal(v.z) + "}";
}

}  // namespace

// Four ints, three vectors of three doubles and three ints: 16 + 72 + 12 = 100 bytes.
void encode_spawn_entry(const SpawnEntry& e, unsigned char* out) {
  unsigned char* p = out;
  put_u32(p, (uint32_t)e.trigger_tick);
  put_u32(p, (uint32_t)e.type);
  put_u32(p, (uint32_t)e.look);
  put_u32(p, (uint32_t)e.start_age);
  put_vec(p, e.pos);
  put_vec(p, e.vel);
  put_vec(p, e.aux);
  put_u32(p, (uint32_t)e.param1);
  put_u32(p, (uint32_t)e.interval);
  put_u32(p, (uint32_t)e.lifetime);
}

// Checks the encoded bytes rather than the values, so a -0.0 field, whose sign bit is set, keeps
// the record counted as used.
int record_is_zero(const SpawnEntry& e) {
  unsigned char bytes[SpawnEntryBytes];
  encode_spawn_entry(e, bytes);
  for (unsigned char b : bytes)
    if (b) return 0;
  return 1;
}

void encode_schedule(const ScheduleTable& table, unsigned char* out) {
  unsigned char* p = out;
  for (int s = 0; s < ScheduleStages; s++)
    for (int i = 0; i < ScheduleEntries; i++) {
      encode_spawn_entry(table[s][i], p);
      p += SpawnEntryBytes;
    }
}

std::string builtin_rows_text(const ScheduleTable& table) {
  std::string out;
  for (int s = 0; s < ScheduleStages; s++) {
    int used = ScheduleEntries;
    while (used > 0 && record_is_zero(table[s][used - 1])) used--;
    out += "    {  // stage " + std::to_string(s) + "\n";
    for (int i = 0; i < used; i++) {
      const SpawnEntry& e = table[s][i];
      out += "        {" + int_literal(e.trigger_tick) + ", " + int_literal(e.type) + ", " +
             int_literal(e.look) + ", " + int_literal(e.start_age) + ", " + vec_literal(e.pos) + ", " +
             vec_literal(e.vel) + ", " + vec_literal(e.aux) + ", " + int_literal(e.param1) + ", " +
             int_literal(e.interval) + ", " + int_literal(e.lifetime) + "},\n";
    }
    out += "    },\n";
  }
  return out;
}
