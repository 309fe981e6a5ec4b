// The reverse tool on any timetable file: the bytes (filled up with zeros to
// a whole file, cut after it, as the tool reads them) decoded by the game's
// decoder and printed stage by stage as braxel_stagedump prints them. The
// printed stages must read back, without an error, to the same bytes. The
// stages the input does not reach are all zeros and are left out.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "stage_data.h"
#include "stage_source.h"

namespace {

const size_t StageBytes = ScheduleEntries * SpawnEntryBytes;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static unsigned char file[ScheduleBytes];
  memset(file, 0, sizeof file);
  memcpy(file, data, size < sizeof file ? size : sizeof file);
  const size_t reached = (size + StageBytes - 1) / StageBytes;
  for (int s = 0; s < ScheduleStages && static_cast<size_t>(s) < reached; s++) {
    const unsigned char* bytes = file + s * StageBytes;
    SpawnEntry records[ScheduleEntries];
    for (int i = 0; i < ScheduleEntries; i++)
      decode_spawn_entry(bytes + i * SpawnEntryBytes, &records[i]);
    const std::string text = stage_source_text(s, records, ScheduleEntries);
    std::vector<SourceStage> read;
    Diagnostics diag;
    FUZZ_CHECK(parse_stage_source("stage" + std::to_string(s) + ".stg", text, &read, &diag) == 0);
    FUZZ_CHECK(read.size() == 1 && read[0].stage == s);
    const std::vector<SourceEntry>& entries = read[0].entries;
    FUZZ_CHECK(entries.size() <= static_cast<size_t>(ScheduleEntries));
    static const unsigned char zero[SpawnEntryBytes] = {};
    for (int i = 0; i < ScheduleEntries; i++) {
      unsigned char back[SpawnEntryBytes];
      if (static_cast<size_t>(i) < entries.size())
        encode_spawn_entry(entries[i].entry, back);
      else
        memcpy(back, zero, sizeof back);
      FUZZ_CHECK(memcmp(back, bytes + i * SpawnEntryBytes, sizeof back) == 0);
    }
  }
  return 0;
}
