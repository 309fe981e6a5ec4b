#include "driver/prefs_start.h"

#include <cstdio>
#include <cstdlib>

#include "platform/input.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "stage/game_state.h"

// A new record: zeros, the default keys and options.
static void fill_defaults(Prefs* p) {
  set_default_keys(p);
  apply_keys(p);
  set_default_options(p);
}

// A file too short for the record, or one that could not be read, is kept
// aside under another name so that the player's data is never overwritten.
static void keep_damaged_file() {
  char aside[64];
  if (keep_file_aside(PrefsFileName, aside, sizeof aside))
    printf("%s is damaged; kept as %s, starting with a new one.\n", PrefsFileName, aside);
}

void load_prefs() {
  unsigned char* data = load_file(PrefsFileName);
  if (data != nullptr && file_path(data)[0] != '\0' && file_length(data) >= PrefsSize) {
    prefs_record = reinterpret_cast<Prefs*>(data);
    // A record of zeros from an earlier version's broken-off first run, or
    // one the settings tool changed after that, has slots with no key.
    const int unset = fill_unset_keys(prefs_record);
    if (unset > 0)
      fprintf(stderr, "%s: key slots with no key code (%d of %d) take their default keys.\n", PrefsFileName, unset,
              static_cast<int>(KeySlotCount));
    apply_keys(prefs_record);
    coins = prefs_record->check_word == check_word_of(prefs_record) ? prefs_record->coin_count : 0;
    return;
  }
  if (data != nullptr) {
    free_file(data);
    keep_damaged_file();
  }
  data = create_file(PrefsSize, PrefsFileName);
  if (data == nullptr) {
    printf("%s cannot be created here; playing with the default settings in memory.\n", PrefsFileName);
    data = memory_block(PrefsSize);
    if (data == nullptr) {
      fprintf(stderr, "Out of memory\n");
      exit(1);
    }
  }
  prefs_record = reinterpret_cast<Prefs*>(data);
  fill_defaults(prefs_record);
  coins = 1;
  save_file(data);
}
