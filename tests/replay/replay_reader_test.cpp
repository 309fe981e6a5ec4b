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

#include "objects/actors.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "stage/game_state.h"
#include "viewer/play.h"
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

void put_double(std::string& f, size_t at, double d) {
  uint64_t bits;
  memcpy(&bits, &d, sizeof bits);
  put_u64(f, at, bits);
}

void set_double(std::string& f, double d) { put_double(f, header_at("difficulty"), d); }

void set_global(std::string& f, const char* name, size_t offset, uint32_t v) {
  put_u32(f, global_at(f, name) + offset, v);
}

void cut(std::string& f, size_t n) { f.resize(n); }

// A field of player shot i, as the world section holds it: records of 144
// bytes, the kind at 0, the age at 8, the target at 24, the position at 48,
// the velocity at 72.
enum CarriedShotField { ShotKindAt = 0, ShotAgeAt = 8, ShotTargetAt = 24, ShotPosAt = 48, ShotVelAt = 72 };
size_t shot_at(const std::string& f, int i, size_t field) {
  return global_at(f, "player_shots") + i * 144 + field;
}

// A shot of kind type, age ticks old, at pos and flying at vel a tick.
void set_shot(std::string& f, int i, int type, int age, Vec3 pos, Vec3 vel) {
  put_u32(f, shot_at(f, i, ShotKindAt), static_cast<uint32_t>(type));
  put_u32(f, shot_at(f, i, ShotAgeAt), static_cast<uint32_t>(age));
  for (int k = 0; k < 3; k++) {
    put_double(f, shot_at(f, i, ShotPosAt) + 8 * k, (&pos.x)[k]);
    put_double(f, shot_at(f, i, ShotVelAt) + 8 * k, (&vel.x)[k]);
  }
}

// Blast shots parked ahead of the player, standing still and never growing
// old: they would destroy everything that comes.
void park_forged_shots(std::string& f) {
  for (int i = 0; i < 8; i++)
    set_shot(f, i, 3, -2147483000, {-128.0 + 32.0 * i, 400.0, 600.0}, {0.0, 0.0, 0.0});
}

