// The replay file: where a game started (its start values, the fingerprint
// of the timetable in force, and the globals of the world that the gameplay
// reads before it writes them, as the game's first tick found them) and the
// controls the player code read in every tick, with what the game came to.
// Whole files are checked before anything of them is used; docs/replays.md
// gives the byte layout.
#pragma once
#include <cstdint>

#include "replay/carried.h"
#include "stage/controls.h"

// The layout of the file.
const int ReplayVersion = 2;
// The rules of play a replay's score holds for: moves on with every change
// of play that makes a recorded game come out otherwise, so that older
// files are named as such instead of played to a different end.
const int GameplayVersion = 1;
const int ReplayMagicBytes = 8;
const int ReplayHeaderBytes = 88;
const int ReplayChecksumBytes = 4;
// A recording stops at whichever comes first (the file is then marked
// incomplete): 79 hours of play, or a million changes of the controls.
const int MaxReplayTicks = (1 << 24) - 1;
const int MaxReplayRuns = 1 << 20;
// A run is a controls byte and its length in one to four bytes.
const int MaxRunBytes = 5;
const long MaxReplayFileBytes = 6L << 20;
// Room for the reason a file is refused.
const int ReplayErrorSize = 200;

// How the recorded game ended.
enum ReplayEnding {
  EndedGameOver = 1,       // the game ran to its end
  EndedToTitle = 2,        // Esc back to the title
  EndedProgramClosed = 3,  // the window closed or the program was stopped
  EndedRecordingFull = 4,  // the recording was full: the game went on unrecorded
  EndedTickLimit = 5       // the simulator's tick limit
};
const int LastReplayEnding = EndedTickLimit;

struct ReplayHeader {
  int32_t ending;             // ReplayEnding
  int32_t start_stage;        // 0..7
  int32_t start_lives;        // 1..999
  int32_t start_coins;
  uint32_t random_state;      // the random generator's position at the start
  double start_difficulty;    // 0..1000
  uint64_t timetable;         // schedule_fingerprint of the timetable played
  int32_t final_score;        // >= 0
  int32_t final_stage;        // 0..7
  int32_t ticks;              // 1..MaxReplayTicks
  int32_t run_count;          // 1..ticks, at most MaxReplayRuns
  int64_t date;               // seconds since 1970, UTC
  int32_t runs_bytes;         // the controls' bytes
  int32_t gameplay;           // GameplayVersion of the build that recorded it
};

// The reason a file is refused, formatted into error; returns 0.
int refuse_replay(char* error, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Whether a recording went to the end of its game; the others stopped on the
// way (the ending says why).
int replay_complete(const ReplayHeader* h);
// "game over", "back to the title", ...
const char* replay_ending_name(int ending);

// When a replay was recorded, in local time: "2026-12-17 05:39".
void replay_date(const ReplayHeader* h, char* out, int size);
// One line on a replay: when it was recorded (local time), where the game
// started and got to, its score, ticks and ending, and its versions.
void describe_replay(const ReplayHeader* h, char* out, int size);

// The controls of a tick as one byte: horizontal + 1 and vertical + 1 in two
// bits each, shot and dash. controls_of_code gives 0 for a byte no controls
// make.
int controls_code(const PlayerControls* c);
int controls_of_code(int code, PlayerControls* out);

// CRC-32 (the one of zip and PNG) of n bytes.
uint32_t replay_checksum(const unsigned char* data, long n);

// Bytes of the world section of this build's files: for each recorded
// global of the world (replay/carried.h), its name and size, then its bytes.
int world_section_bytes();
// The header and the world section (ReplayHeaderBytes + world_section_bytes()
// bytes) into out, the recorded globals taken from the snapshot.
void encode_replay_start(const ReplayHeader* h, const WorldSnapshot* world, unsigned char* out);
// Puts the recorded globals of a decoded world section in place.
void put_recorded_world(const unsigned char* world);
// One run into out; the bytes written.
int encode_run(int code, int length, unsigned char* out);

// A whole file checked, in this order: mark, version, size, checksum, every
// header field, the gameplay version, the world's layout against this
// build's recorded globals, every run. 1 with the header filled in and the
// world section and the runs pointing into data; or 0 with the reason, one
// line without its end, in error.
int decode_replay(const unsigned char* data, long length, ReplayHeader* header,
                  const unsigned char** world, const unsigned char** runs, char* error,
                  int error_size);

// A replay file's header, checked with the file's checksum (its world and
// controls are not looked at): for the score a file on disk holds. 1, or 0
// with the reason.
int read_replay_header(const char* path, ReplayHeader* header, char* error, int error_size);

// Walks the runs of a decoded replay, one tick at a time.
struct RunCursor {
  const unsigned char* at;
  const unsigned char* end;
  int code;
  int left;  // ticks left in the current run
};
void start_runs(RunCursor* c, const unsigned char* runs, int runs_bytes);
// The controls byte of the next tick; -1 past the last run.
int next_tick_code(RunCursor* c);
