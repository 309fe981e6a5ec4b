// braxel_stagedump: prints a stgseq.data as timetable source, all eight
// stages in one text, or one file per stage into a folder with --split.
// Compiling what it prints gives the same bytes back.
//
//   braxel_stagedump FILE [--split DIR]
//   braxel_stagedump --help
#include <cstdio>
#include <string>

#include "stage_data.h"
#include "stage_files.h"
#include "stage_source.h"

int main(int argc, char** argv) {
  const char* usage = "usage: braxel_stagedump FILE [--split DIR]\n";
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(usage, stdout);
    return 0;
  }
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--split")) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::string bytes;
  std::string error;
  if (!read_whole_file(argv[1], &bytes, &error)) {
    std::fprintf(stderr, "braxel_stagedump: %s %s\n", argv[1], error.c_str());
    return 1;
  }
  if (bytes.size() < (size_t)ScheduleBytes) {
    std::fprintf(stderr, "braxel_stagedump: %s holds %zu bytes; a timetable is %d bytes\n", argv[1], bytes.size(),
                 ScheduleBytes);
    return 1;
  }
  if (bytes.size() > (size_t)ScheduleBytes)
    std::fprintf(stderr, "braxel_stagedump: %s: the %zu bytes after the timetable are left out (the game ignores them)\n",
                 argv[1], bytes.size() - ScheduleBytes);
  static ScheduleTable table;
  decode_schedule((const unsigned char*)bytes.data(), table);
  // With --split the eight files are put in place only when all were written.
  OutputSet outputs;
  for (int s = 0; s < ScheduleStages; s++) {
    std::string text = stage_source_text(s, table[s], ScheduleEntries);
    if (argc == 2) {
      std::fputs(s ? "\n" : "", stdout);
      std::fputs(text.c_str(), stdout);
      continue;
    }
    std::string path = std::string(argv[3]) + "/stage" + std::to_string(s) + ".stg";
    if (!write_output(&outputs, "stage source", path, text, &error)) {
      discard_outputs(&outputs);
      std::fprintf(stderr, "braxel_stagedump: %s; nothing written\n", error.c_str());
      return 1;
    }
  }
  if (!commit_outputs(&outputs, &error)) {
    std::fprintf(stderr, "braxel_stagedump: %s\n", error.c_str());
    return 1;
  }
  return standard_output_ok("braxel_stagedump") ? 0 : 1;
}