// The most coins there are, in the header and (where a file has it) the
// world: the next coin collected would overflow.
void give_all_coins(std::string& f) {
  set_field(f, "start_coins", 0x7FFFFFFF);
  if (global_at(f, "coins") != 0)
    put_u32(f, global_at(f, "coins"), 0x7FFFFFFF);
}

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
  {"Version1", [](std::string& f) { set_field(f, "version", 1); }, false, "was recorded by an earlier format of replays (version 1); this program reads version 2"},
  {"Version3", [](std::string& f) { set_field(f, "version", 3); }, false, "is a replay of version 3; this program reads version 2"},
  {"Version0", [](std::string& f) { set_field(f, "version", 0); }, false, "is a replay of version 0"},
  {"HugeWorld", [](std::string& f) { set_field(f, "world_bytes", 0xFFFFFFF0u); }, false, "its header gives sizes no replay has"},
  {"HugeRuns", [](std::string& f) { set_field(f, "runs_bytes", 7u << 20); }, false, "its header gives sizes no replay has"},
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
  {"DifficultyJustOver", [](std::string& f) { set_double(f, 1000.0000000001); }, true, "its starting difficulty 1000.0000000001 is not 0 to 1000"},
  {"CoinsAtTheTopOfAnInt", give_all_coins, true, "its starting coins 2147483647 are not 0 to 999999"},
  {"ForgedParkedShots", park_forged_shots, true, "is damaged: player shot 1 is -2147483000 ticks old, a flying shot 0 to 91"},
  {"ShotNowhere", [](std::string& f) { set_shot(f, 2, 1, 30, {std::nan(""), 400.0, 300.0}, {0.0, 0.0, 100.0}); }, true, "is damaged: player shot 3 has a position that is not a number"},
  {"EarlierGameplay", [](std::string& f) { set_field(f, "gameplay", 0); }, true, "was recorded by an earlier version of the game (gameplay 0, this build's 1): its score cannot be checked here"},
  {"LaterGameplay", [](std::string& f) { set_field(f, "gameplay", 2); }, true, "was recorded by a later version of the game (gameplay 2, this build's 1)"},
  {"DateNegative", [](std::string& f) { put_u64(f, header_at("date"), static_cast<uint64_t>(-1)); }, true, "its date -1 is out of range"},
  {"DateAfterTheYear9999", [](std::string& f) { put_u64(f, header_at("date"), 253402300800ULL); }, true, "its date 253402300800 is out of range"},
  {"WorldOfMoreGlobals", [](std::string& f) { set_field(f, "world_count", u32_at(f, header_at("world_count")) + 1); }, true, "was recorded by another build of the game: its world has"},
  {"WorldEndsInAGlobalsName", [](std::string& f) { const uint32_t world = u32_at(f, header_at("world_bytes")); set_field(f, "world_bytes", 5); set_field(f, "runs_bytes", u32_at(f, header_at("runs_bytes")) + world - 5); }, true, "is damaged: its world ends inside global 0"},
  {"WorldOfAllGlobals", [](std::string& f) { set_field(f, "world_count", 0xFFFFFFFFu); }, true, "its world has 4294967295 globals"},
  {"GlobalNameOfControlBytes", [](std::string& f) { f[HeaderBytes + 1] = '\n'; f[HeaderBytes + 2] = '\x1b'; }, true, "global 0 of its world is \\x0a\\x1b"},
  {"GlobalNameLongOfControlBytes", [](std::string& f) { f[HeaderBytes] = static_cast<char>(255); for (int i = 1; i <= 255; i++) f[HeaderBytes + i] = '\x1b'; }, true, "global 0 of its world is \\x1b\\x1b\\x1b"},
  {"GlobalRenamed", [](std::string& f) { f[HeaderBytes + 1] = 'X'; }, true, "was recorded by another build of the game: global 0 of its world is Xlayer_contact of 4 bytes, this build's is player_contact of 4 bytes"},
  {"GlobalResized", [](std::string& f) { put_u32(f, HeaderBytes + 15, 8); }, true, "global 0 of its world is player_contact of 8 bytes, this build's is player_contact of 4 bytes"},
  {"ControlsByteOfNoControls", [](std::string& f) { f[runs_at(f)] = 0x03; }, true, "run 1 holds the controls byte 0x03"},
  {"ControlsByteTooHigh", [](std::string& f) { f[runs_at(f)] = 0x40; }, true, "run 1 holds the controls byte 0x40"},
  {"RunOfNoTicks", [](std::string& f) { f[runs_at(f) + 1] = 0; }, true, "run 1 is 0 ticks long"},
  {"RunLengthNeverEnds", [](std::string& f) { for (int i = 1; i <= 4; i++) f[runs_at(f) + i] = static_cast<char>(0xFF); }, true, "its controls end inside run 1"},
  {"RunsPastTheTicks", [](std::string& f) { set_field(f, "ticks", RecordedTicks - 1); }, true, "its runs of controls last past its 149 ticks"},
  {"RunsShortOfTheTicks", [](std::string& f) { set_field(f, "ticks", RecordedTicks + 1); }, true, "its runs of controls last 150 of its 151 ticks"},
  {"OneRunMoreThanThere", [](std::string& f) { set_field(f, "run_count", static_cast<uint32_t>(run_count_of(f) + 1)); }, true, "its controls end inside run"},
  {"OneRunLessThanThere", [](std::string& f) { set_field(f, "run_count", static_cast<uint32_t>(run_count_of(f) - 1)); }, true, "bytes follow its last run of controls"},
  {"ALiveActorAtTheStart", [](std::string& f) { set_global(f, "actors", 0, 20); }, true, "is damaged: actor slot 0 holds an object of type 20"},
  {"EffectCursorJustPast", [](std::string& f) { set_global(f, "effect_cursor", 0, 32); }, true, "is damaged: effect_cursor is 32, not 0 to 31"},
  {"CooldownAboveItsStart", [](std::string& f) { set_global(f, "shot_cooldown", 0, 15); }, true, "is damaged: shot_cooldown is 15, not -1073741824 to 14"},
  {"SlotHintOutside", [](std::string& f) { set_global(f, "next_slot_hint", 0, 65); }, true, "is damaged: next_slot_hint is 65, not 0 to 64"},
  {"FreeSlotNowhere", [](std::string& f) { put_double(f, global_at(f, "actors") + 3 * sizeof(Actor) + offsetof(Actor, aux), HUGE_VAL); }, true, "is damaged: actor slot 3 keeps a place or size that is not finite"},
  {"ShotTooFast", [](std::string& f) { set_shot(f, 0, 1, 30, {0.0, 400.0, 300.0}, {0.0, 0.0, 1000.0}); }, true, "is damaged: player shot 1 flies 0 0 1000 a tick, faster than a shot"},
  {"ShotFarAway", [](std::string& f) { set_shot(f, 7, 4, 30, {0.0, 4e5, 300.0}, {0.0, -30.0, -30.0}); }, true, "is damaged: player shot 8 is at 0 400000 300, out of a shot's reach"},
  {"HomingShotLockedOnNothing", [](std::string& f) { set_shot(f, 1, 2, 5, {0.0, 400.0, 300.0}, {0.0, 0.0, 100.0}); put_u32(f, shot_at(f, 1, ShotTargetAt), 64); }, true, "is damaged: player shot 2 is locked on slot 64, not 0 to 63"},
  {"ShotOfNoKind", [](std::string& f) { set_global(f, "player_shots", 0, 9); }, true, "is damaged: player shot 1 is of type 9, no shot's"},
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

