/*
 * Runs the simulator through the shell with popen and parses its whitespace-separated report table
 * into Row values.
 */
#include "sim_output.h"

#include <cstdio>
#include <sstream>

std::string run_simulator(const std::string& arguments, int* exit_code) {
  // The arguments are appended unquoted, so redirections such as "2>/dev/null" take effect.
  const std::string command = std::string(BRAXELSIM_PROGRAM) + " " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  if (pipe == nullptr)
    return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  *exit_code = pclose(pipe);
  return out;
}

std::vector<Row> parse_rows(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Empty lines, comment lines and the header line starting with "stage" are skipped.
    if (line.empty() || line[0] == '#' || line.compare(0, 5, "stage") == 0)
      continue;
    std::istringstream f(line);
    Row r;
    std::string difficulty, lives, score, bosses, all_clear;
    f >> r.stage >> r.bot >> difficulty >> lives >> r.frames >> r.end_tick >> r.ending >>
        r.lives_lost >> score >> r.slots >> bosses >> r.escaped >> all_clear >> r.next_stage >>
        r.handover_difficulty >> r.lost_spawns;
    // A line with too few fields, or text where a number belongs, is dropped.
    if (f.fail())
      continue;
    // The bosses column has the form "destroyed/seen", so "1/2" gives 1 and 2.
    sscanf(bosses.c_str(), "%d/%d", &r.bosses_destroyed, &r.bosses_seen);
    r.all_clear = all_clear == "yes";
    rows.push_back(r);
  }
  return rows;
}
