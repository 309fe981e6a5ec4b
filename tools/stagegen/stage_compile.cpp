/*
 * Turns command-line paths into a schedule table. source_files expands each directory into its
 * .stg files. compile_sources then reads and parses every file, keeps the first source of each
 * stage, checks that source unless told not to, and copies its entries into the table.
 */
#include "stage_compile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "stage_checks.h"
#include "stage_files.h"

// A path that is not a directory passes through whatever its name. A directory adds only its own
// entries whose names end in .stg and are longer than that suffix, without recursion, sorted so
// their order is stable.
std::vector<std::string> source_files(const std::vector<std::string>& args, Diagnostics* diag) {
  std::vector<std::string> files;
  for (const std::string& a : args) {
    struct stat st;
    if (stat(a.c_str(), &st) != 0) {
      diag->add(a, 0, "", "cannot be read");
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      files.push_back(a);
      continue;
    }
    std::vector<std::string> found;
    if (DIR* d = opendir(a.c_str())) {
      while (dirent* ent = readdir(d)) {
        std::string name = ent->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".stg") == 0) found.push_back(a + "/" + name);
      }
      closedir(d);
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

// Starts from a zeroed table. A later source of the same stage is reported and skipped, and
// entries past 100 are dropped. unchecked skips only check_stage and the missing-stage report.
// Returns 1 when no errors were added, so diagnostics recorded earlier do not count.
int compile_sources(const std::vector<std::string>& files, int unchecked, ScheduleTable& table,
                    std::vector<SourceStage>* stages, Diagnostics* diag) {
  std::memset(&table, 0, sizeof table);
  size_t errors_before = diag->errors.size();
  for (const std::string& f : files) {
    std::string text;
    std::string error;
    if (!read_whole_file(f, &text, &error)) {
      diag->add(f, 0, "", error);
      continue;
    }
    parse_stage_source(f, text, stages, diag);
  }
  const SourceStage* seen[ScheduleStages] = {};
  for (const SourceStage& s : *stages) {
    if (seen[s.stage]) {
      diag->add(s.file, s.line, "stage", "stage " + std::to_string(s.stage) + " is also given in " + seen[s.stage]->file);
      continue;
    }
    seen[s.stage] = &s;
    if (s.entries.size() > (size_t)ScheduleEntries)
      diag->add(s.file, s.entries[ScheduleEntries].line, "", "a stage holds at most 100 entries");
    if (!unchecked) check_stage(s, diag);
    for (size_t i = 0; i < s.entries.size() && i < (size_t)ScheduleEntries; i++) table[s.stage][i] = s.entries[i].entry;
  }
  if (!unchecked)
    for (int s = 0; s < ScheduleStages; s++)
      if (!seen[s]) diag->add("(sources)", 0, "stage", "no source gives stage " + std::to_string(s));
  return diag->errors.size() == errors_before;
}
