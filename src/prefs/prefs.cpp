/*
 * Holds the game's record pointer, fills a record's options block with its default values, and
 * computes the record's check word.
 */
#include "prefs/prefs.h"

Prefs* prefs_record = nullptr;

void set_default_options(Prefs* p) {
  p->music_on = DefaultMusicOn;
  p->object_resolution = DefaultObjectResolution;
  p->frame_skip = DefaultFrameSkip;
  p->texture_smoothing = DefaultTextureSmoothing;
}

// The XOR of the coins, the best score and score slot 9; for example 5 ^ 3 ^ 0 = 6. When the
// stored check word differs, coins_of counts the record as holding no coins.
int32_t check_word_of(const Prefs* p) { return p->coin_count ^ p->scores[0] ^ p->scores[9]; }
