// What the replay tests share: a game recorded in this process, the byte
// layout of a replay file as docs/replays.md gives it (to damage one where
// it counts), and the programs run with their exit code and both outputs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Header fields: offset and size.
struct HeaderField {
  const char* name;
  size_t at;
  size_t bytes;
};
extern const HeaderField header_fields[];
const size_t HeaderBytes = 88;
size_t header_at(const char* name);

// A game of stage 0 recorded in this process, from a world that an earlier
// game left (shots in flight, slots used): a pattern of controls that
// changes every few ticks, shooting and dashing, for ticks ticks. Returns
// the file's bytes; the controls read in each tick in *controls.
std::string record_game_here(int ticks, std::vector<int>* controls = nullptr);
// The controls byte of each tick a replay plays back, read through the
// control tap while it is played in this process; empty if it cannot be.
std::vector<int> controls_played(const std::string& file);

// Little-endian numbers in a file's bytes.
uint32_t u32_at(const std::string& file, size_t at);
void put_u32(std::string& file, size_t at, uint32_t v);
void put_u64(std::string& file, size_t at, uint64_t v);
// Where the bytes of a global of the world lie in a file; 0 if not there.
size_t global_at(const std::string& file, const std::string& name);
// Where the runs of controls start.
size_t runs_at(const std::string& file);
// CRC-32 as zip and PNG have it, of the first n bytes, worked out here.
uint32_t crc32_bit_by_bit(const std::string& bytes, size_t n);
// The checksum made right again after the bytes were changed (by the
// game's own, for speed).
void reseal(std::string& file);

struct ProgramRun {
  int code;  // exit code; 128 + the signal that ended it
  std::string out;
  std::string err;
};
// Runs a shell command line from the current folder.
ProgramRun run_program(const std::string& command);
