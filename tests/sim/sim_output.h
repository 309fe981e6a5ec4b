// Runs the simulator program and reads its report table.
#pragma once
#include <string>
#include <vector>

// One line of the report table.
struct Row {
  int stage = -1;
  std::string bot;
  int frames = 0;
  int end_tick = 0;
  std::string ending;
  int lives_lost = 0;
  int slots = 0;
  int bosses_destroyed = 0;
  int bosses_seen = 0;
  std::string escaped;
  bool all_clear = false;
  int next_stage = -1;
  double handover_difficulty = 0;
  std::string lost_spawns;
};

// Standard output of braxelsim with the arguments; its exit status in *exit_code.
std::string run_simulator(const std::string& arguments, int* exit_code);
// The report lines of an output; comments, heads and other lines are skipped.
std::vector<Row> parse_rows(const std::string& text);
