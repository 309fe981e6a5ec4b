// The game's save of its record at exit: coins held within MaxCoins, the
// file on disk read again under the lock and merged with what this game
// played, and a failed save told with its reason. The games are real
// processes (forked), each with its own record, in one folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "child_exit.h"
#include "driver/prefs_start.h"
#include "frontend/ranking.h"
#include "platform/clock.h"
#include "player_run.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "prefs/record_lock.h"
#include "prefs/record_merge.h"
#include "stage/game_state.h"
#include "temp_dir.h"

namespace {

const size_t RecordSize = 2536;
const size_t UpKeyAt = 0, MusicAt = 1536, FrameSkipAt = 1544;
const size_t CoinsAt = 1568, ScoresAt = 1572, DatesAt = 1612, CheckAt = 1932;
const size_t DateSize = 32;

// A played record: the default keys and options, coins and one ranking row.
std::string played_record(int32_t coins, int32_t top, const char* date) {
  std::string b = default_record(coins, top, coins ^ top);
  memcpy(&b[DatesAt], date, strlen(date) + 1);
  return b;
}

std::string date_at(const std::string& bytes, int row) {
  return std::string(bytes.data() + DatesAt + DateSize * row);
}

std::string today() {
  char text[DateSize] = {};
  clock_text(text);
  return text;
}

// A game in a process of its own: it reads the record when started, plays
// (body) and saves when told to finish.
class GameChild {
 public:
  explicit GameChild(const std::function<void()>& body) {
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0)
      return;
    fflush(stdout);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(go[1]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      load_prefs();
      char c = 'r';
      (void)!write(ready[1], &c, 1);
      if (read(go[0], &c, 1) != 1)
        child_exit(3);
      body();
      child_exit(save_prefs() ? 0 : 1);
    }
    close(ready[1]);
    close(go[0]);
    go_ = go[1];
    char c;
    started_ = read(ready[0], &c, 1) == 1;
    close(ready[0]);
  }
  GameChild(const GameChild&) = delete;
  GameChild& operator=(const GameChild&) = delete;
  // A game a failed test never told to finish is stopped with it, so that
  // no child outlives the test holding its output open.
  ~GameChild() {
    if (go_ < 0)
      return;
    close(go_);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Plays and saves; the child's exit code (0 saved).
  int finish() {
    const char c = 'g';
    (void)!write(go_, &c, 1);
    close(go_);
    go_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool started() const { return started_; }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool started_ = false;
};

using RecordSave = TempDirTest;

// A count from the file is held within 0..MaxCoins where it is read, and
// the file saved then holds that count with its check word.
TEST_F(RecordSave, CoinsReadFromTheFileAreHeldWithinTheMost) {
  const struct {
    int32_t in_file, held;
  } cases[] = {{2147483647, MaxCoins}, {MaxCoins + 1, MaxCoins}, {-5, 0}, {12, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in_file);
    ASSERT_TRUE(write_file_bytes("braxel.pref", played_record(c.in_file, 7000, "24/01/01")));
    const ChildRun run = run_as_player(path(), [&c] {
      load_prefs();
      const int held = coins;
      save_prefs();
      return held == c.held ? 0 : 1;
    });
    EXPECT_EQ(run.result, 0) << run.printed;
    const std::string bytes = read_file_bytes("braxel.pref");
    EXPECT_EQ(word_at(bytes, CoinsAt), c.held);
    EXPECT_EQ(word_at(bytes, CheckAt), c.held ^ 7000);
  }
}

// A game that saves more than once (the page saves after every game) counts
// each coin it gained once, and keeps what another game saved in between.
TEST_F(RecordSave, SavingAgainCountsEachGainOnce) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", played_record(10, 7000, "24/01/01")));
  const ChildRun run = run_as_player(path(), [] {
    load_prefs();
    coins += 2;
    if (!save_prefs())
      return 1;
    if (!write_file_bytes("braxel.pref", played_record(20, 7000, "24/01/01")))
      return 2;  // another game gained 8 meanwhile
    coins += 1;
    return save_prefs() ? 0 : 3;
  });
  EXPECT_EQ(run.result, 0) << run.printed;
  const std::string bytes = read_file_bytes("braxel.pref");
  EXPECT_EQ(word_at(bytes, CoinsAt), 21);
  EXPECT_EQ(word_at(bytes, CheckAt), 21 ^ 7000);
}

// Game A and game B start from the same file; whichever ends last, the file
// holds both games' rows (the row both read, once) and both games' coins.
TEST_F(RecordSave, TwoGamesEndingInEitherOrderKeepBothRowsAndCoins) {
  const auto game_a = [] {
    coins += 3;
    enter_ranking(9000);
  };
  const auto game_b = [] {
    coins -= 1;  // a continue
    enter_ranking(3000);
  };
  std::string first_result;
  for (const bool a_first : {true, false}) {
    SCOPED_TRACE(a_first ? "A ends first" : "B ends first");
    ASSERT_TRUE(write_file_bytes("braxel.pref", played_record(5, 7000, "24/01/01")));
    GameChild a(game_a), b(game_b);
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ((a_first ? a : b).finish(), 0);
    EXPECT_EQ((a_first ? b : a).finish(), 0);

    const std::string bytes = read_file_bytes("braxel.pref");
    ASSERT_EQ(bytes.size(), RecordSize);
    const int32_t scores[4] = {9000, 7000, 3000, 0};
    const std::string dates[4] = {today(), "24/01/01", today(), ""};
    for (int row = 0; row < 4; row++) {
      EXPECT_EQ(word_at(bytes, ScoresAt + 4 * row), scores[row]) << "row " << row;
      EXPECT_EQ(date_at(bytes, row), dates[row]) << "row " << row;
    }
    EXPECT_EQ(word_at(bytes, CoinsAt), 5 + 3 - 1);
    EXPECT_EQ(word_at(bytes, CheckAt), 7 ^ 9000);
    if (a_first)
      first_result = bytes;
    else
      EXPECT_TRUE(bytes == first_result) << "the order of the ends changed the file";
  }
}

// The latest game that did not reach the ranking (its row after the eight)
// is the one that wrote it last: a game that ends without playing keeps the
// row another game wrote meanwhile, its score and its date.
TEST_F(RecordSave, TheLatestUnplacedGameIsKeptByAGameThatDidNotPlay) {
  std::string record = played_record(5, 10000, "24/01/01");
  for (int row = 1; row < 8; row++) {
    set_word(record, ScoresAt + 4 * row, 10000);
    memcpy(&record[DatesAt + DateSize * row], "24/01/01", 9);
  }
  ASSERT_TRUE(write_file_bytes("braxel.pref", record));
  GameChild idle([] {}), low([] { enter_ranking(500); });
  ASSERT_TRUE(idle.started() && low.started());
  EXPECT_EQ(low.finish(), 0);
  EXPECT_EQ(idle.finish(), 0);
  const std::string bytes = read_file_bytes("braxel.pref");
  EXPECT_EQ(word_at(bytes, ScoresAt + 4 * 8), 500);
  EXPECT_EQ(date_at(bytes, 8), today());
  EXPECT_EQ(word_at(bytes, ScoresAt + 4 * 7), 10000);
}

// Rows the same on both sides count once each: a row the disk holds twice
// and the game once is kept twice, whatever row it matched first.
TEST(RecordMerge, ARowTheDiskHoldsTwiceIsKeptTwice) {
  Prefs mine = {}, on_disk = {};
  const auto row = [](Prefs* p, int i, int32_t score, const char* date) {
    p->scores[i] = score;
    strcpy(p->dates[i], date);
  };
  row(&mine, 0, 9000, "24/01/01");
  row(&mine, 1, 5000, "24/02/02");
  row(&on_disk, 0, 9500, "24/03/03");
  row(&on_disk, 1, 5000, "24/02/02");
  row(&on_disk, 2, 5000, "24/02/02");
  const Prefs as_read = mine;
  merge_game_record(&mine, &as_read, &on_disk, 0);
  const int32_t scores[5] = {9500, 9000, 5000, 5000, 0};
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(mine.scores[i], scores[i]) << "row " << i;
}

// The row after the eight (the latest game that did not reach the ranking)
// is the game's own only if the game changed it; else the disk's stands.
TEST(RecordMerge, TheUnplacedRowIsTheGamesOnlyIfItPlayed) {
  const struct {
    int32_t score;
    const char* date;
    int32_t kept_score;
    const char* kept_date;
  } cases[] = {
      {300, "24/01/01", 500, "24/05/05"},  // as read: not played
      {700, "24/01/01", 700, "24/01/01"},  // another score
      {300, "24/01/02", 300, "24/01/02"},  // the same score another day
  };
  for (const auto& c : cases) {
    Prefs as_read = {}, on_disk = {};
    as_read.scores[8] = 300;
    strcpy(as_read.dates[8], "24/01/01");
    on_disk.scores[8] = 500;
    strcpy(on_disk.dates[8], "24/05/05");
    Prefs mine = as_read;
    mine.scores[8] = c.score;
    strcpy(mine.dates[8], c.date);
    merge_game_record(&mine, &as_read, &on_disk, 0);
    EXPECT_EQ(mine.scores[8], c.kept_score) << c.score << " " << c.date;
    EXPECT_STREQ(mine.dates[8], c.kept_date) << c.score << " " << c.date;
  }
}

// A date that fills its whole field without an end byte (as a file written
// elsewhere may hold it) is the same row on disk and in the game: the save
// keeps it once, its text cut to what the field holds with its end.
TEST_F(RecordSave, ARowWhoseDateFillsItsFieldIsKeptOnce) {
  std::string record = played_record(5, 7000, "24/01/01");
  memset(&record[DatesAt + 8], '.', DateSize - 8);
  ASSERT_TRUE(write_file_bytes("braxel.pref", record));
  GameChild a([] { enter_ranking(9000); });
  ASSERT_TRUE(a.started());
  EXPECT_EQ(a.finish(), 0);
  const std::string bytes = read_file_bytes("braxel.pref");
  const int32_t scores[3] = {9000, 7000, 0};
  for (int row = 0; row < 3; row++)
    EXPECT_EQ(word_at(bytes, ScoresAt + 4 * row), scores[row]) << "row " << row;
  EXPECT_EQ(date_at(bytes, 1), "24/01/01" + std::string(DateSize - 9, '.'));
}

// Keys and options changed on disk while the game ran (the settings tool)
// are kept; what the disk did not change keeps the game's values, and coins
// stay within 0..MaxCoins whatever the two sides hold.
TEST_F(RecordSave, ChangesOnDiskSinceTheStartAreKeptAndCoinsStayInRange) {
  const struct {
    const char* name;
    int32_t start_coins, disk_coins, change, saved;
  } cases[] = {
      {"gains beyond the most", 10, MaxCoins - 1, 5, MaxCoins},
      {"spends more than the disk holds", 4, 1, -3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(write_file_bytes("braxel.pref", played_record(c.start_coins, 7000, "24/01/01")));
    const int change = c.change;
    GameChild game([change] { coins += change; });
    ASSERT_TRUE(game.started());
    std::string changed = played_record(c.disk_coins, 7000, "24/01/01");
    set_word(changed, UpKeyAt, 119);
    set_word(changed, MusicAt, 0);
    set_word(changed, FrameSkipAt, 5);
    ASSERT_TRUE(write_file_bytes("braxel.pref", changed));
    EXPECT_EQ(game.finish(), 0);

    std::string expected = changed;
    set_word(expected, CoinsAt, c.saved);
    set_word(expected, CheckAt, c.saved ^ 7000);
    EXPECT_TRUE(read_file_bytes("braxel.pref") == expected);
  }
}

// A save waits for a lock held elsewhere, then reads the file as the holder
// left it: the row written under the lock is kept.
TEST_F(RecordSave, TheSaveWaitsForTheLockAndMergesWhatWasWrittenUnderIt) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", played_record(5, 7000, "24/01/01")));
  GameChild game([] { enter_ranking(8000); });
  ASSERT_TRUE(game.started());
  const int lock = lock_record("braxel.pref");
  ASSERT_GE(lock, 0);
  ASSERT_EQ(access("braxel.pref.lock", F_OK), 0);
  // Told to finish, the child must now wait on the lock.
  std::thread ender([&game] { EXPECT_EQ(game.finish(), 0); });
  usleep(300 * 1000);
  EXPECT_TRUE(read_file_bytes("braxel.pref") == played_record(5, 7000, "24/01/01")) << "saved under the lock";
  ASSERT_TRUE(write_file_bytes("braxel.pref", played_record(6, 9500, "24/03/03")));
  unlock_record("braxel.pref", lock);
  ender.join();

  const std::string bytes = read_file_bytes("braxel.pref");
  const int32_t scores[3] = {9500, 8000, 7000};
  for (int row = 0; row < 3; row++)
    EXPECT_EQ(word_at(bytes, ScoresAt + 4 * row), scores[row]) << "row " << row;
  EXPECT_EQ(word_at(bytes, CoinsAt), 6);
  EXPECT_EQ(access("braxel.pref.lock", F_OK), -1) << "the lock file is left behind";
}

// Each poll for a lock held elsewhere closes what it opened: once the lock
// is had, only its own handle is open.
TEST_F(RecordSave, WaitingForTheLockLeavesNoFileOpen) {
  const int held = lock_record("braxel.pref");
  ASSERT_GE(held, 0);
  const int open_before = open_files();
  std::thread releaser([held] {
    usleep(200 * 1000);
    unlock_record("braxel.pref", held);
  });
  const int lock = lock_record("braxel.pref");
  releaser.join();
  ASSERT_GE(lock, 0);
  EXPECT_EQ(open_files(), open_before) << "the held handle closed, the new one open, nothing else";
  unlock_record("braxel.pref", lock);
}

// A lock held all along (a stuck program): after LockWaitMs the save is
// told there is no lock (-1), with one line naming the lock file, and its
// let-go of that answer touches no file of the game's.
TEST_F(RecordSave, ALockHeldAllAlongIsGivenUpAfterItsWait) {
  const int held = lock_record("braxel.pref");
  ASSERT_GE(held, 0);
  const int open_before = open_files();
  testing::internal::CaptureStderr();
  const int lock = lock_record("braxel.pref");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lock, -1);
  EXPECT_EQ(said, "braxel.pref.lock is still held by another program after 10 seconds; saving without it.\n");
  unlock_record("braxel.pref", lock);
  EXPECT_EQ(open_files(), open_before) << "a file of the game's was closed or left open";
  EXPECT_EQ(access("braxel.pref.lock", F_OK), 0) << "the holder's lock file was removed";
  unlock_record("braxel.pref", held);
}

