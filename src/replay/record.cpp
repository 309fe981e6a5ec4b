#include "replay/record.h"

#include <ctime>

#include "platform/clock.h"
#include "prefs/file_block.h"
#include "stage/controls.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

namespace {

enum RecorderState { Idle, Armed, Recording, Full, Finished };

// The names of a world hold a few bytes each beside the bytes of the world.
const long MostWorldSectionBytes = WorldSnapshotBytes + 64 * 1024;
static_assert(ReplayHeaderBytes + MostWorldSectionBytes + static_cast<long>(MaxReplayRuns) * MaxRunBytes +
                      ReplayChecksumBytes <=
                  MaxReplayFileBytes,
              "a full recording must fit a replay file");

struct Recorder {
  int state;
  ReplayHeader header;
  WorldSnapshot world;
  int code;       // the controls of the run under way
  int length;     // its ticks so far
  int runs;       // runs begun
  int ticks;
  long runs_at;   // where the runs start in the file
  long end;       // where the next run goes
  // The file as it is made: header and world in front, then the runs, then
  // the checksum.
  unsigned char file[MaxReplayFileBytes];
};

Recorder recorder;

void put_run() {
  recorder.end += encode_run(recorder.code, recorder.length, recorder.file + recorder.end);
}

void tap_controls(const PlayerControls* c) {
  if (recorder.state != Recording)
    return;
  const int code = controls_code(c);
  if (recorder.length > 0 && code == recorder.code) {
    recorder.length++;
  } else {
    if (recorder.length > 0)
      put_run();
    recorder.code = code;
    recorder.length = 1;
    recorder.runs++;
  }
  recorder.ticks++;
}

// What the game came to, as the last recorded tick left it.
void note_result() {
  recorder.header.final_score = score;
  recorder.header.final_stage = stage;
}

void take_start() {
  save_world(&recorder.world);
  ReplayHeader& h = recorder.header;
  h = ReplayHeader{};
  h.start_stage = stage;
  h.start_lives = lives;
  h.start_coins = coins;
  h.random_state = static_cast<uint32_t>(rand_state);
  h.start_difficulty = difficulty;
  h.timetable = schedule_fingerprint(spawn_schedule);
  h.date = static_cast<int64_t>(time(nullptr));
  h.gameplay = GameplayVersion;
  recorder.code = 0;
  recorder.length = 0;
  recorder.runs = 0;
  recorder.ticks = 0;
  recorder.runs_at = ReplayHeaderBytes + world_section_bytes();
  recorder.end = recorder.runs_at;
  recorder.state = Recording;
  set_control_tap(tap_controls);
}

}  // namespace

void arm_recording() {
  set_control_tap(nullptr);
  recorder.state = Armed;
}

void note_play_tick() {
  if (recorder.state == Armed) {
    take_start();
  } else if (recorder.state == Recording &&
             (recorder.ticks >= MaxReplayTicks || recorder.runs >= MaxReplayRuns)) {
    note_result();
    recorder.state = Full;
    set_control_tap(nullptr);
  }
}

int recording_under_way() {
  return recorder.state == Armed || recorder.state == Recording || recorder.state == Full;
}

int finish_recording(int ending) {
  set_control_tap(nullptr);
  if (recorder.state == Recording && recorder.ticks > 0) {
    note_result();
    recorder.header.ending = ending;
  } else if (recorder.state == Full && recorder.ticks > 0) {
    recorder.header.ending = EndedRecordingFull;
  } else {
    recorder.state = Idle;
    return 0;
  }
  put_run();
  ReplayHeader& h = recorder.header;
  h.ticks = recorder.ticks;
  h.run_count = recorder.runs;
  h.runs_bytes = static_cast<int32_t>(recorder.end - recorder.runs_at);
  encode_replay_start(&h, &recorder.world, recorder.file);
  const uint32_t sum = replay_checksum(recorder.file, recorder.end);
  for (int i = 0; i < ReplayChecksumBytes; i++)
    recorder.file[recorder.end + i] = static_cast<unsigned char>(sum >> (8 * i));
  recorder.state = Finished;
  return 1;
}

const ReplayHeader* finished_header() { return &recorder.header; }

int save_recording(const char* path) {
  if (recorder.state != Finished)
    return 0;
  return write_whole_file(path, recorder.file, static_cast<int32_t>(recorder.end + ReplayChecksumBytes));
}
