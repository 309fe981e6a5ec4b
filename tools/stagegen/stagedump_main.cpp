// braxel_stagedump: prints a stgseq.data as timetable source, all eight
// stages in one text, or one file per stage into a folder with --split.
// Compiling what it prints gives the same bytes back.
//
//   braxel_stagedump FILE [--split DIR]
//   braxel_stagedump --help
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "stage_data.h"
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
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "braxel_stagedump: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string bytes = buf.str();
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
  for (int s = 0; s < ScheduleStages; s++) {
    std::string text = stage_source_text(s, table[s], ScheduleEntries);
    if (argc == 2) {
      std::fputs(s ? "\n" : "", stdout);
      std::fputs(text.c_str(), stdout);
      continue;
    }
    std::string path = std::string(argv[3]) + "/stage" + std::to_string(s) + ".stg";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::fprintf(stderr, "braxel_stagedump: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
