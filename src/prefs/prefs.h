// The preferences record: the whole file "braxel.pref", 2536 bytes of
// little-endian 32-bit fields, shared by the game and the settings tool.
#pragma once
#include <cstddef>
#include <cstdint>

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "braxel.pref is a little-endian memory image"
#endif

const char* const PrefsFileName = "braxel.pref";
const int PrefsSize = 2536;

// Slots of the key bindings, in file order.
enum KeySlot { UpKey, LeftKey, RightKey, DownKey, AKey, BKey, SpareKey, StartKey, KeySlotCount };

struct KeyBindings {
  int32_t key[KeySlotCount];
};

struct Prefs {
  KeyBindings keys;               // 0x000
  uint8_t reserved1[1504];        // 0x020
  int32_t music_on;               // 0x600: options block
  int32_t object_resolution;
  int32_t frame_skip;
  int32_t texture_smoothing;
  uint8_t reserved2[16];          // 0x610
  int32_t coin_count;             // 0x620: ranking block
  int32_t scores[10];             // 0..7 ranking, 8 latest unplaced game, 9 never written
  char dates[9][32];              // yy/mm/dd of each score slot
  uint8_t reserved3[32];          // 0x76C
  int32_t check_word;             // 0x78C
  uint8_t reserved4[600];         // 0x790
};

static_assert(sizeof(Prefs) == PrefsSize, "record size");
static_assert(offsetof(Prefs, music_on) == 0x600, "options block");
static_assert(offsetof(Prefs, coin_count) == 0x620, "ranking block");
static_assert(offsetof(Prefs, dates) == 0x64C, "dates");
static_assert(offsetof(Prefs, check_word) == 0x78C, "check word");

// The most coins a player can hold: far beyond any real play, far below
// the int's limit, so that a coin more never overflows.
const int MaxCoins = 999999;

// Option values a new file gets.
const int DefaultMusicOn = 1;
const int DefaultObjectResolution = 3;
const int DefaultFrameSkip = 2;
const int DefaultTextureSmoothing = 0;

// The game's record for the whole run (inside a file block); set by start-up.
extern Prefs* prefs_record;

void set_default_options(Prefs* p);
int32_t check_word_of(const Prefs* p);
