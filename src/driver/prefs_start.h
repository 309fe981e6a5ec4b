// The game's preferences record: at start-up loaded from "braxel.pref", or
// made new with the default keys and options; at exit merged with the file
// as it is then and saved.
#pragma once

// Sets prefs_record, the active keys and the coin count.
void load_prefs();
// Under the record's lock, reads the file again, merges this game's coins and
// ranking into it (record_merge.h) and writes it; a failed save is told in
// one more line after the file layer's own. 1 saved, 0 not.
int save_prefs();
