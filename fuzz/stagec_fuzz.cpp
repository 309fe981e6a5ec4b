// The stage compiler on any source text: read, checked as braxel_stagec
// checks it, assembled. Whatever the text, every message is one printable
// line, and every stage read without an error prints back (as the reverse
// tool prints it) into a text that reads back to the same records, bit for
// bit.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "stage_checks.h"
#include "stage_data.h"
#include "stage_source.h"

namespace {

void check_messages(const Diagnostics& diag) {
  for (const std::string& m : diag.errors)
    for (unsigned char c : m)
      FUZZ_CHECK(c >= 0x20 && c != 0x7f);
}

// The stage's records as a table row: its entries, zeros behind them.
void records_of(const SourceStage& s, SpawnEntry* row) {
  memset(row, 0, sizeof(SpawnEntry) * ScheduleEntries);
  for (size_t i = 0; i < s.entries.size(); i++)
    row[i] = s.entries[i].entry;
}

bool same_records(const SpawnEntry* a, const SpawnEntry* b) {
  for (int i = 0; i < ScheduleEntries; i++) {
    unsigned char x[SpawnEntryBytes];
    unsigned char y[SpawnEntryBytes];
    encode_spawn_entry(a[i], x);
    encode_spawn_entry(b[i], y);
    if (memcmp(x, y, sizeof x) != 0)
      return false;
  }
  return true;
}

void check_round_trip(const SourceStage& s) {
  static SpawnEntry row[ScheduleEntries];
  static SpawnEntry again[ScheduleEntries];
  records_of(s, row);
  const std::string text = stage_source_text(s.stage, row, ScheduleEntries);
  std::vector<SourceStage> read;
  Diagnostics diag;
  FUZZ_CHECK(parse_stage_source("printed.stg", text, &read, &diag) == 0);
  FUZZ_CHECK(read.size() == 1 && read[0].stage == s.stage);
  records_of(read[0], again);
  FUZZ_CHECK(same_records(row, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<SourceStage> stages;
  Diagnostics diag;
  const int errors = parse_stage_source("stage3.stg", text, &stages, &diag);
  static ScheduleTable table;
  memset(&table, 0, sizeof table);
  for (const SourceStage& s : stages) {
    check_stage(s, &diag);
    for (size_t i = 0; i < s.entries.size() && i < static_cast<size_t>(ScheduleEntries); i++)
      table[s.stage][i] = s.entries[i].entry;
  }
  check_messages(diag);
  static unsigned char file[ScheduleBytes];
  encode_schedule(table, file);
  if (errors == 0)
    for (const SourceStage& s : stages)
      if (s.entries.size() <= static_cast<size_t>(ScheduleEntries))
        check_round_trip(s);
  return 0;
}
