/*
 * Records a scripted game to replay bytes and plays replay bytes back, collecting the controls
 * given or seen as small integer codes through the shared `noted` pointer, which `scripted` and
 * `tap` push to only while a caller has pointed it at a vector. The remaining helpers read and
 * write the file by hand: header offsets are looked up by name in `header_fields`, numbers are
 * little-endian, the world section of named globals follows the header and the runs follow it.
 * `reseal` rewrites the trailing checksum after a test edits the bytes, and `run_program` runs a
 * shell command and keeps its exit code, output and errors.
 */
#include "replay_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>

#include "driver/mode.h"
#include "objects/game_start.h"
#include "viewer/play.h"
#include "replay/record.h"
#include "driver/world.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "stage/controls.h"
#include "stage/schedule.h"
#include "temp_dir.h"

// clang-format off
const HeaderField header_fields[] = {
  {"magic",       0, 8},
  {"version",     8, 4},
  {"ending",     12, 4},
  {"start_stage", 16, 4},
  {"start_lives", 20, 4},
  {"start_coins", 24, 4},
  {"random",     28, 4},
  {"difficulty", 32, 8},
  {"timetable",  40, 8},
  {"final_score", 48, 4},
  {"final_stage", 52, 4},
  {"ticks",      56, 4},
  {"run_count",  60, 4},
  {"date",       64, 8},
  {"world_count", 72, 4},
  {"world_bytes", 76, 4},
  {"runs_bytes", 80, 4},
  {"gameplay",   84, 4},
  {nullptr,       0, 0},
};
// clang-format on

size_t header_at(const char* name) {
  // Linear search of the table up to its null-named end. An unknown name fails the test and
  // returns 0, so the caller then reads the offset of the first field.
  for (const HeaderField* f = header_fields; f->name != nullptr; f++)
    if (strcmp(f->name, name) == 0)
      return f->at;
  ADD_FAILURE() << "no header field " << name;
  return 0;
}

namespace {

// Controls held for a few ticks each: still, every direction, shooting,
// dashing, together.
const PlayerControls pattern[] = {
    {0, 0, 0, 0},  {-1, 0, 1, 0}, {-1, -1, 1, 0}, {0, -1, 0, 0}, {1, -1, 1, 0}, {1, 0, 0, 1},
    {1, 1, 1, 0},  {0, 1, 0, 0},  {-1, 1, 1, 1},  {0, 0, 1, 0},
};
const int PatternSize = sizeof pattern / sizeof pattern[0];
int pattern_tick = 0;

int code_of(const PlayerControls* c) {
  // Packs the controls into 0 to 63: horizontal and vertical, each -1 to 1, become 0 to 2 in bits
  // 0-1 and 2-3, shot is bit 4 and dash bit 5. Horizontal 1, vertical -1, shot 1 and no dash give
  // 2 + 0 + 16 = 18.
  return c->horizontal + 1 + 4 * (c->vertical + 1) + 16 * c->shot + 32 * c->dash;
}

// Where the controls given or seen go, when anywhere.
std::vector<int>* noted = nullptr;

// Each pattern entry lasts 7 ticks, but every 13th tick runs one entry ahead. Tick 0 already takes
// entry 1. Ticks 21 to 27 take entry 3, except tick 26, which takes entry 4 for a single tick.
void scripted(PlayerControls* out) {
  // Runs of mostly 7 ticks, some of 1.
  const int step = pattern_tick / 7 + (pattern_tick % 13 == 0);
  *out = pattern[step % PatternSize];
  pattern_tick++;
  if (noted != nullptr)
    noted->push_back(code_of(out));
}

void tap(const PlayerControls* c) {
  if (noted != nullptr)
    noted->push_back(code_of(c));
}

}  // namespace

