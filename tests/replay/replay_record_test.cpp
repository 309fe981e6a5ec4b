// Recording: the controls of every tick come back tick for tick from the
// file, whatever the lengths of their runs; the header says where the game
// started and what it came to; a recording that fills up stops and says
// so; and the game program's files: last.replay after every game,
// best.replay only for a better score, a damaged best.replay kept aside, a
// failed write told in one line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "capture_stdout.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "objects/game_start.h"
#include "viewer/play.h"
#include "replay/record.h"
#include "replay/saves.h"
#include "driver/world.h"
#include "platform/sound.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "replay_files.h"
#include "stage/controls.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "temp_dir.h"

namespace {

class RecordingTest : public TempDirTest {};

TEST_F(RecordingTest, AGamePlaysBackWithTheControlsOfEveryTick) {
  std::vector<int> given;
  const std::string file = record_game_here(3000, &given);
  ASSERT_EQ(given.size(), 3000u);
  const int final_score = score;
  const int final_stage = stage;

  EXPECT_EQ(file.substr(0, 8), "BRXREPLY");
  EXPECT_EQ(u32_at(file, header_at("version")), 2u);
  EXPECT_EQ(u32_at(file, header_at("gameplay")), 1u);
  EXPECT_EQ(u32_at(file, header_at("ending")), 2u);  // back to the title
  EXPECT_EQ(u32_at(file, header_at("start_stage")), 0u);
  EXPECT_EQ(u32_at(file, header_at("start_lives")), 3u);
  EXPECT_EQ(u32_at(file, header_at("ticks")), 3000u);
  EXPECT_EQ(static_cast<int>(u32_at(file, header_at("final_score"))), final_score);
  EXPECT_EQ(static_cast<int>(u32_at(file, header_at("final_stage"))), final_stage);
  size_t changes = 1;
  for (size_t t = 1; t < given.size(); t++)
    changes += given[t] != given[t - 1];
  EXPECT_EQ(u32_at(file, header_at("run_count")), changes);
  EXPECT_EQ(u32_at(file, file.size() - 4), crc32_bit_by_bit(file, file.size() - 4));

  EXPECT_EQ(controls_played(file), given);
  EXPECT_EQ(score, final_score);
  EXPECT_EQ(stage, final_stage);
  EXPECT_EQ(ticks_played(), 3000);
}

// The recorder and the playback meet only at the controls: they are driven
// here without the gameplay between, so that long runs cost nothing.
// The controls byte of each tick: runs of the given lengths, taking turns
// between right, down and shot, and left, up and dash.
std::vector<int> tick_codes;
int given_tick = 0;

void set_runs(const std::vector<int>& lengths) {
  tick_codes.clear();
  for (size_t r = 0; r < lengths.size(); r++)
    tick_codes.insert(tick_codes.end(), lengths[r], r % 2 == 0 ? 0x16 : 0x29);
}

void by_run_lengths(PlayerControls* out) {
  controls_of_code(tick_codes[given_tick++], out);
}

// Records the ticks of tick_codes, controls only; the file's bytes. Before
// tick t, each_tick(t) when given.
std::string record_controls(void (*each_tick)(int) = nullptr) {
  const int ticks = static_cast<int>(tick_codes.size());
  reset_world();
  start_game(0);
  given_tick = 0;
  set_control_source(by_run_lengths);
  arm_recording();
  PlayerControls c;
  for (int t = 0; t < ticks; t++) {
    if (each_tick != nullptr)
      each_tick(t);
    note_play_tick();
    read_player_controls(&c);
  }
  EXPECT_TRUE(finish_recording(EndedGameOver));
  EXPECT_TRUE(save_recording("controls.replay"));
  return read_file_bytes("controls.replay");
}

TEST_F(RecordingTest, RunsOfEveryLengthComeBackTickForTick) {
  // The lengths where a run takes one, two and three more bytes.
  set_runs({1, 127, 128, 1, 16383, 16384, 2, 3});
  const int ticks = static_cast<int>(tick_codes.size());
  const std::string file = record_controls();
  ASSERT_EQ(u32_at(file, header_at("run_count")), 8u);
  // Each run: its controls byte, then its length seven bits a byte.
  EXPECT_EQ(u32_at(file, header_at("runs_bytes")), 2u + 2 + 3 + 2 + 3 + 4 + 2 + 2);
  const size_t runs = runs_at(file);
  EXPECT_EQ(static_cast<unsigned char>(file[runs + 2]), 0x29);
  EXPECT_EQ(static_cast<unsigned char>(file[runs + 3]), 0x7F);
  EXPECT_EQ(static_cast<unsigned char>(file[runs + 5]), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(file[runs + 6]), 0x01);

  char error[ReplayErrorSize];
  ASSERT_TRUE(load_replay("controls.replay", error, sizeof error)) << error;
  reset_world();
  ASSERT_TRUE(begin_playback(error, sizeof error)) << error;
  PlayerControls c;
  for (int t = 0; t < ticks; t++) {
    read_player_controls(&c);
    ASSERT_EQ(controls_code(&c), tick_codes[t]) << "tick " << t;
  }
}

// A million changes of the controls fill the recording: it stops at a
// tick's end, the game goes on unrecorded, and the file says so.
// Its final score is the one the game had when it filled: what comes after
// is not in the file.
TEST_F(RecordingTest, AFullRecordingStopsAndIsMarkedIncomplete) {
  set_runs(std::vector<int>(MaxReplayRuns + 10, 1));
  const std::string file = record_controls([](int t) { score = t <= MaxReplayRuns ? 700 : 900; });
  EXPECT_EQ(u32_at(file, header_at("final_score")), 700u);
  EXPECT_EQ(u32_at(file, header_at("ending")), 4u);
  EXPECT_EQ(u32_at(file, header_at("ticks")), static_cast<uint32_t>(MaxReplayRuns));
  EXPECT_EQ(u32_at(file, header_at("run_count")), static_cast<uint32_t>(MaxReplayRuns));
  char error[ReplayErrorSize];
  ASSERT_TRUE(load_replay("controls.replay", error, sizeof error)) << error;
  char line[ReplayErrorSize];
  describe_replay(loaded_header(), line, sizeof line);
  EXPECT_NE(strstr(line, "(recording full, incomplete)"), nullptr) << line;
}

// The game program's files, with the mode machine's notes as it gives
// them: a new game, its ticks, then the mode that ends it.
class GameFilesTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    build_shape_tables();
    build_sine_tables();
    use_builtin_schedule();
    set_music_enabled(0);
    reset_world();
    set_control_source(still);
    record_player_games();
  }

  static void still(PlayerControls* out) { *out = PlayerControls{0, 0, 0, 0}; }

  // A game of ticks ticks, ended by the mode; its final score.
  int play_game(int ticks, int ending_mode) {
    start_game(0);
    note_new_game();
    for (int t = 0; t < ticks; t++) {
      note_play_tick();
      play_tick_unpaused();
      flush_draw_queue(-1);
    }
    note_game_mode(ending_mode);
    return score;
  }
};

