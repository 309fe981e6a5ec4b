// Replay files that cannot be played: every way a file can be cut short,
// too long, of another version or build, damaged in its header, its world
// or its runs of controls gets one line naming the file and the reason, and
// exit code 2, from braxelsim --replay and from braxel_replay; and a
// deterministic pass of a few thousand damaged files through the reader and
// the playback, which may refuse them but never crash or hang.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "replay/play.h"
#include "render/draw_queue.h"
#include "replay_files.h"
#include "temp_dir.h"

namespace {

const int RecordedTicks = 150;

// The file every case damages: recorded once per process.
const std::string& valid_file() {
  static const std::string file = record_game_here(RecordedTicks);
  return file;
}

size_t run_count_of(const std::string& f) { return u32_at(f, header_at("run_count")); }

struct BadFile {
  const char* name;
  std::function<void(std::string&)> damage;
  bool sealed;         // the checksum made right again after the damage
  const char* reason;  // what the line says
};

void set_field(std::string& f, const char* field, uint32_t v) { put_u32(f, header_at(field), v); }

void set_double(std::string& f, double d) {
  uint64_t bits;
  memcpy(&bits, &d, sizeof bits);
  put_u64(f, header_at("difficulty"), bits);
}

void set_global(std::string& f, const char* name, size_t offset, uint32_t v) {
  put_u32(f, global_at(f, name) + offset, v);
}

void set_global_double(std::string& f, const char* name, double d) {
  uint64_t bits;
  memcpy(&bits, &d, sizeof bits);
  put_u64(f, global_at(f, name), bits);
}

void cut(std::string& f, size_t n) { f.resize(n); }

// clang-format off
const BadFile bad_files[] = {
  {"Empty", [](std::string& f) { cut(f, 0); }, false, "is not a replay: it is 0 bytes long"},
  {"Text", [](std::string& f) { f = "hello, world\n"; }, false, "does not start with BRXREPLY"},
  {"WrongMagic", [](std::string& f) { f[3] = 'X'; }, false, "does not start with BRXREPLY"},
  {"CutInMagic", [](std::string& f) { cut(f, 5); }, false, "is truncated: 5 bytes, a replay's header alone is 88"},
  {"CutAfterMagic", [](std::string& f) { cut(f, 8); }, false, "is truncated: 8 bytes"},
  {"CutInVersion", [](std::string& f) { cut(f, 11); }, false, "is truncated: 11 bytes"},
  {"CutInHeader", [](std::string& f) { cut(f, 87); }, false, "is truncated: 87 bytes, a replay's header alone is 88"},
  {"CutAfterHeader", [](std::string& f) { cut(f, 88); }, false, "is truncated: 88 bytes of the"},
  {"CutInWorld", [](std::string& f) { cut(f, 5000); }, false, "is truncated: 5000 bytes of the"},
  {"CutBeforeRuns", [](std::string& f) { cut(f, runs_at(f)); }, false, "bytes of the"},
  {"CutInRuns", [](std::string& f) { cut(f, runs_at(f) + 3); }, false, "bytes of the"},
  {"CutInChecksum", [](std::string& f) { cut(f, f.size() - 1); }, false, "bytes of the"},
  {"OneByteTooMany", [](std::string& f) { f += 'x'; }, false, "is damaged: it has 1 bytes more than its header gives"},
  {"TooLarge", [](std::string& f) { f.resize(7 << 20); }, false, "is too large for a replay (more than 6291456 bytes)"},
  {"Version2", [](std::string& f) { set_field(f, "version", 2); }, false, "is a replay of version 2; this program reads version 1"},
  {"Version0", [](std::string& f) { set_field(f, "version", 0); }, false, "is a replay of version 0"},
  {"HugeWorld", [](std::string& f) { set_field(f, "world_bytes", 0xFFFFFFF0u); }, false, "its header gives sizes no replay has"},
  {"HugeRuns", [](std::string& f) { set_field(f, "runs_bytes", 7u << 20); }, false, "its header gives sizes no replay has"},
  {"ReservedSet", [](std::string& f) { set_field(f, "reserved", 1); }, false, "its header gives sizes no replay has"},
  {"OneBitFlipped", [](std::string& f) { f[f.size() / 2] ^= 0x10; }, false, "is damaged: its checksum does not match its bytes"},
  {"EndingZero", [](std::string& f) { set_field(f, "ending", 0); }, true, "its ending code 0 is unknown"},
  {"EndingSix", [](std::string& f) { set_field(f, "ending", 6); }, true, "its ending code 6 is unknown"},
  {"StartStageNegative", [](std::string& f) { set_field(f, "start_stage", static_cast<uint32_t>(-1)); }, true, "its starting stage -1 is not 0 to 7"},
  {"StartStageEight", [](std::string& f) { set_field(f, "start_stage", 8); }, true, "its starting stage 8 is not 0 to 7"},
  {"FinalStageEight", [](std::string& f) { set_field(f, "final_stage", 8); }, true, "its last stage 8 is not 0 to 7"},
  {"NoLives", [](std::string& f) { set_field(f, "start_lives", 0); }, true, "its starting lives 0 are not 1 to 999"},
  {"ThousandLives", [](std::string& f) { set_field(f, "start_lives", 1000); }, true, "its starting lives 1000 are not 1 to 999"},
  {"DifficultyNaN", [](std::string& f) { set_double(f, std::nan("")); }, true, "its starting difficulty nan is not 0 to 1000"},
  {"DifficultyInfinite", [](std::string& f) { set_double(f, HUGE_VAL); }, true, "its starting difficulty inf is not 0 to 1000"},
  {"DifficultyNegative", [](std::string& f) { set_double(f, -1.0); }, true, "its starting difficulty -1 is not 0 to 1000"},
  {"DifficultyTooHigh", [](std::string& f) { set_double(f, 1000.5); }, true, "its starting difficulty 1000.5 is not 0 to 1000"},
  {"ScoreNegative", [](std::string& f) { set_field(f, "final_score", static_cast<uint32_t>(-5)); }, true, "its final score -5 is negative"},
  {"NoTicks", [](std::string& f) { set_field(f, "ticks", 0); }, true, "its tick count 0 is not 1 to 16777215"},
  {"TooManyTicks", [](std::string& f) { set_field(f, "ticks", 1u << 24); }, true, "its tick count 16777216 is not 1 to 16777215"},
  {"NoRuns", [](std::string& f) { set_field(f, "run_count", 0); }, true, "its 0 runs of controls do not fit its 150 ticks"},
  {"MoreRunsThanTicks", [](std::string& f) { set_field(f, "run_count", RecordedTicks + 1); }, true, "its 151 runs of controls do not fit its 150 ticks"},
  {"MillionsOfRuns", [](std::string& f) { set_field(f, "run_count", 0x7FFFFFFF); }, true, "runs of controls do not fit"},
  {"DateNegative", [](std::string& f) { put_u64(f, header_at("date"), static_cast<uint64_t>(-1)); }, true, "its date -1 is out of range"},
  {"WorldOfMoreGlobals", [](std::string& f) { set_field(f, "world_count", u32_at(f, header_at("world_count")) + 1); }, true, "was recorded by another build of the game: its world has"},
  {"GlobalRenamed", [](std::string& f) { f[HeaderBytes + 1] = 'X'; }, true, "was recorded by another build of the game: global 0 of its world is Xcore of 4 bytes, this build's is score of 4 bytes"},
  {"GlobalResized", [](std::string& f) { put_u32(f, HeaderBytes + 6, 8); }, true, "global 0 of its world is score of 8 bytes, this build's is score of 4 bytes"},
  {"AnAddressInTheWorld", [](std::string& f) { set_global(f, "control_source", 0, 0x401000); }, true, "is damaged: control_source holds an address"},
  {"ControlsByteOfNoControls", [](std::string& f) { f[runs_at(f)] = 0x03; }, true, "run 1 holds the controls byte 0x03"},
  {"ControlsByteTooHigh", [](std::string& f) { f[runs_at(f)] = 0x40; }, true, "run 1 holds the controls byte 0x40"},
  {"RunOfNoTicks", [](std::string& f) { f[runs_at(f) + 1] = 0; }, true, "run 1 is 0 ticks long"},
  {"RunLengthNeverEnds", [](std::string& f) { for (int i = 1; i <= 4; i++) f[runs_at(f) + i] = static_cast<char>(0xFF); }, true, "its controls end inside run 1"},
  {"RunsPastTheTicks", [](std::string& f) { set_field(f, "ticks", RecordedTicks - 1); }, true, "its runs of controls last past its 149 ticks"},
  {"RunsShortOfTheTicks", [](std::string& f) { set_field(f, "ticks", RecordedTicks + 1); }, true, "its runs of controls last 150 of its 151 ticks"},
  {"OneRunMoreThanThere", [](std::string& f) { set_field(f, "run_count", static_cast<uint32_t>(run_count_of(f) + 1)); }, true, "its controls end inside run"},
  {"OneRunLessThanThere", [](std::string& f) { set_field(f, "run_count", static_cast<uint32_t>(run_count_of(f) - 1)); }, true, "bytes follow its last run of controls"},
  {"HeaderAndWorldDisagree", [](std::string& f) { set_field(f, "start_lives", 4); }, true, "its world and its header disagree on the game's start"},
  {"ALiveActorAtTheStart", [](std::string& f) { set_global(f, "actors", 0, 20); }, true, "its world is no game's start (actors)"},
  {"StageUnderWay", [](std::string& f) { set_global(f, "stage_tick", 0, 5); }, true, "its world is no game's start (stage_tick)"},
  {"EffectCursorOutside", [](std::string& f) { set_global(f, "effect_cursor", 0, 99); }, true, "effect_cursor is 99 in its world"},
  {"QueueNotEmpty", [](std::string& f) { set_global(f, "queued_count", 0, 3); }, true, "queued_count is 3 in its world"},
  {"PlayerNowhere", [](std::string& f) { set_global_double(f, "player_pos", std::nan("")); }, true, "its world is no game's start (player_pos)"},
  {"ScoreGivenAtTheStart", [](std::string& f) { set_global(f, "score", 0, 5000000); }, true, "its world is no game's start (score)"},
  {"ShotOfNoKind", [](std::string& f) { set_global(f, "player_shots", 0, 9); }, true, "a player shot of type 9 is no shot"},
  {"FrameRateTextWithoutEnd", [](std::string& f) { memset(&f[global_at(f, "fps_text")], 'A', 64); }, true, "fps_text has no end in its world"},
};
// clang-format on

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class BadReplayTest : public TempDirTest, public ::testing::WithParamInterface<BadFile> {};

// One line, on standard error, that names the file and gives the reason.
void expect_one_line(const ProgramRun& run, const std::string& program, const char* reason) {
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_EQ(run.err.find(program + ": bad.replay "), 0u) << run.err;
  EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST_P(BadReplayTest, GetsOneLineAndExitCode2) {
  const BadFile& bad = GetParam();
  std::string file = valid_file();
  ASSERT_GT(file.size(), HeaderBytes);
  bad.damage(file);
  if (bad.sealed)
    reseal(file);
  ASSERT_TRUE(write_file_bytes("bad.replay", file));

  const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --schedule builtin --replay bad.replay");
  expect_one_line(sim, "braxelsim", bad.reason);
  EXPECT_EQ(sim.out, "") << "no report for a file that cannot be played";

  const ProgramRun viewer = run_program(std::string(BRAXEL_REPLAY_PROGRAM) + " bad.replay");
  expect_one_line(viewer, "braxel_replay", bad.reason);
  EXPECT_EQ(viewer.out.find("Replay "), std::string::npos) << viewer.out;
}

INSTANTIATE_TEST_SUITE_P(Replay, BadReplayTest, ::testing::ValuesIn(bad_files),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

class ReplayProgramsTest : public TempDirTest {};

// The file all the cases above damage plays, and matches.
TEST_F(ReplayProgramsTest, TheUndamagedFilePlaysAndMatches) {
  ASSERT_TRUE(write_file_bytes("good.replay", valid_file()));
  const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --schedule builtin --replay good.replay");
  EXPECT_EQ(sim.code, 0) << sim.err;
  EXPECT_NE(sim.out.find("in 150 ticks (back to the title); replayed score"), std::string::npos) << sim.out;
  EXPECT_NE(sim.out.find(": match\n"), std::string::npos) << sim.out;
}

TEST_F(ReplayProgramsTest, AMissingFileAndAFolderGetOneLine) {
  ASSERT_EQ(mkdir("folder.replay", 0755), 0);
  for (const char* name : {"missing.replay", "folder.replay"}) {
    const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --replay " + name);
    EXPECT_EQ(sim.code, 2) << name;
    EXPECT_EQ(sim.err.find(std::string("braxelsim: ") + name + " cannot be "), 0u) << sim.err;
    EXPECT_EQ(sim.err.find('\n'), sim.err.size() - 1) << sim.err;
  }
  const ProgramRun usage = run_program(std::string(BRAXEL_REPLAY_PROGRAM));
  EXPECT_EQ(usage.code, 2);
  EXPECT_EQ(usage.err, "usage: braxel_replay FILE\n");
}

// Damage of every kind, at random places, a few thousand times: each file
// is read as it is, and again with its checksum made right, so that the
// checks behind the checksum are reached; one that passes them is played. Nothing may crash or hang (the sanitizer build runs this
// too); a single bit flipped anywhere is always refused (by the checksum,
// when not by the header's sizes before it).
TEST(ReplayMutations, DamagedFilesAreRefusedOrPlayedNeverCrash) {
  const std::string good = valid_file();
  ASSERT_GT(good.size(), HeaderBytes);
  const size_t runs = runs_at(good);
  std::mt19937 random(20);
  auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
  // Most damage goes where the checks are: the header, the runs.
  auto somewhere = [&]() {
    switch (random() % 3) {
      case 0: return below(HeaderBytes);
      case 1: return runs + below(good.size() - runs);
      default: return below(good.size());
    }
  };
  int refused = 0;
  int played = 0;
  char error[ReplayErrorSize];
  const int Mutations = 3000;
  for (int n = 0; n < Mutations; n++) {
    std::string file = good;
    const int kind = n % 6;
    switch (kind) {
      case 0:  // one bit
        file[somewhere()] ^= static_cast<char>(1 << below(8));
        break;
      case 1:  // a few bytes set to edge values
        for (int k = 0; k < 1 + static_cast<int>(below(4)); k++) {
          static const unsigned char edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x3F, 0x40};
          file[somewhere()] = static_cast<char>(edges[below(sizeof edges)]);
        }
        break;
      case 2:  // cut short
        file.resize(below(file.size()));
        break;
      case 3: {  // a piece copied over another place
        const size_t from = somewhere();
        const size_t to = somewhere();
        const size_t n_bytes = 1 + below(64);
        for (size_t i = 0; i < n_bytes && from + i < file.size() && to + i < file.size(); i++)
          file[to + i] = good[from + i];
        break;
      }
      case 4: {  // bytes put in or taken out
        if (random() % 2 == 0)
          file.insert(somewhere(), std::string(1 + below(8), static_cast<char>(random())));
        else
          file.erase(somewhere(), 1 + below(8));
        break;
      }
      default:  // a header word set at random
        put_u32(file, 8 + 4 * below(20), static_cast<uint32_t>(random()));
        break;
    }
    for (int sealed = 0; sealed < 2; sealed++) {
      if (sealed)
        reseal(file);
      const unsigned char* bytes = reinterpret_cast<const unsigned char*>(file.data());
      error[0] = '\0';
      if (!use_replay_bytes(bytes, static_cast<long>(file.size()), error, sizeof error) ||
          !begin_playback(error, sizeof error)) {
        refused++;
        ASSERT_NE(error[0], '\0') << "mutation " << n << " refused without a reason";
        ASSERT_EQ(strchr(error, '\n'), nullptr) << error;
        continue;
      }
      ASSERT_FALSE(kind == 0 && !sealed && file != good) << "mutation " << n << " passed the checksum";
      // Every fourth to its end, the others through their first ticks,
      // where a damaged world shows at once.
      const int ticks = played % 4 == 0 ? RecordedTicks : 40;
      played++;
      while (!playback_over() && ticks_played() < ticks) {
        playback_tick();
        flush_draw_queue(-1);
      }
    }
  }
  // Both ways out were taken, many times.
  EXPECT_GT(refused, Mutations);
  EXPECT_GT(played, Mutations / 10);
}

}  // namespace