// Set in the child: the steps of the file layer that fail.
int failing_from = 0, failing_to = 0, steps_seen = 0;
int fail_chosen_steps() {
  ++steps_seen;
  return steps_seen >= failing_from && steps_seen <= failing_to ? 1 : 0;
}

// After the file layer's own message, one line names the file and why.
TEST_F(RecordSave, AFailedSaveNamesTheFileAndTheReason) {
  const struct {
    const char* name;
    int from, to;  // the failing steps of the save (remove, open, write, ...)
    mode_t mode;
    const char* printed;
  } cases[] = {
      {"nothing can be opened", 1, 99, 0644,
       "Open Error.\r\nbraxel.pref could not be written: Input/output error\n"},
      {"the write fails", 3, 3, 0644, "Write Error.\r\nbraxel.pref could not be written: Input/output error\n"},
      {"a file the player may not write", 0, 0, 0444,
       "Open Error.\r\nbraxel.pref could not be written: Permission denied\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = played_record(5, 7000, "24/01/01");
    ASSERT_TRUE(write_file_bytes("braxel.pref", before));
    ASSERT_EQ(chmod("braxel.pref", c.mode), 0);
    const ChildRun run = run_as_player(path(), [&c] {
      load_prefs();
      coins++;
      failing_from = c.from;
      failing_to = c.to;
      file_step_hook = fail_chosen_steps;
      return save_prefs();
    });
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.printed, std::string("Read Succeed.\r\n") + c.printed);
    ASSERT_EQ(chmod("braxel.pref", 0644), 0);
    EXPECT_TRUE(read_file_bytes("braxel.pref") == before);
  }
}

}  // namespace
