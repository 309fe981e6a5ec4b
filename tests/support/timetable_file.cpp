/*
 * Fills stage 0 with the given rows, ends each stage with terminating_entry, and encodes the table
 * as file bytes.
 */
#include "timetable_file.h"

#include "stage_checks.h"
#include "stage_data.h"
#include "temp_dir.h"

std::string timetable_bytes(const std::vector<SpawnEntry>& stage0_rows) {
  // One slot must stay free for the terminator, so ScheduleEntries rows or more return an empty
  // string.
  if (stage0_rows.size() >= static_cast<size_t>(ScheduleEntries))
    return "";
  ScheduleTable table = {};
  for (size_t i = 0; i < stage0_rows.size(); i++)
    table[0][i] = stage0_rows[i];
  // In stage 0 the terminator follows the rows; in every other stage it is entry 0.
  for (int s = 0; s < ScheduleStages; s++)
    table[s][s == 0 ? stage0_rows.size() : 0] = terminating_entry;
  std::string bytes(ScheduleBytes, '\0');
  encode_schedule(table, reinterpret_cast<unsigned char*>(&bytes[0]));
  return bytes;
}

bool write_timetable(const std::string& path, const std::vector<SpawnEntry>& stage0_rows) {
  const std::string bytes = timetable_bytes(stage0_rows);
  return !bytes.empty() && write_file_bytes(path, bytes);
}