std::string record_game_here(int ticks, std::vector<int>* controls) {
  build_shape_tables();
  build_sine_tables();
  use_builtin_schedule();
  reset_world();
  // The script depends only on `pattern_tick`, so resetting it here gives the same controls on
  // every call.
  pattern_tick = 0;
  set_control_source(scripted);
  // An earlier game leaves shots, effects and used slots behind.
  start_game(0);
  for (int t = 0; t < 400; t++) {
    play_tick_unpaused();
    flush_draw_queue(-1);
  }
  start_game(0);
  std::vector<int> given;
  // `noted` is set only after the warm-up game, so `given` holds the controls of the recorded
  // ticks alone.
  noted = &given;
  arm_recording();
  for (int t = 0; t < ticks; t++) {
    note_play_tick();
    play_tick_unpaused();
    flush_draw_queue(-1);
  }
  finish_recording(EndedToTitle);
  noted = nullptr;
  if (controls != nullptr)
    *controls = given;
  const std::string name = "recorded-here.replay";
  // A failed save gives an empty string. Otherwise the file is read back and removed, so nothing
  // is left in the working directory.
  if (!save_recording(name.c_str()))
    return "";
  const std::string bytes = read_file_bytes(name);
  remove(name.c_str());
  return bytes;
}

std::vector<int> controls_played(const std::string& file) {
  char error[ReplayErrorSize];
  std::vector<int> played;
  if (!use_replay_bytes(reinterpret_cast<const unsigned char*>(file.data()),
                        static_cast<long>(file.size()), error, sizeof error) ||
      !begin_playback(error, sizeof error)) {
    // On a bad file or a failed start, the error text is reported and an empty list is returned.
    ADD_FAILURE() << error;
    return played;
  }
  noted = &played;
  // The tap and `noted` are both cleared after playback, so later ticks push nowhere.
  set_control_tap(tap);
  while (!playback_over()) {
    playback_tick();
    flush_draw_queue(-1);
  }
  set_control_tap(nullptr);
  noted = nullptr;
  return played;
}

// Little-endian: the byte at `at + 3` is the most significant. Bytes 01 02 00 00 give 0x201 = 513.
uint32_t u32_at(const std::string& file, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--)
    v = (v << 8) | static_cast<unsigned char>(file[at + i]);
  return v;
}

void put_u32(std::string& file, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++)
    file[at + i] = static_cast<char>(v >> (8 * i));
}

void put_u64(std::string& file, size_t at, uint64_t v) {
  for (int i = 0; i < 8; i++)
    file[at + i] = static_cast<char>(v >> (8 * i));
}

// Walks the world section as a chain of entries: a length byte, the name, a 4-byte size, then the
// data. Returns the offset of the data of the first entry with that name, or 0 when none matches
// before the section or the file ends.
size_t global_at(const std::string& file, const std::string& name) {
  size_t p = HeaderBytes;
  const size_t end = HeaderBytes + u32_at(file, header_at("world_bytes"));
  while (p < end && p < file.size()) {
    const size_t name_bytes = static_cast<unsigned char>(file[p]);
    const std::string here = file.substr(p + 1, name_bytes);
    const size_t bytes = u32_at(file, p + 1 + name_bytes);
    p += 1 + name_bytes + 4;
    if (here == name)
      return p;
    p += bytes;
  }
  return 0;
}

// The runs section starts right after the header and the world section.
size_t runs_at(const std::string& file) { return HeaderBytes + u32_at(file, header_at("world_bytes")); }

// Standard reflected CRC-32 (polynomial 0xEDB88320, start and final xor all ones), one bit at a
// time, as a slow reference.
uint32_t crc32_bit_by_bit(const std::string& bytes, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; i++) {
    c ^= static_cast<unsigned char>(bytes[i]);
    for (int k = 0; k < 8; k++)
      c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// The last four bytes hold the checksum of everything before them. Files shorter than four bytes
// are left as they are.
void reseal(std::string& file) {
  if (file.size() < 4)
    return;
  const long n = static_cast<long>(file.size()) - 4;
  put_u32(file, file.size() - 4, replay_checksum(reinterpret_cast<const unsigned char*>(file.data()), n));
}

ProgramRun run_program(const std::string& command) {
  const std::string line = command + " > run-out.txt 2> run-err.txt";
  const int status = system(line.c_str());
  ProgramRun run;
  // A normal exit keeps its status; a killed program reports 128 plus the signal number, as shells
  // do, so a segmentation fault (signal 11) gives 139.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = read_file_bytes("run-out.txt");
  run.err = read_file_bytes("run-err.txt");
  remove("run-out.txt");
  remove("run-err.txt");
  return run;
}
