// The preferences record at start-up: loaded from "braxel.pref", or made new
// with the default keys and options.
#pragma once

// Sets prefs_record, the active keys and the coin count.
void load_prefs();
