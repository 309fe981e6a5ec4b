// The preferences record as the game takes it at start-up and leaves it at
// exit, against a kill or a failing disk at any moment of the first run, a
// damaged file that cannot be moved aside, and key codes an earlier version
// left at 0. Each run happens in a child process, as the player.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "child_exit.h"
#include "driver/prefs_start.h"
#include "driver/startup.h"
#include "platform/input.h"
#include "player_run.h"
#include "prefs/file_block.h"
#include "stage/game_state.h"
#include "temp_dir.h"

namespace {

const size_t RecordSize = 2536;
const int32_t DefaultKeys[8] = {273, 276, 275, 274, 122, 120, 304, 32};
const int32_t DefaultOptions[4] = {1, 3, 2, 0};
const int KilledCode = 70;

int32_t word_at(const std::string& bytes, size_t offset) {
  int32_t v = 0;
  memcpy(&v, bytes.data() + offset, 4);
  return v;
}

void set_word(std::string& bytes, size_t offset, int32_t v) { memcpy(&bytes[offset], &v, 4); }

std::vector<std::string> folder_entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A game run as far as the preferences go: start-up, then the save at exit.
// Returns 0 when the active keys are the default ones.
int start_and_exit() {
  load_prefs();
  shut_down();
  return memcmp(active_keys()->key, DefaultKeys, sizeof DefaultKeys) == 0 ? 0 : 1;
}

// Set in the child before a run: the step of the file layer that is hit.
int fault_step = 0;
int steps_seen = 0;
bool kill_at_fault = false;

int hit_at_fault_step() {
  if (++steps_seen != fault_step)
    return 0;
  if (kill_at_fault) {
    fflush(stdout);
    child_exit(KilledCode);
  }
  return 1;
}

// Whether the file is a whole record with the default keys and options.
bool holds_defaults(const std::string& bytes) {
  if (bytes.size() != RecordSize)
    return false;
  for (int i = 0; i < 8; i++)
    if (word_at(bytes, 4 * i) != DefaultKeys[i])
      return false;
  for (int i = 0; i < 4; i++)
    if (word_at(bytes, 1536 + 4 * i) != DefaultOptions[i])
      return false;
  return true;
}

using PrefsStart = TempDirTest;

// The first file appears whole or not at all: a kill at any step of the
// first start and exit leaves no file or one with the default keys, and a
// step that fails leaves the same, with no temporary file behind.
TEST_F(PrefsStart, TheFirstFileAppearsWholeOrNotAtAll) {
  for (const bool kill : {true, false}) {
    bool reached_end = false;
    for (int step = 1; step < 40 && !reached_end; step++) {
      SCOPED_TRACE((kill ? "kill at step " : "failure at step ") + std::to_string(step));
      const std::string dir = path() + "/game" + std::to_string(step) + (kill ? "k" : "f");
      ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
      ASSERT_EQ(chdir(dir.c_str()), 0);
      const ChildRun run = run_as_player(dir, [step, kill] {
        fault_step = step;
        kill_at_fault = kill;
        file_step_hook = hit_at_fault_step;
        const int keys = start_and_exit();
        return steps_seen < step ? 99 : keys;
      });
      reached_end = run.result == 99;
      const std::string bytes = read_file_bytes("braxel.pref");
      const bool absent = access("braxel.pref", F_OK) != 0;
      EXPECT_TRUE(absent || holds_defaults(bytes)) << "left " << bytes.size() << " bytes\n" << run.printed;
      if (kill) {
        EXPECT_TRUE(run.result == KilledCode || reached_end) << run.result;
      } else {
        EXPECT_TRUE(run.result == 0 || reached_end) << run.result << run.errors;
        const std::vector<std::string> expected =
            absent ? std::vector<std::string>{} : std::vector<std::string>{"braxel.pref"};
        EXPECT_EQ(folder_entries("."), expected) << run.printed;
      }
      // Whatever was left, the next start plays with keys that work.
      const ChildRun next = run_as_player(dir, start_and_exit);
      EXPECT_EQ(next.result, 0) << next.printed;
      EXPECT_TRUE(holds_defaults(read_file_bytes("braxel.pref")));
      ASSERT_EQ(chdir(path().c_str()), 0);
    }
    EXPECT_TRUE(reached_end);
  }
}

// An earlier version could leave a record of zeros (a kill during its first
// run); key code 0 is no key, and the settings tool sets only six keys. Each
// key slot holding 0 takes its default key; everything else stays.
TEST_F(PrefsStart, KeySlotsLeftAtZeroTakeTheirDefaultKeys) {
  std::string zeros(RecordSize, '\0');
  std::string after_tool = zeros;  // the tool chose WASD and left Ctrl, left Alt
  const int32_t chosen[6] = {119, 97, 100, 115, 306, 308};
  for (int i = 0; i < 6; i++)
    set_word(after_tool, 4 * i, chosen[i]);
  set_word(after_tool, 1572, 5000);   // a ranking from play on the zero file
  set_word(after_tool, 1932, 5000);
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"all zeros", zeros, "braxel.pref: key slots with no key code (8 of 8) take their default keys.\n"},
      {"after the settings tool", after_tool,
       "braxel.pref: key slots with no key code (2 of 8) take their default keys.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(write_file_bytes("braxel.pref", c.bytes));
    const ChildRun run = run_as_player(path(), [] {
      load_prefs();
      const KeyBindings active = *active_keys();
      shut_down();
      return active.key[StartKey] == 32 ? 0 : 1;
    });
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.errors, c.message);
    std::string expected = c.bytes;
    for (int i = 0; i < 8; i++)
      if (word_at(expected, 4 * i) == 0)
        set_word(expected, 4 * i, DefaultKeys[i]);
    set_word(expected, 1932, word_at(expected, 1572));  // no coins: the exit stores 0
    EXPECT_TRUE(read_file_bytes("braxel.pref") == expected);
    // Repaired once: the next start finds every key set and says nothing.
    const ChildRun next = run_as_player(path(), start_and_exit);
    EXPECT_EQ(next.errors, "");
  }
}