// A start the game cannot have, refused in the process that shows it (the
// page goes on with the game it was showing): the world is as it was.
TEST_F(ReplayProgramsTest, ARefusedStartLeavesTheWorldAsItWas) {
  std::string f = valid_file();
  set_global(f, "effect_cursor", 0, 32);
  reseal(f);
  ASSERT_TRUE(write_file_bytes("bad.replay", f));
  char error[ReplayErrorSize] = "";
  ASSERT_EQ(load_replay("bad.replay", error, sizeof error), 1) << error;
  score = 4321;
  stage = 5;
  lives = 2;
  EXPECT_EQ(begin_playback(error, sizeof error), 0);
  EXPECT_NE(std::string(error).find("effect_cursor is 32"), std::string::npos) << error;
  EXPECT_EQ(score, 4321);
  EXPECT_EQ(stage, 5);
  EXPECT_EQ(lives, 2);
}

// The file all the cases above damage plays, and matches.
TEST_F(ReplayProgramsTest, TheUndamagedFilePlaysAndMatches) {
  ASSERT_TRUE(write_file_bytes("good.replay", valid_file()));
  const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --schedule builtin --replay good.replay");
  EXPECT_EQ(sim.code, 0) << sim.err;
  EXPECT_NE(sim.out.find("in 150 ticks (back to the title); replayed score"), std::string::npos) << sim.out;
  EXPECT_NE(sim.out.find(": match\n"), std::string::npos) << sim.out;
}

// The last second that prints with a four-digit year, 9999-12-31 23:59:59
// UTC, is a date a replay may carry (one later is refused, above).
TEST_F(ReplayProgramsTest, ADateInTheLastSecondOf9999Plays) {
  std::string f = valid_file();
  put_u64(f, header_at("date"), 253402300799ULL);
  reseal(f);
  ASSERT_TRUE(write_file_bytes("late.replay", f));
  const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --schedule builtin --replay late.replay");
  EXPECT_EQ(sim.code, 0) << sim.err;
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
