#include "driver/prefs_start.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/input.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "prefs/record_lock.h"
#include "prefs/record_merge.h"
#include "stage/game_state.h"

// The record as this game read it (or made it), and the coins it took from
// it: the save merges against these.
static struct {
  Prefs record;
  int coins;
} read_at_start;

// A new record in the zero block data: the default keys and options, and
// the one coin a new player starts with.
static void take_defaults(unsigned char* data) {
  prefs_record = reinterpret_cast<Prefs*>(data);
  set_default_keys(prefs_record);
  apply_keys(prefs_record);
  set_default_options(prefs_record);
  read_at_start.record = *prefs_record;
  read_at_start.coins = 0;
  coins = 1;  // a gift of this game, saved as its gain
}

// A file too short for the record, or one that could not be read, is kept
// aside under another name so that the player's data is never overwritten;
// 0 when it cannot be moved.
static int keep_damaged_file() {
  char aside[64];
  if (!keep_file_aside(PrefsFileName, aside, sizeof aside))
    return 0;
  printf("%s is damaged; kept as %s, starting with a new one.\n", PrefsFileName, aside);
  return 1;
}

// A record in memory alone, with no file behind it (saves fail with
// "Open Error.").
static unsigned char* memory_record() {
  unsigned char* data = memory_block(PrefsSize);
  if (data == nullptr) {
    fprintf(stderr, "Out of memory\n");
    exit(1);
  }
  return data;
}

void load_prefs() {
  unsigned char* data = load_file(PrefsFileName);
  if (data != nullptr && file_path(data)[0] != '\0' && file_length(data) >= PrefsSize) {
    prefs_record = reinterpret_cast<Prefs*>(data);
    read_at_start.record = *prefs_record;
    // A record of zeros from an earlier version's broken-off first run, or
    // one the settings tool changed after that, has slots with no key.
    const int unset = fill_unset_keys(prefs_record);
    if (unset > 0)
      fprintf(stderr, "%s: key slots with no key code (%d of %d) take their default keys.\n", PrefsFileName, unset,
              static_cast<int>(KeySlotCount));
    apply_keys(prefs_record);
    coins = coins_of(prefs_record);
    read_at_start.coins = coins;
    return;
  }
  // Something by that name that cannot be used: moved aside, or else left
  // exactly as it is, never written over.
  const bool present = data != nullptr || file_present(PrefsFileName);
  free_file(data);
  if (present && !keep_damaged_file()) {
    fprintf(stderr,
            "%s cannot be used and cannot be moved aside; it is kept as it is and will not be saved over "
            "(playing with the default settings).\n",
            PrefsFileName);
    take_defaults(memory_record());
    return;
  }
  data = create_file(PrefsSize, PrefsFileName);
  if (data == nullptr) {
    printf("%s cannot be created here; playing with the default settings in memory.\n", PrefsFileName);
    data = memory_record();
  }
  take_defaults(data);
  save_file(data);
}

int save_prefs() {
  unsigned char* data = reinterpret_cast<unsigned char*>(prefs_record);
  const bool has_file = file_path(data)[0] != '\0';
  const int lock = has_file ? lock_record(PrefsFileName) : -1;
  Prefs on_disk;
  if (has_file && read_record(PrefsFileName, &on_disk)) {
    merge_game_record(prefs_record, &read_at_start.record, &on_disk, coins - read_at_start.coins);
  } else {
    prefs_record->coin_count = coins;
    prefs_record->check_word = check_word_of(prefs_record);
  }
  const int saved = save_file(data);
  const int error = errno;
  if (saved && has_file) {
    // What is on disk now is this game's starting point for a later save
    // (the page saves after every game), so a gain is never counted twice.
    coins = prefs_record->coin_count;
    read_at_start.record = *prefs_record;
    read_at_start.coins = coins;
  }
  unlock_record(PrefsFileName, lock);
  if (!saved)
    printf("%s could not be written: %s\n", PrefsFileName,
           has_file ? strerror(error) : "the game kept its record in memory only");
  return saved;
}