// A file the game cannot use (too short, or unreadable) is moved aside; when
// it cannot be moved, it stays byte for byte as it was, the run plays on the
// default settings in memory, and nothing is saved over it at exit.
TEST_F(PrefsStart, AFileThatCannotBeUsedIsNeverWrittenOver) {
  const std::string short_file = "forty bytes of a preferences file.......";
  const struct {
    const char* name;
    mode_t file_mode;
    mode_t folder_mode;
    int taken_names;  // .damaged, .damaged1, ... already there
    const char* printed;
    const char* kept_as;  // where the file is afterwards
  } cases[] = {
      {"short file, locked folder", 0644, 0555, 0, "Read Succeed.\r\nOpen Error.\r\n", "braxel.pref"},
      {"short file, every aside name taken", 0644, 0755, 100, "Read Succeed.\r\nOpen Error.\r\n",
       "braxel.pref"},
      {"unreadable file, locked folder", 0200, 0555, 0, "Open Error.\r\nOpen Error.\r\n", "braxel.pref"},
      {"unreadable file, open folder", 0200, 0755, 0, nullptr, "braxel.pref.damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(mkdir("game", 0755), 0);
    ASSERT_EQ(chdir("game"), 0);
    ASSERT_TRUE(write_file_bytes("braxel.pref", short_file));
    std::vector<std::string> names = {"braxel.pref"};
    for (int n = 0; n < c.taken_names; n++) {
      names.push_back(n == 0 ? "braxel.pref.damaged" : "braxel.pref.damaged" + std::to_string(n));
      ASSERT_TRUE(write_file_bytes(names.back(), "kept before"));
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(chmod("braxel.pref", c.file_mode), 0);
    ASSERT_EQ(chmod(".", c.folder_mode), 0);
    const ChildRun run = run_as_player(path() + "/game", start_and_exit);
    EXPECT_EQ(run.result, 0);  // the default keys
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_EQ(chmod("braxel.pref", 0644), 0);
    const std::string kept_as = c.kept_as;
    if (kept_as == "braxel.pref.damaged") {
      ASSERT_EQ(chmod(c.kept_as, 0644), 0);
    }
    EXPECT_TRUE(read_file_bytes(c.kept_as) == short_file);
    if (c.printed != nullptr) {
      EXPECT_EQ(run.printed,
                std::string(c.printed) + "braxel.pref could not be written: the game kept its record in memory only\n");
      EXPECT_EQ(run.errors,
                "braxel.pref cannot be used and cannot be moved aside; it is kept as it is and will not be saved "
                "over (playing with the default settings).\n");
      EXPECT_EQ(folder_entries("."), names);
    } else {
      EXPECT_TRUE(holds_defaults(read_file_bytes("braxel.pref")));
    }
    ASSERT_EQ(chdir(path().c_str()), 0);
    std::filesystem::remove_all("game");
  }
}

}  // namespace