TEST_F(GameFilesTest, EveryGameGoesToLastReplayAndOnlyAHigherScoreToBestReplay) {
  StdoutCapture quiet;
  const int first = play_game(400, GameOver);
  const std::string first_file = read_file_bytes(LastReplayFile);
  EXPECT_EQ(u32_at(first_file, header_at("ending")), 1u);  // game over
  EXPECT_EQ(static_cast<int>(u32_at(first_file, header_at("final_score"))), first);
  EXPECT_EQ(read_file_bytes(BestReplayFile), first_file);

  const int second = play_game(200, AttractReset);
  ASSERT_LT(second, first);
  const std::string second_file = read_file_bytes(LastReplayFile);
  EXPECT_EQ(u32_at(second_file, header_at("ending")), 2u);  // Esc back to the title
  EXPECT_EQ(u32_at(second_file, header_at("ticks")), 200u);
  EXPECT_EQ(read_file_bytes(BestReplayFile), first_file);

  // The same score again, ended otherwise: not higher, so the best stays.
  const int same = play_game(400, AttractReset);
  ASSERT_EQ(same, first);
  EXPECT_EQ(read_file_bytes(BestReplayFile), first_file);

  const int third = play_game(600, AttractReset);
  ASSERT_GT(third, first);
  EXPECT_EQ(read_file_bytes(BestReplayFile), read_file_bytes(LastReplayFile));
  EXPECT_EQ(quiet.finish(), "") << "a game that is saved prints nothing";
  struct stat st;
  EXPECT_NE(stat("last.replay.new", &st), 0) << "the temporary file is gone";
}

// Even a worse game then takes the place of a best.replay that cannot be
// read, which keeps its bytes under another name.
TEST_F(GameFilesTest, ADamagedBestReplayIsKeptAsideNotLost) {
  StdoutCapture out;
  play_game(400, GameOver);
  std::string best = read_file_bytes(BestReplayFile);
  const size_t whole = best.size();
  best.resize(1000);
  ASSERT_TRUE(write_file_bytes(BestReplayFile, best));
  play_game(100, GameOver);
  EXPECT_EQ(out.finish(), "best.replay is truncated: 1000 bytes of the " + std::to_string(whole) +
                              " its header gives; kept as best.replay.damaged.\n");
  EXPECT_EQ(read_file_bytes("best.replay.damaged"), best);
  EXPECT_EQ(read_file_bytes(BestReplayFile), read_file_bytes(LastReplayFile));
}

// A folder in best.replay's place cannot be read; it is moved aside whole,
// with what it holds, and the game's replay takes its place.
TEST_F(GameFilesTest, AFolderInBestReplaysPlaceIsKeptAside) {
  ASSERT_EQ(mkdir(BestReplayFile, 0755), 0);
  ASSERT_TRUE(write_file_bytes(std::string(BestReplayFile) + "/keep", "x"));
  StdoutCapture out;
  play_game(100, GameOver);
  EXPECT_EQ(out.finish(), "best.replay cannot be read: Is a directory; kept as best.replay.damaged.\n");
  EXPECT_EQ(read_file_bytes("best.replay.damaged/keep"), "x");
  EXPECT_EQ(read_file_bytes(BestReplayFile), read_file_bytes(LastReplayFile));
}

TEST_F(GameFilesTest, AFailedWriteIsOneLineAndLosesNothingElse) {
  // The temporary file's name is taken by a folder that cannot be removed.
  ASSERT_EQ(mkdir("last.replay.new", 0755), 0);
  ASSERT_TRUE(write_file_bytes("last.replay.new/keep", "x"));
  ASSERT_TRUE(write_file_bytes(LastReplayFile, "the last game before"));
  StdoutCapture out;
  play_game(100, GameOver);
  EXPECT_EQ(out.finish(), "last.replay could not be written: Is a directory\n");
  EXPECT_EQ(read_file_bytes(LastReplayFile), "the last game before");
  EXPECT_EQ(u32_at(read_file_bytes(BestReplayFile), header_at("ticks")), 100u);
}

}  // namespace
