// What a save writes when "braxel.pref" changed on disk since the program
// read it: another game in the same folder ended first, or the settings tool
// changed the keys or options while the game ran. Both saves keep what the
// other wrote; see docs/robustness.md, "Two games in one folder".
#pragma once
#include "prefs/prefs.h"

// Reads the record at path as it is on disk now, silently: 1 when the whole
// record was read, 0 when it is missing, short or unreadable.
int read_record(const char* path, Prefs* out);

// The coins a record holds for the game: its count, held within 0..MaxCoins,
// when its check word is right; none when it is not.
int coins_of(const Prefs* p);

// A game's save: mine is this game's record, as_read the file as this game
// read it at start-up, on_disk the file now; coin_change is what this game
// gained less what it spent. mine becomes:
// - ranking: the best eight rows of both (a row in both, the same score on
//   the same date, counts once; equal scores rank the later date first);
// - the latest unplaced game: this game's when it wrote one, else the disk's;
// - coins: the disk's coins plus coin_change, within 0..MaxCoins;
// - each key and option: the disk's where it changed there since as_read;
// - the check word for the above.
void merge_game_record(Prefs* mine, const Prefs* as_read, const Prefs* on_disk, int coin_change);

// The settings tool's save: the keys and options are the player's answers,
// the rest of the ranking block (coins, ranking, check word) is the disk's.
void merge_settings_record(Prefs* mine, const Prefs* on_disk);
